// zDefineSemiCondOpticalMatsP06 against well-established values: the
// chalcopyrites' densities and expansion along their axes, CdCr2S4's
// constant coefficient, HoMo6S8's normal-state resistivity; every supplied
// set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

const HandbookCheck::Family& sulfides() { return SemiCondOpticalMatsTest::handbookClass(6); }

const Case CASES[] = {
    // AgInS2: 4.97 g/cm3, 7.8e-6/K along a at 300 K (the source's curve).
    {2562, "CC(AgInS2)CC", RHO, 0, -1, 293, 4.97, 0.002},
    {2562, "CC(AgInS2)CC", CTE, 0, 1, 300, 7.8e-6, 0.02, Q},
    // CuGaS2 and CuInS2: 4.35 and 4.75 g/cm3; some 11e-6/K along CuGaS2's a
    // axis, 9.2e-6/K for CuInS2's polycrystal from room temperature to 400 K.
    {2546, "CC(CuGaS2)CC", RHO, 0, -1, 293, 4.35, 0.002},
    {2546, "CC(CuGaS2)CC", CTE, 0, 1, 300, 11.2e-6, 0.05},
    {2549, "CC(CuInS2)CC", RHO, 0, -1, 293, 4.75, 0.002},
    {2549, "CC(CuInS2)CC", MTE, 0, 0, 400, 9.2e-6, 0.05},
    // CdCr2S4: 7.44e-6/K; HoMo6S8 near 1.5 uohm-m at room temperature.
    {2530, "CC(CdCr2S4)CC", CTE, 0, -1, 500, 7.44e-6, 0.001, Q},
    {2173, "CC(HoMo6S8)CC", RES, 0, -1, 300, 5.2e-6, 0.05, Q},
};

}  // namespace

TEST(SemiCondOpticalMatsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, sulfides().expectAgreeing(CASES));
}

// The densities fall, the coefficients rise with temperature; the melt's
// conductivity stays positive; nothing supplied goes below zero.
TEST(SemiCondOpticalMatsP06_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  sulfides().expectNonNegative({RHO, K, CTE, MTE});
  sulfides().expectTrend(RHO, -1, 1e-4, 1e4);
  // CdIn2S4's coefficient is the slope of its quoted curve, which peaks near
  // 810 K.
  sulfides().expectTrend(CTE, +1, 1e-3, 1e4, {2528});
  sulfides().expectTrend(MTE, +1, 1e-3, 1e4);
}
