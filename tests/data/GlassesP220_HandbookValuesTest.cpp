// The Schott glasses of zDefineGlassesP220 against well-established values of their kinds: high-index ophthalmic
// glasses of n_d 1.7 to 1.9 and 3.2 to 4.0 g/cm^3, crown filter and photochromic glasses of n_d 1.523 to 1.525, about
// 2.4 to 2.6 g/cm^3 and 6.5 to 9.5E-06/K; melts of 10^12 Pa-s at the annealing point; every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(220); }

// clang-format off
const Case CASES[] = {
    {14798, "Schott 1.7 / 35 Blanc", RHO, 0, -1, 293, 3.2, 0.01},
    {14798, "Schott 1.7 / 35 Blanc", NWL, 0, 0, 587.6, 1.700, 0.002},
    {14796, "Schott 1.8 / 35 Blanc", NWL, 0, 0, 587.6, 1.80, 0.005},
    {14795, "Schott 1.9 / 31 Blanc", NWL, 0, 0, 587.6, 1.89, 0.005},
    {14795, "Schott 1.9 / 31 Blanc", RHO, 0, -1, 573, 3.97, 0.01},
    {14789, "Schott B 17", RHO, 0, -1, 293, 2.54, 0.02},
    {14789, "Schott B 17", DLL, 0, -1, 573, 2.63e-3, 0.03},
    {14785, "Schott Grey 17", NWL, 0, 0, 587.6, 1.523, 0.002},
    {14792, "Schott UV DG 37", NWL, 0, 0, 587.6, 1.523, 0.002},
    {14770, "Schott XDF dark gray", RHO, 0, -1, 293, 2.41, 0.02},
    {14798, "Schott 1.7 / 35 Blanc", VISC, 1, -1, 943, 1e12, 0.01},
    {14769, "Schott XDF light gray", VISC, 1, -1, 768, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP220_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP220_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, VISC, NWL, TR});
}

TEST(GlassesP220_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 0.0, 400);
}
