// The literature glasses of zDefineGlassesP248 against well-established values of their kinds: lanthanum
// gallogermanates of E about 100 to 115 GPa and v near 0.31, a magnesium aluminium phosphate of E near 60 GPa and
// n_d near 1.49, sodium calcium phosphates of 2.6 g/cm^3 and n near 1.5, a barium metaphosphate of 3.4 g/cm^3 and
// 1.35E-05/K; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(248); }

// clang-format off
const Case CASES[] = {
    {1541, "CC(20 La2O3 - 55 GeO2 - 25 Ga2O3)CC (mol %)", E, 0, -1, 293, 100, 0.05},
    {1543, "CC(20 La2O3 - 30 GeO2 - 50 Ga2O3)CC (mol %)", E, 0, -1, 293, 110, 0.05},
    {1543, "CC(20 La2O3 - 30 GeO2 - 50 Ga2O3)CC (mol %)", E, 0, -1, 873.16, 102, 0.05},
    {1542, "CC(20 La2O3 - 47 GeO2 - 33 Ga2O3)CC (mol %)", NU, 0, -1, 293, 0.31, 0.03},
    {1531, "78 CC(P2O5)CC - 12 CC(Al2O3)CC - 10 MgO (wt %) (Phosphate F-1329)", E, 0, -1, 293.15, 60, 0.05},
    {1531, "78 CC(P2O5)CC - 12 CC(Al2O3)CC - 10 MgO (wt %) (Phosphate F-1329)", NT, 0, 0, 293, 1.49, 0.01},
    {16980, "60 CC(P2O5)CC - 20 CC(Na2O)CC - 18 CaO - 2 CC(Al2O3)CC (wt %)", RHO, 0, -1, 293.15, 2.6, 0.02},
    {16981, "48 CC(P2O5)CC - 16 CC(Na2O)CC - 14.4 CaO - 1.6 CC(Al2O3)CC - 20 CoO (wt %)", NWL, 1, 3, 587.6, 1.50, 0.02},
    {16972, "50 BaO - 50 CC(P2O5)CC (mol %)", RHO, 0, -1, 293, 3.4, 0.02},
    {16972, "50 BaO - 50 CC(P2O5)CC (mol %)", CTE, 0, -1, 400, 1.35e-5, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP248_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP248_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({E, G, NU, B, NWL, CP, K, DIF});
}

TEST(GlassesP248_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(E, -1, 0.0, 1e9);
  glasses().expectTrend(G, -1, 0.0, 1e9);
  glasses().expectTrend(B, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(K, 1, 0.0, 1e9);
  glasses().expectTrend(DIF, -1, 0.02, 1e9);  // the doped glasses level off as their conductivity gains above 523 K
}
