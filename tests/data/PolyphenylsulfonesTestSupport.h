// The polyphenylsulfone family, zDefinePolyphenylsulfonesP00 onwards, for
// its tests: runs of its classes, the identity and set counts of its
// records and the handbook run of its grades.  The checks of layouts the
// sulfone families share (isochronous curves, melt viscosity, the
// resistivity pair) are those of the polyethersulfones.  Header only: the
// test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace PolyphenylsulfonesTest {

using ElementTest::str;
using P = DefinePropNames;
using PolyethersulfonesTest::expectIsochronousAt;
using PolyethersulfonesTest::expectLimitResistivityPair;
using PolyethersulfonesTest::expectViscosityByTemperature;

/// The generic polymer type "PPSU (Polyphenylsulfone)".
constexpr int PPSU_TYPE = 81;

/// The glass transition of every grade that gives one, 220 C.
inline double tg() { return TempConversion::convertCtoK(220); }

/// Names of the family's classes first to last ("zDefinePolyphenylsulfonesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyphenylsulfonesP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() {
  return PolymerGradesTest::landedClassNames("zDefinePolyphenylsulfonesP");
}

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePolyphenylsulfonesP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is tagged "C", every material a PPSU ("PPSU ... Polyphenylsulfone") of
/// no melting point or molecular weight, a separator nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, PPSU_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].uid == -1) continue;
    const std::string other = str(run.record((int)i).getOtherNames());
    EXPECT_EQ(0u, other.find("PPSU ")) << other;
    EXPECT_EQ(other.size() - 17, other.rfind("Polyphenylsulfone")) << other;
  }
}

/// Expects `uid`'s transmission curve at (phase, orientation 0) to run in
/// `pieces` pieces from `lo` to `hi` nm that meet, and to stay between 0
/// and 1 from `from` nm on (sampled every 10 nm).
inline void expectTransmissionPieces(const Run& run, long uid, int phase, int pieces, double lo, double hi,
                                     double from) {
  SCOPED_TRACE(uid);
  const int TR = P::TRANSMISSION_VS_WL;
  const BlockOfData& d = run.at(uid, TR, phase, 0);
  ASSERT_EQ(pieces, d.getNumOfEqu());
  EXPECT_EQ(lo, d.getTemperature(0));
  EXPECT_EQ(hi, d.getTemperature(pieces));
  for (int i = 1; i < pieces; ++i) {
    const double x = d.getTemperature(i);
    EXPECT_NEAR(run.value(uid, TR, phase, 0, x - 1e-6), run.value(uid, TR, phase, 0, x + 1e-6), 0.01) << x;
  }
  for (double wl = from; wl <= hi; wl += 10) {
    const double t = run.value(uid, TR, phase, 0, wl);
    EXPECT_GE(t, -0.01) << wl;
    EXPECT_LE(t, 1.0) << wl;
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePolyphenylsulfonesP");
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace PolyphenylsulfonesTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              SN = P::FATIGUE_S_N_CURVE, AV = P::APPARENT_VISCOSITY, CS = P::CREEP_STRENGTH, SR = P::STRESS_RUPTURE;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

}  // namespace PolyphenylsulfonesTest
