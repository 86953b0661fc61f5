// The literature glasses of zDefineGlassesP249 against well-established values of their kinds: SiOC glasses of about
// 2.3 g/cm^3, 3.2E-06/K, 0.7 J/(g-K) and 1.1 W/(m-K) near room temperature, an oxynitride glass of E near 170 GPa;
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(249); }

// clang-format off
const Case CASES[] = {
    {15166, "CC(SiO1.38C0.32)CC", RHO, 0, -1, 293, 2.28, 0.02},
    {15166, "CC(SiO1.38C0.32)CC", CTE, 0, -1, 600, 3.2e-6, 0.1},
    {15167, "CC(SiO1.41C0.3)CC", RHO, 0, -1, 293, 2.30, 0.02},
    {15168, "CC(SiO1.5C0.71)CC", CTE, 0, -1, 300, 3.0e-6, 0.1},
    {15169, "CC(SiO1.27C0.97)CC", CP, 0, -1, 300, 0.165, 0.1},
    {15169, "CC(SiO1.27C0.97)CC", CP, 0, -1, 1000, 0.27, 0.1},
    {15170, "CC(SiO0.94C1.13)CC", K, 0, -1, 300, 0.014, 0.2},
    {1537, "Y-Si-Al-O-N", E, 0, -1, 293, 170, 0.03},
    {1537, "Y-Si-Al-O-N", E, 0, -1, 773, 161, 0.03},
};
// clang-format on

}  // namespace

TEST(GlassesP249_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 9); }

TEST(GlassesP249_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, DIF, K});
}

TEST(GlassesP249_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(DIF, -1, 1e-4, 1e9);  // the fitted zones wander by 2E-05 of the value near their breakpoints
}
