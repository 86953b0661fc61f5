// The neodymium-doped laser glasses of zDefineGlassesP241 against well-established values of silicate laser glasses:
// n_d 1.51 to 1.53 for the alkali-barium silicates and 1.55 to 1.56 for the lithium-calcium aluminosilicate, 2.5 to
// 2.6 g/cm^3, 9 to 11E-06/K at room temperature, a conductivity of about 0.012 W/(cm-K); every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(241); }

const char* const A = "laser glass, 67 CC(SiO2)CC - 10 CC(K2O)CC - 7 CC(Na2O)CC - 5.5 BaO - 5.4 CC(Nd2O3)CC (wt %)";
const char* const B = "laser glass, 61 CC(SiO2)CC - 17 CC(K2O)CC - 6 CC(Na2O)CC - 3 BaO - 5.8 CC(Nd2O3)CC (wt %)";
const char* const E_ =
    "laser glass, 66 CC(SiO2)CC - 15 CC(Li2O)CC - 10 - CaO - 4.4 CC(Al2O3)CC - 3.4 CC(Nd2O3)CC (wt %)";

// clang-format off
const Case CASES[] = {
    {14676, A, NWL, 0, 0, 587.6, 1.52, 0.005},
    {14676, A, RHO, 0, -1, 293, 2.58, 0.02},
    {14676, A, CTE, 0, -1, 293, 9.7e-6, 0.08},
    {14676, A, MTE, 0, -1, 573, 1.0e-5, 0.08},
    {14677, B, NWL, 0, 0, 587.6, 1.52, 0.005},
    {14677, B, CTE, 0, -1, 293, 1.05e-5, 0.08},
    {14680, E_, NWL, 0, 0, 587.6, 1.555, 0.005},
    {14680, E_, RHO, 0, -1, 293, 2.55, 0.02},
    {14680, E_, K, 0, -1, 300, 0.0124, 0.1},
    {14680, E_, K, 0, -1, 373, 0.0135, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP241_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP241_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, NWL, NT});
}

TEST(GlassesP241_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(MTE, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(NT, 1, 0.0, 1e9);
}
