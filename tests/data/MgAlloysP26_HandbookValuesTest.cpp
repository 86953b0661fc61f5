// The Mg-Ca, Mg-Cu-Zn and Mg-Gd alloys against well-established handbook
// values of magnesium, calcium and their phases, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Magnesium: 1.738 g/cm3, 1.02 J/g-K at room temperature and 1.14 at 600 K;
// calcium: 1.55 g/cm3, 0.647 J/g-K; Mg2Ca: 1.68 g/cm3; copper and zinc about
// 0.39 J/g-K.  The Mg-rich eutectic (36 % Mg2Ca by weight) is 1.72 g/cm3 by
// volume, the Ca-rich one (a third Mg2Ca) 1.59; their specific heats add
// their elements' by weight (0.96 and 1.07 J/g-K at 293 and 600 K for the
// Mg-rich one, 0.72 at 293 K for the Ca-rich one, 0.77 for Mg - 25 Cu -
// 15 Zn).  Liquid Mg-Ca near 850 K: about 1.59 g/cm3.  Annealed dilute Mg-Gd
// sheet: about 165 MPa tensile strength at room temperature.
const Case CASES[] = {
    {18883, "Mg - 0.5 Ca (wt %)", RHO, 0, -1, 293, 1.738, 0.005},
    {17190, "Mg - 16.2 Ca (wt %)", RHO, 0, -1, 293, 1.72, 0.01},
    {17190, "Mg - 16.2 Ca (wt %)", CP, 0, -1, 293, 0.96 / 4.184, 0.03},
    {17190, "Mg - 16.2 Ca (wt %)", CP, 0, -1, 600, 1.07 / 4.184, 0.03},
    {17190, "Mg - 16.2 Ca (wt %)", RHO, 1, -1, 850, 1.59, 0.02},
    {17191, "Mg - 81.7 Ca (wt %)", RHO, 0, -1, 293, 1.59, 0.02},
    {17191, "Mg - 81.7 Ca (wt %)", CP, 0, -1, 293, 0.72 / 4.184, 0.03},
    {15191, "Mg - 25 Cu - 15 Zn (wt %)", CP, 0, -1, 293, 0.77 / 4.184, 0.03},
    {16802, "Mg - 1.8 Gd (wt %)", UTS, 0, 0, 298, 165, 0.1},
};

TEST(MgAlloysP26_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, MgAlloysTest::auditOf(26).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP26_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(26).expectNonNegative({K, DIF, CP, MTE, CTE, RHO, UTS, YS, EL, FLOW, COMP_FLOW, CYS});
}

TEST(MgAlloysP26_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(26); }

}  // namespace
