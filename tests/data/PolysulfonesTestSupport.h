// The polysulfone family, zDefinePolysulfonesP00 onwards, for its tests:
// runs of its classes, the identity and set counts of its records and the
// handbook run of its grades.  The checks of layouts the sulfone families
// share (isochronous curves, melt viscosity, the resistivity pair) are
// those of the polyethersulfones, the transmission check that of the
// polyphenylsulfones.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/PolyphenylsulfonesTestSupport.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace PolysulfonesTest {

using ElementTest::str;
using P = DefinePropNames;
using PolyethersulfonesTest::expectIsochronousAt;
using PolyethersulfonesTest::expectLimitResistivityPair;
using PolyethersulfonesTest::expectViscosityByTemperature;
using PolyphenylsulfonesTest::expectTransmissionPieces;

/// The generic polymer type "PSU (Polysulfone)".
constexpr int PSU_TYPE = 83;

/// The family's class name of a part ("zDefinePolysulfonesP00" for 0).
inline std::string className(int part) { return DataTest::range("zDefinePolysulfonesP", part, part, 2)[0]; }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePolysulfonesP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is tagged "C", every material a PSU (named "PSU" among others) of no
/// melting point or molecular weight, a separator nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, PSU_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    const std::string other = str(run.record((int)i).getOtherNames());
    if (rows[i].uid != -1) {
      EXPECT_NE(std::string::npos, other.find("PSU")) << other;
    }
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePolysulfonesP");
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace PolysulfonesTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, SN = P::FATIGUE_S_N_CURVE,
              AV = P::APPARENT_VISCOSITY, CS = P::CREEP_STRENGTH, SR = P::STRESS_RUPTURE, SV = P::SPECIFIC_VOLUME,
              RI = P::REFRACTIVE_INDEX_VS_WL, TR = P::TRANSMISSION_VS_WL;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

}  // namespace PolysulfonesTest
