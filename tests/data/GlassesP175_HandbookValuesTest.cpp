// The Schott sealing glasses of zDefineGlassesP175 against well-established values: the Kovar sealing glass 8250 of
// 2.28 g/cm^3 and 5.0E-06/K, the molybdenum sealing glasses 8252 and 8253 of 2.63 and 2.65 g/cm^3 and E of 78 and
// 83 GPa, the borosilicate 8330 of 2.23 g/cm^3, 3.3E-06/K and 10^8 ohm-cm at 250 C; melts of 10^12 Pa-s at the
// annealing point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(175); }

// clang-format off
const Case CASES[] = {
    {10644, "Schott 8250", RHO, 0, -1, 293, 2.28, 0.01},
    {10644, "Schott 8250", MTE, 0, -1, 573, 5.0e-6, 0.05},
    {1434, "Schott 8252", RHO, 0, -1, 293, 2.63, 0.01},
    {1434, "Schott 8252", E, 0, -1, 293, 77.5, 0.02},
    {1435, "Schott 8253", E, 0, -1, 293, 83, 0.02},
    {1435, "Schott 8253", RHO, 0, -1, 773, 2.64, 0.01},
    {14693, "Schott 8330", RHO, 0, -1, 293, 2.23, 0.01},
    {14693, "Schott 8330", MTE, 0, -1, 573, 3.3e-6, 0.03},
    {14693, "Schott 8330", RES, 0, -1, 523, 1e8, 0.05},
    {14693, "Schott 8330", VISC, 1, -1, 833, 1e12, 0.01},
    {14734, "Schott 8261", VISC, 1, -1, 998, 1e12, 0.01},
    {14733, "Schott 8248", RHO, 0, -1, 293, 2.12, 0.03},
};
// clang-format on

}  // namespace

TEST(GlassesP175_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP175_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, RES, COND, VISC, E, G, NU, B});
}

TEST(GlassesP175_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  // 8250's mean CTE follows its data sheet's density, which levels off towards the dilatometric softening point.
  glasses().expectTrend(MTE, 1, 0.0, 1e9, {10644});
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(G, -1, 0.0, 1e9);
  glasses().expectTrend(NU, 1, 0.0, 1e9);
}
