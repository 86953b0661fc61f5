// The PPE/TPE blend family, zDefinePPE_TPEsP00 onwards, for its tests:
// runs of its classes, the identity and set counts of its records, the
// handbook run of its grades and the checks of the layouts its grades
// share: the FLEX NORYL data sheet's values and dielectric lines, the
// Forprene vulcanizates' ISO 37 values and stress-strain curves; their
// expansion blocks are checked as the PPE/PP blends' are.  Header only:
// the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/PPE_PPsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesSabic.h"
#include "support/DataTestSupport.h"

namespace PPE_TPEsTest {

using ElementTest::str;
using P = DefinePropNames;
using PPE_PPsTest::Expansion;

/// The generic polymer type of the FLEX NORYL blends; the Forprene and
/// Laprene vulcanizates keep none.
constexpr int PPE_TPE_TYPE = 75;

/// The family's class name of a part ("zDefinePPE_TPEsP00" for 0).
inline std::string className(int part) { return DataTest::range("zDefinePPE_TPEsP", part, part, 2)[0]; }

/// A run of the family's classes and a record as its class appends it,
/// those of the PPE/PP blends.
using PPE_PPsTest::Record;
using PPE_PPsTest::Run;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePPE_TPEsP", part, records);
}

/// Expects the run's records to be the rows, in append order (see
/// PPE_PPsTest::expectBlendRecords).
using PPE_PPsTest::expectBlendRecords;

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() { return PolymerGradesTest::handbookFamilyOf("zDefinePPE_TPEsP"); }

/// The citations of the FLEX NORYL and the Celanese data sheets.
inline std::string flexSheet() { return str(ReferencesSabic::SABIC_FLEX_DATA_SHEET); }
inline std::string celaneseSheet() { return str(ReferencesCelanese::CELANESE_DATASHEET); }

/// Expects every set of `uid` to carry the default version and to cite
/// `ref`, but the sets of the properties in `otherRef`, which cite `other`.
inline void expectVersionsAndReferences(const Run& run, long uid, const std::string& ref,
                                        const std::vector<int>& otherRef = {}, const std::string& other = "") {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
    bool moved = false;
    for (int k : otherRef) moved = moved || k == p;
    EXPECT_EQ(moved ? other : ref, str(d.getReference())) << p << "|" << q << "|" << r;
    ++sets;
  });
  EXPECT_GT(sets, 0);
}

/// A stress-strain curve of the data sheet: the grade, phase and
/// orientation, the test temperature (C), the phase label's flow direction
/// (empty: none), whether it was tested to fracture, and its breakpoints.
struct StressStrain {
  long uid;
  int phase, orientation;
  double celsius;
  std::string direction;
  bool toFracture;
  std::vector<double> x;
};

/// Expects the curve at 500 mm/min to ISO 37 as the data sheet gives it:
/// its breakpoints, the test temperature as reference, the approximate
/// strain rate of the test as its extra value, zero stress at zero strain,
/// rising stress, continuous at every inner breakpoint to 1e-3 MPa, its
/// labels naming the speed, direction, temperature and end of the test.
/// The note is for the class's test: its order of words varies.
inline void expectStressStrain(const Run& run, const StressStrain& c) {
  SCOPED_TRACE(testing::Message() << c.uid << ", " << c.phase << "|" << c.orientation);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run.at(c.uid, SS, c.phase, c.orientation);
  ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
  for (std::size_t k = 0; k < c.x.size(); ++k) EXPECT_EQ(c.x[k], d.getTemperature((int)k)) << k;
  EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_37_500_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(0.0, run.value(c.uid, SS, c.phase, c.orientation, 0), 1e-12);
  for (std::size_t k = 1; k + 1 < c.x.size(); ++k) {
    const double x = c.x[k];
    EXPECT_NEAR(run.value(c.uid, SS, c.phase, c.orientation, x - 1e-9),
                run.value(c.uid, SS, c.phase, c.orientation, x + 1e-9), 1e-3)
        << x;
  }
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(500));
  EXPECT_EQ(c.direction.empty() ? speed : c.direction + ", " + speed, run.phaseLabel(c.uid, SS, c.phase));
  const std::string end =
      str(c.toFracture ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  EXPECT_EQ("tested at $$" + std::to_string((int)c.celsius) + "C$$, " + end,
            run.orientationLabel(c.uid, SS, c.phase, c.orientation));
  const std::string note = str(d.note);
  EXPECT_EQ(0u, note.find("ISO(37)ISO, "));
  EXPECT_NE(std::string::npos, note.find(end));
  EXPECT_EQ(c.direction.empty(), note.find(c.direction.empty() ? "flow direction" : c.direction) == std::string::npos);
  const std::string tail = ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace PPE_TPEsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

}  // namespace PPE_TPEsTest
