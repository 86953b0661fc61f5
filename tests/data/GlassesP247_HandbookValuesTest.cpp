// The literature glasses of zDefineGlassesP247 against well-established values of their kinds: a calcium aluminate
// glass of E about 105 to 110 GPa and n_d near 1.67, a barium borate of 7E-06/K, an alkali germanate of about 3.5
// g/cm^3 and E near 55 GPa, lead germanate and tellurite glasses of n near 1.9 and 5.4 g/cm^3, Pyroceram 9606 of
// 2.60 g/cm^3, E 119 GPa and 4.0 W/(m-K) and Pyroceram 9608 of E 86 GPa and 2.0 W/(m-K); every supplied curve sampled
// for sign and trend.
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
    {14682, "60 CC(GeO2)CC - 35 PbO - 5 CC(La2O3)CC (mol %)", NWL, 0, 0, 1550, 1.90, 0.02},
    {16129, "73 CC(TeO2)CC - 20 ZnO - 5 CC(Na2O)CC - 2 CC(La2O3)CC (mol %)", RHO, 0, -1, 293.15, 5.4, 0.03},
    {1534, "Pyroceram 9606", E, 0, -1, 293, 119, 0.03},
    {1534, "Pyroceram 9606", RHO, 0, -1, 293, 2.60, 0.01},
    {1534, "Pyroceram 9606", K, 0, -1, 293, 0.040, 0.05},
    {1534, "Pyroceram 9606", K, 0, -1, 1000, 0.030, 0.1},
    {1534, "Pyroceram 9606", CP, 0, -1, 300, 0.191, 0.05},
    {1534, "Pyroceram 9606", CP, 0, -1, 1000, 0.287, 0.05},
    {1535, "Pyroceram 9608", E, 0, -1, 293.15, 86, 0.02},
    {1535, "Pyroceram 9608", K, 0, -1, 293, 0.020, 0.1},
    {1535, "Pyroceram 9608", CP, 0, -1, 700, 0.26, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP247_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 19); }

TEST(GlassesP247_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({MTE, CTE, NT, NWL, TR, E, K, CP, DIF});
}

TEST(GlassesP247_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(CTE, 1, 0.0, 700);  // the study's quadratic CTE levels off near 720 K
  glasses().expectTrend(NT, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(DIF, -1, 0.0, 1e9);
  glasses().expectTrend(K, -1, 0.0, 1e9);
}
