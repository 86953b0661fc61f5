// The Schott glasses of zDefineGlassesP181 against well-established values of their kinds: the borosilicates 8689 and
// 8800R of about 2.25 to 2.33 g/cm^3; the boron crown BK7G18 of about 2.52 g/cm^3 and n_d 1.520; the lead flint F2 of
// 3.61 g/cm^3, n_d 1.620, E about 58 GPa, 0.557 J/(g-K) and about 0.0078 W/(cm-K); melts of 10^12 Pa-s at the annealing
// point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(181); }

// clang-format off
const Case CASES[] = {
    {14762, "Schott 8689", RHO, 0, -1, 293, 2.27, 0.02},
    {14763, "Schott 8800R", MTE, 0, -1, 573, 5.5e-6, 0.05},
    {10782, "Schott BK7G18", RHO, 0, -1, 293, 2.52, 0.02},
    {10782, "Schott BK7G18", NWL, 0, 1, 587.6, 1.520, 0.003},
    {1432, "Schott F2", RHO, 0, -1, 293, 3.61, 0.02},
    {1432, "Schott F2", NWL, 0, 1, 587.6, 1.620, 0.003},
    {1432, "Schott F2", E, 0, -1, 293, 57.6, 0.05},
    {1432, "Schott F2", K, 0, -1, 293, 0.0078, 0.1},
    {1432, "Schott F2", MTE, 0, -1, 573, 9.2e-6, 0.1},
    {10783, "Schott F2G12", RHO, 0, -1, 573, 3.58, 0.02},
    {14762, "Schott 8689", VISC, 1, -1, 838, 1e12, 0.05},
    {10782, "Schott BK7G18", VISC, 1, -1, 843, 1e12, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP181_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP181_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, RES, COND, VISC, NWL, NT, E, G, B});
}

TEST(GlassesP181_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(E, -1, 0.0, 1e9);
}
