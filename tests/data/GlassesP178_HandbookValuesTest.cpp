// The Schott technical glasses of zDefineGlassesP178 against well-established values of their kinds: lead-rich solder
// glasses of 5.4 to 6.8 g/cm^3 and 8 to 12E-06/K, the borosilicates 8486 to 8488 of about 2.3 g/cm^3, n_d 1.48 and
// 4E-06/K with the moduli of such glasses; melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(178); }

// clang-format off
const Case CASES[] = {
    {14701, "Schott 8455", RHO, 0, -1, 293, 2.45, 0.02},
    {14710, "Schott 8465", RHO, 0, -1, 293, 5.4, 0.03},
    {14712, "Schott 8468", RHO, 0, -1, 573, 6.0, 0.03},
    {14715, "Schott 8472", MTE, 0, -1, 523, 1.2e-5, 0.05},
    {14715, "Schott 8472", RHO, 0, -1, 293, 6.7, 0.03},
    {14742, "Schott 8486", RHO, 0, -1, 293, 2.32, 0.02},
    {14742, "Schott 8486", NT, 0, 0, 293, 1.487, 0.005},
    {14743, "Schott 8487", MTE, 0, -1, 573, 3.9e-6, 0.05},
    {14743, "Schott 8487", E, 0, -1, 293, 66, 0.05},
    {14744, "Schott 8488", DLL, 0, -1, 573, 1.2e-3, 0.05},
    {14742, "Schott 8486", VISC, 1, -1, 853, 1e12, 0.05},
    {14744, "Schott 8488", VISC, 1, -1, 833, 1e12, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP178_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP178_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, RES, COND, VISC});
}

TEST(GlassesP178_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
}
