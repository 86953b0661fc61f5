// zDefineSemiCondOpticalMatsP07 against well-established values: AlSb's,
// GaSb's and InSb's densities, expansion, heat and moduli, InSb's
// conductivity and melt; every supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

constexpr int VISC = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& antimonides() { return SemiCondOpticalMatsTest::handbookClass(7); }

const Case CASES[] = {
    // AlSb: 4.26 g/cm3, 4.2e-6/K; GaSb: 5.614 g/cm3, 7.75e-6/K, 49.5
    // J/mol-K, E100 63 GPa; InSb: 5.775 g/cm3, 5.37e-6/K, 0.18 W/cm-K,
    // 0.20 J/g-K, its melt 6.48 g/cm3.
    {2470, "AlSb", RHO, 0, -1, 293, 4.26, 0.002},     {2470, "AlSb", CTE, 0, -1, 300, 4.2e-6, 0.05},
    {2470, "AlSb", HC, 0, -1, 298.15, 11.3, 0.03, Q}, {2498, "GaSb", RHO, 0, -1, 293, 5.614, 0.002},
    {2498, "GaSb", CTE, 0, -1, 300, 7.75e-6, 0.05},   {2498, "GaSb", HC, 0, -1, 298.15, 49.5 / 4.184, 0.02},
    {2498, "GaSb", E, 0, -1, 300, 63.2, 0.02},        {2510, "InSb", RHO, 0, -1, 293, 5.775, 0.002},
    {2510, "InSb", CTE, 0, -1, 300, 5.37e-6, 0.05},   {2510, "InSb", K, 0, -1, 300, 0.18, 0.03},
    {2510, "InSb", CP, 0, -1, 300, 0.20 * J, 0.05},   {2510, "InSb", RHO, 1, -1, 800, 6.48, 0.003},
    {2510, "InSb", NRI, 0, -1, 10000, 3.94, 0.01},
};

}  // namespace

TEST(SemiCondOpticalMatsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, antimonides().expectAgreeing(CASES));
}

// The heat capacities rise; the densities, moduli and solids'
// conductivities fall with temperature; the melts' viscosities fall;
// nothing supplied but the n-type Seebeck coefficient goes below zero.
TEST(SemiCondOpticalMatsP07_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  antimonides().expectNonNegative({HC, CP, RHO, K, DIF, MTE, NRI, E, G, B, RES, VISC});
  for (int p : {HC, CP}) antimonides().expectTrend(p, +1, 1e-3, 1e4);
  // BkSb's calculated moduli rise with temperature as BkAs's do.
  for (int p : {RHO, E, G, B, VISC, NRI}) antimonides().expectTrend(p, -1, 1e-3, 1e5, {3426});
  antimonides().expectTrend(K, -1, 1e-3, 780);
}
