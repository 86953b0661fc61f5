// The literature glasses of zDefineGlassesP247 against well-established values of their kinds: a calcium aluminate
// glass of E about 105 to 110 GPa and n_d near 1.67, a barium borate of 7E-06/K, an alkali germanate of about 3.5
// g/cm^3 and E near 55 GPa; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(247); }

// clang-format off
const Case CASES[] = {
    {1530, "49 CaO - 41 CC(Al2O3)CC - 5 CC(SiO2)CC - 5 MgO (wt %) (Calcium aluminate F-75)", E, 0, -1, 293.15, 107, 0.05},
    {1530, "49 CaO - 41 CC(Al2O3)CC - 5 CC(SiO2)CC - 5 MgO (wt %) (Calcium aluminate F-75)", NT, 0, 0, 293, 1.67, 0.01},
    {1530, "49 CaO - 41 CC(Al2O3)CC - 5 CC(SiO2)CC - 5 MgO (wt %) (Calcium aluminate F-75)", CTE, 0, -1, 300, 7.5e-6, 0.1},
    {1532, "59 CC(B2O3)CC - 41 BaO (wt %) (Barium borate E-1583)", CTE, 0, -1, 300, 7.0e-6, 0.1},
    {1532, "59 CC(B2O3)CC - 41 BaO (wt %) (Barium borate E-1583)", NT, 0, 0, 293, 1.59, 0.01},
    {14684, "CC(80 GeO2 - 20 K2O)CC (mol %)", RHO, 0, -1, 293.15, 3.5, 0.05},
    {14684, "CC(80 GeO2 - 20 K2O)CC (mol %)", E, 0, -1, 293, 55, 0.1},
    {14684, "CC(80 GeO2 - 20 K2O)CC (mol %)", E, 0, -1, 600, 53, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP247_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP247_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({MTE, CTE, NT, TR, E}); }

TEST(GlassesP247_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(CTE, 1, 0.0, 700);  // the study's quadratic CTE levels off near 720 K
  glasses().expectTrend(NT, 1, 0.0, 1e9);
}
