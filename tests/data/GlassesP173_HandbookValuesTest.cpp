// The Schott technical glasses of zDefineGlassesP173 against well-established values of their kinds: barium glasses of
// 3.5 to 4.3 g/cm^3 rising with their index, spectacle crowns of 2.55 g/cm^3 and n_d 1.523, photochromic crowns of
// 2.41 g/cm^3 and n_d 1.523, a lead glass of about 3 g/cm^3; melts of 10^12 Pa-s at the annealing point; every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(173); }

// clang-format off
const Case CASES[] = {
    {14772, "Schott 8083", RHO, 0, -1, 293, 3.48, 0.01},
    {14773, "Schott 8087", RHO, 0, -1, 293, 3.8, 0.05},
    {14774, "Schott 8088", RHO, 0, -1, 573, 4.2, 0.05},
    {14801, "Schott 8092", RHO, 0, -1, 293, 2.55, 0.02},
    {14801, "Schott 8092", NT, 0, 0, 293, 1.523, 0.001},
    {14692, "Schott 8095", RHO, 0, -1, 293, 3.0, 0.03},
    {14692, "Schott 8095", E, 0, -1, 293, 60, 0.05},
    {14692, "Schott 8095", DLL, 0, -1, 573, 2.5e-3, 0.05},
    {14784, "Schott 8111", RHO, 0, -1, 293, 2.41, 0.01},
    {14784, "Schott 8111", NWL, 0, 0, 587.6, 1.523, 0.001},
    {14782, "Schott 8122", NWL, 0, 0, 587.6, 1.523, 0.001},
    {14784, "Schott 8111", VISC, 1, -1, 768, 1e12, 0.01},
    {14754, "Schott 8100", VISC, 1, -1, 738, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP173_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP173_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, MTE, CTE, VISC, NWL}); }

TEST(GlassesP173_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(MTE, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
