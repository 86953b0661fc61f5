// The Schott technical glasses of zDefineGlassesP179 against well-established values of their kinds: the soda-lime and
// alkali glasses 8490 to 8516 and 8533 of about 2.55 g/cm^3, 9E-06/K and n_d 1.52, the lead glasses 8531 and 8532 of
// about 4.4 g/cm^3 and n_d 1.7 with the low moduli of such glasses, lead-rich solder glasses of 5.8 to 6.6 g/cm^3;
// melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(179); }

// clang-format off
const Case CASES[] = {
    {14745, "Schott 8490", RHO, 0, -1, 293, 2.61, 0.02},
    {14745, "Schott 8490", MTE, 0, -1, 573, 9.6e-6, 0.05},
    {14746, "Schott 8512", NT, 0, 0, 293, 1.51, 0.005},
    {10645, "Schott 8531", RHO, 0, -1, 293, 4.34, 0.03},
    {10645, "Schott 8531", NT, 0, 0, 293, 1.70, 0.01},
    {14748, "Schott 8532", RHO, 0, -1, 573, 4.44, 0.03},
    {14748, "Schott 8532", E, 0, -1, 293, 56, 0.05},
    {14749, "Schott 8533", DLL, 0, -1, 573, 2.44e-3, 0.05},
    {14719, "Schott 8587", RHO, 0, -1, 293, 6.6, 0.03},
    {14717, "Schott 8593", MTE, 0, -1, 573, 7.7e-6, 0.05},
    {14745, "Schott 8490", VISC, 1, -1, 753, 1e12, 0.01},
    {14748, "Schott 8532", VISC, 1, -1, 698, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP179_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP179_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, RES, COND, VISC});
}

TEST(GlassesP179_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
}
