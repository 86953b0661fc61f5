// The ECTFE family, zDefineECTFEsP00 onwards, for its tests: runs of its
// classes, the identity and set counts of its records, its handbook run and
// the checks of the layouts its Halar grades share.  Header only: the test
// folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace ECTFEsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer type of ECTFE (ethylene chlorotrifluoroethylene).
constexpr int ECTFE_TYPE = 11;

/// The other names every Halar grade carries.
inline const std::string& otherNames() {
  static const std::string n = "ECTFE (polyethylene chlorotrifluoroethylene) fluorinated";
  return n;
}

/// The composition every Halar grade carries.
inline const std::string& composition() {
  static const std::string c = "semi-crystalline ECTFE (polyethylene chlorotrifluoroethylene)";
  return c;
}

/// Names of the family's classes first to last ("zDefineECTFEsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineECTFEsP", first, last, 2);
}

/// The family's class name of a part number.
inline std::string className(int part) { return classNames(part, part)[0]; }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using ECTFEs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const ECTFEs& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf<ECTFEs>("zDefineECTFEsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order: every record
/// tagged "C" with no molecular weight, every material an ECTFE of the
/// Halar names and composition, with no material standard and no filler
/// content, every separator nothing but its name and tag.
template <std::size_t N>
void expectRecords(const ECTFEs& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, ECTFE_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    const bool separator = rows[i].uid == -1;
    EXPECT_EQ(separator ? "" : otherNames(), str(m.getOtherNames()));
    EXPECT_EQ(separator ? "" : composition(), str(m.getComposition()));
    for (int k = 0; k < MaterialStandardsEnums::NUM_STANDARDS; ++k) {
      EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)k))) << k;
    }
    if (separator) {
      EXPECT_EQ("", str(m.getMaterialNote()));
      EXPECT_EQ(0, FeAlloysTest::countSets(m).all());
    }
  }
}

/// Expects every set of `uid` to cite `reference` and carry the default
/// version; the number of sets.
inline int expectAllCite(const ECTFEs& run, long uid, const std::string& reference) {
  SCOPED_TRACE(uid);
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(reference, str(d.getReference())) << p << "|" << q << "|" << r;
    EXPECT_EQ(def, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
    ++sets;
  });
  return sets;
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() { return PolymerGradesTest::handbookFamilyOf("zDefineECTFEsP"); }

/// What the family's handbook tests are written in: the handbook case and
/// its shorthand property names, with those of the polymer properties the
/// family's tables use; a class's handbook test opens with `using
/// namespace ECTFEsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, SV = P::SPECIFIC_VOLUME,
              AV = P::APPARENT_VISCOSITY, SR = P::STRESS_RUPTURE;
}  // namespace Handbook

}  // namespace ECTFEsTest
