// The Schott technical glasses of zDefineGlassesP180 against well-established values of their kinds: the soda-lime
// glass 8625 of about 2.52 g/cm^3 and 9E-06/K, the lead and barium sealing glasses 8650 to 8652 of 2.9 to 3.6 g/cm^3
// and n_d 1.55 to 1.62 with the low moduli of such glasses, the borosilicates 8656 and 8660 of about 2.3 to 2.4 g/cm^3,
// n_d 1.49 and 4.1E-06/K; melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(180); }

// clang-format off
const Case CASES[] = {
    {14750, "Schott 8625", RHO, 0, -1, 293, 2.53, 0.02},
    {14750, "Schott 8625", MTE, 0, -1, 573, 9.0e-6, 0.05},
    {14751, "Schott 8650", RHO, 0, -1, 293, 3.57, 0.03},
    {14751, "Schott 8650", NT, 0, 0, 293, 1.618, 0.005},
    {10646, "Schott 8651", RHO, 0, -1, 573, 2.86, 0.03},
    {14752, "Schott 8652", E, 0, -1, 293, 58, 0.05},
    {14752, "Schott 8652", DLL, 0, -1, 573, 1.26e-3, 0.05},
    {14753, "Schott 8656", RHO, 0, -1, 293, 2.33, 0.02},
    {14753, "Schott 8656", NT, 0, 0, 293, 1.493, 0.005},
    {14761, "Schott 8660", MTE, 0, -1, 573, 4.1e-6, 0.05},
    {14750, "Schott 8625", VISC, 1, -1, 793, 1e12, 0.02},
    {14753, "Schott 8656", VISC, 1, -1, 873, 1e12, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP180_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP180_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, RES, COND, VISC});
}

TEST(GlassesP180_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
}
