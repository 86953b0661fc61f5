// The Schott technical glasses of zDefineGlassesP177 against well-established values of their kinds: the lead and
// alkali glasses 8415 to 8422 of about 2.5 g/cm^3 and n_d 1.51 to 1.53, the dense 8436 of 2.78 g/cm^3, the tungsten and
// molybdenum sealing borosilicates 8447 to 8449 of about 2.26 g/cm^3, n_d 1.48 and 3.7 to 4.8E-06/K; melts of 10^12
// Pa-s at the annealing point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(177); }

// clang-format off
const Case CASES[] = {
    {14738, "Schott 8414", RHO, 0, -1, 293, 2.43, 0.02},
    {14739, "Schott 8415", MTE, 0, -1, 573, 7.8e-6, 0.05},
    {14740, "Schott 8421", RHO, 0, -1, 573, 2.58, 0.03},
    {14740, "Schott 8421", NT, 0, 0, 293, 1.526, 0.005},
    {10643, "Schott 8436", RHO, 0, -1, 293, 2.78, 0.03},
    {10643, "Schott 8436", E, 0, -1, 293, 85, 0.05},
    {14696, "Schott 8447", RHO, 0, -1, 293, 2.27, 0.02},
    {14697, "Schott 8448", MTE, 0, -1, 573, 3.7e-6, 0.05},
    {14697, "Schott 8448", NT, 0, 0, 293, 1.475, 0.005},
    {14698, "Schott 8449", DLL, 0, -1, 573, 1.26e-3, 0.05},
    {14738, "Schott 8414", VISC, 1, -1, 833, 1e12, 0.02},
    {10643, "Schott 8436", VISC, 1, -1, 903, 1e12, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP177_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP177_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, RES, COND, VISC});
}

TEST(GlassesP177_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
}
