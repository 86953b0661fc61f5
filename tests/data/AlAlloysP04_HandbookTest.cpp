// Aluminium alloy 2011 against handbook values of the alloy, at room
// temperature and one elevated temperature; its supplied strength, rupture
// and creep curves against their plain trends over their whole range; and the
// source's own deviations, kept as it gives them.
#include <gtest/gtest.h>

#include <cmath>

#include "data/AlAlloysP04_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(4, 4), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

// 2011 (ASM Handbook vol. 2; ASM Aluminum and Aluminum Alloys): density
// 2.83 g/cm3; mean expansion coefficient 23.0e-6/K from 20 to 100 C and
// about 24.9e-6 to 300 C; elastic modulus 70 GPa at room temperature, about
// 63 GPa at 200 C (the aluminium alloys); typical strengths T3 379 / 296 MPa,
// T8 407 / 310 MPa; T3 after 10,000 h at 100 C about 325 MPa tensile.
const Case CASES[] = {
    {27, "2011", RHO, 0, -1, 293, 2.83, 0.01},
    {27, "2011", MTE, 0, -1, 373.15, 23.0e-6, 0.02},
    {27, "2011", MTE, 0, -1, 573.15, 24.9e-6, 0.03},
    {27, "2011", E, 0, -1, 293, 70.0, 0.03},
    {27, "2011", E, 0, -1, 473, 63.0, 0.05},
    {27, "2011", UTS, 0, 1, 293, 379.0, 0.02},
    {27, "2011", UTS, 0, 0, 293, 407.0, 0.02},
    {27, "2011", YS, 0, 1, 293, 296.0, 0.02},
    {27, "2011", YS, 0, 0, 293, 310.0, 0.02},
    {27, "2011", UTS, 1, 1, 373.15, 325.0, 0.05},
};

}  // namespace

TEST(AlAlloysP04Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

TEST(AlAlloysP04Handbook, SuppliedCurvesArePositive) {
  alloy().expectNonNegative({UTS, YS, SR, CS, IC});
  alloy().expectYieldBelowTensile();
}

// Strengths fall with temperature, rupture and creep stresses with time (and
// with the Larson-Miller parameter), isochronous stresses rise with strain.
TEST(AlAlloysP04Handbook, SuppliedCurvesFollowTheirTrend) {
  alloy().forEachSuppliedCurve({UTS, YS, SR, CS, IC}, [](const Material& m, int p, int q, int r,
                                                         const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != IC, p == UTS || p == YS ? 0.005 : 1e-6, NAN,
                                          p != IC);
  });
}

// The quoted 75 F rupture line lies above the master curve it belongs to, by
// up to 9 % at 1000 h: the source's own scatter, kept.
TEST(AlAlloysP04Handbook, TheQuotedRoomTemperatureRuptureLineLiesAboveTheMasterCurve) {
  const BlockOfData& line = AlAlloy2011::set(SR, 0, 0);
  const BlockOfData& master = AlAlloy2011::set(SR, 0, 5);
  const double T = line.getRefTemperatureK();
  for (double t : {0.1, 10.0, 1000.0}) {
    const double ratio = DataChecker::value(line, SR, t) / DataChecker::value(master, SR, T * (15 + std::log10(t)) / 1000);
    EXPECT_GT(ratio, 0.99) << t;
    EXPECT_LT(ratio, 1.10) << t;
  }
  EXPECT_GT(DataChecker::value(line, SR, 1000.0) / DataChecker::value(master, SR, T * 18 / 1000), 1.05);
}

// The source's isochronous curves at 75 F come from its Larson-Miller fits:
// they reach at 0.1 % strain several times the elastic stress E x 0.001 of
// the alloy, far above what the strain allows; kept as given (the 300 F
// curve stays below it).
TEST(AlAlloysP04Handbook, TheQuotedRoomTemperatureIsochronousCurvesExceedTheElasticLine) {
  const double elastic = 1e-3 * 1e3 * DataChecker::value(AlAlloy2011::set(E, 0), E, 297);
  EXPECT_GT(DataChecker::value(AlAlloy2011::set(IC, 0, 0), IC, 1e-3), 4 * elastic);
  EXPECT_LT(DataChecker::value(AlAlloy2011::set(IC, 2, 2), IC, 1e-3), elastic);
}
