// The Schott technical glasses of zDefineGlassesP172 against well-established values of their kinds: high-silica
// sealing glasses of about 2.2 g/cm^3, soda-lime and lamp glasses of about 2.5 g/cm^3 and 9E-06/K, aluminosilicate
// glass of about 2.6 g/cm^3 and n_d 1.55, a barium glass of n_d 1.59 and 3.0 g/cm^3; melts of 10^12 Pa-s at the
// annealing point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(172); }

// clang-format off
const Case CASES[] = {
    {14764, "Schott GS10", RHO, 0, -1, 293, 2.18, 0.02},
    {14767, "Schott GS30", RHO, 0, -1, 573, 2.23, 0.02},
    {14695, "Schott N 16 B", RHO, 0, -1, 293, 2.5, 0.02},
    {14695, "Schott N 16 B", MTE, 0, -1, 573, 9e-6, 0.05},
    {14758, "Schott NEO 1730", RHO, 0, -1, 293, 2.6, 0.03},
    {14758, "Schott NEO 1730", NT, 0, 0, 293, 1.55, 0.005},
    {14802, "Schott 8010", NWL, 0, 0, 587.6, 1.523, 0.002},
    {14771, "Schott 8082", NT, 0, 0, 293, 1.588, 0.005},
    {14771, "Schott 8082", RHO, 0, -1, 293, 3.0, 0.05},
    {14691, "Schott 4210", DLL, 0, -1, 573, 3.5e-3, 0.05},
    {14758, "Schott NEO 1730", VISC, 1, -1, 998, 1e12, 0.01},
    {14787, "Schott 8020", VISC, 1, -1, 765, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP172_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP172_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, RES, COND, VISC, NWL, TR});
}

TEST(GlassesP172_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 0.0, 500);
}
