// The Schott technical glasses of zDefineGlassesP176 against well-established values of their kinds: low-expansion
// borosilicates (8337B, 8347) of about 2.22 g/cm^3, n_d 1.47 and 3.3 to 4.1E-06/K, soda-lime and barium glasses
// (8350, 8405) of about 2.5 g/cm^3 and 9 to 10E-06/K, the neutral borosilicate 8412 of 2.34 g/cm^3 and 4.9E-06/K;
// melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(176); }

// clang-format off
const Case CASES[] = {
    {10640, "Schott 8337B", RHO, 0, -1, 293, 2.22, 0.02},
    {10640, "Schott 8337B", MTE, 0, -1, 573, 4.1e-6, 0.05},
    {10640, "Schott 8337B", NT, 0, 0, 293, 1.476, 0.005},
    {10641, "Schott 8347", RHO, 0, -1, 573, 2.23, 0.02},
    {14735, "Schott 8350", RHO, 0, -1, 293, 2.52, 0.02},
    {14735, "Schott 8350", MTE, 0, -1, 573, 9.1e-6, 0.05},
    {10642, "Schott 8405", RHO, 0, -1, 293, 2.53, 0.03},
    {14737, "Schott 8412", RHO, 0, -1, 293, 2.34, 0.02},
    {14737, "Schott 8412", DLL, 0, -1, 573, 1.37e-3, 0.05},
    {14737, "Schott 8412", E, 0, -1, 293, 73, 0.05},
    {10640, "Schott 8337B", VISC, 1, -1, 738, 1e12, 0.01},
    {14737, "Schott 8412", VISC, 1, -1, 838, 1e12, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP176_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP176_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, RES, COND, VISC});
}

TEST(GlassesP176_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
}
