// The literature glasses of zDefineGlassesP246 against well-established values of their kinds: soda-lime glass of
// about 1.0 to 1.1 W/(m-K) at room temperature, 0.84 J/(g-K) and 8.5E-06/K, a soda silicate's index near 1.49, lead
// flints of E 55 to 57 GPa, a potash-soda silicate of 2.45 g/cm^3 and 9E-06/K, lead borates of 4.5 to 5 g/cm^3,
// lead and barium glasses of 0.5 to 0.8 W/(m-K); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

constexpr int EMIS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

const HandbookCheck::Family& glasses() { return glassClass(246); }

// clang-format off
const Case CASES[] = {
    {1511, "Soda lime 3", K, 0, -1, 300, 0.0105, 0.1},
    {1511, "Soda lime 3", EMIS, 0, -1, 300, 0.90, 0.06},
    {1512, "Soda lime 4", K, 0, -1, 600, 0.0135, 0.1},
    {1513, "Soda lime 5", K, 0, -1, 500, 0.0125, 0.1},
    {1514, "Soda lime 6", CP, 0, -1, 300, 0.20, 0.08},
    {1514, "Soda lime 6", CP, 0, -1, 600, 0.25, 0.05},
    {1514, "Soda lime 6", RHO, 0, -1, 293.15, 2.50, 0.02},
    {1515, "Soda lime 7", CTE, 0, -1, 300, 8.5e-6, 0.1},
    {16976, "70 CC(SiO2)CC - 25 CC(Na2O)CC - 3 CaO - 1 CC(Al2O3)CC - 1 CC(TiO2)CC (wt %)", NWL, 0, 0, 1200, 1.49, 0.01},
    {1516, "Flint 617 (46 CC(SiO2)CC - 43 PbO - 5 CC(Na2O)CC - 6 CC(K2O)CC (wt %))", E, 0, -1, 293, 57, 0.03},
    {1518, "Flint 649 (41 CC(SiO2)CC - 51 PbO - 7 CC(K2O)CC (wt %))", E, 0, -1, 293, 55, 0.03},
    {1521, "Flint 754 (31 CC(SiO2)CC - 66 PbO - 2.3 CC(K2O)CC (wt %))", NU, 0, -1, 293, 0.24, 0.05},
    {17005, "73 CC(SiO2)CC - 12 CC(K2O)CC - 6 CC(Na2O)CC - 5 CaO - 4 MgO (wt %)", RHO, 0, -1, 293, 2.45, 0.03},
    {17005, "73 CC(SiO2)CC - 12 CC(K2O)CC - 6 CC(Na2O)CC - 5 CaO - 4 MgO (wt %)", MTE, 0, -1, 573, 9.0e-6, 0.1},
    {16969, "42 PbO - 58 CC(B2O3)CC (mol %)", RHO, 0, -1, 293, 5.0, 0.03},
    {16969, "42 PbO - 58 CC(B2O3)CC (mol %)", RHO, 0, -1, 1000, 4.55, 0.03},
    {16970, "33.3 PbO - 66.7 CC(B2O3)CC (mol %)", MTE, 0, -1, 500, 7.5e-6, 0.1},
    {1522, "21 PbO - 69 CC(SiO2 - 10 Na2O)CC (mol %)", RHO, 0, -1, 293, 3.7, 0.03},
    {1523, "28 PbO - 62 CC(SiO2 - 10 Na2O)CC (mol %)", CTE, 0, -1, 250, 5.0e-6, 0.1},
    {1524, "80 PbO - 20 CC(SiO2)CC (wt %)", K, 0, -1, 300, 0.0055, 0.05},
    {1528, "43 BaO - 41 CC(SiO2)CC - 8 ZnO - 6.5 CC(B2O3)CC - 2 CC(Al2O3)CC (wt %)", K, 0, -1, 300, 0.0080, 0.1},
    {1527, "34 PbO - 54 CC(SiO2)CC - 7 CC(K2O)CC - 2.4 CC(Na2O)CC - 2 CC(Sb2O3)CC (wt %)", K, 0, -1, 100, 0.0050, 0.1},
    {1520, "Flint 720 (34 CC(SiO2)CC - 63 PbO - 3.2 CC(K2O)CC (wt %))", K, 0, -1, 300, 0.0062, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP246_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 23); }

TEST(GlassesP246_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({K, CP, CTE, E, G, NU, B, NWL, RHO, MTE, VISC});
}

TEST(GlassesP246_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(K, 1, 0.0, 1e9);
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(CTE, 1, 1e-3, 1e9);  // the sodium lead silicate's levels off at 300 K
  glasses().expectTrend(E, -1, 0.0, 1e9);
  glasses().expectTrend(G, -1, 0.0, 1e9);
  glasses().expectTrend(B, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
}
