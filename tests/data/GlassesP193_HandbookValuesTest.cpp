// The Schott optical glasses of zDefineGlassesP193 against well-established values of the lanthanum crowns: N-LAK8
// (n_d 1.7130, 3.75 g/cm^3), N-LAK9 (1.6910, 3.51 g/cm^3), N-LAK10 (1.7200, 3.69 g/cm^3), N-LAK12 (1.6780,
// 4.10 g/cm^3) and N-LAK14 (1.6970, 3.63 g/cm^3), 0.7 to 0.9 W/(m-K); every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(193); }

// clang-format off
const Case CASES[] = {
    {10703, "Schott N-LAK8", NWL, 0, 1, 587.6, 1.7130, 0.0005},
    {10703, "Schott N-LAK8", RHO, 0, -1, 293, 3.75, 0.01},
    {10704, "Schott N-LAK9", NWL, 0, 1, 587.6, 1.6910, 0.0005},
    {10704, "Schott N-LAK9", K, 0, -1, 293, 0.0091, 0.05},
    {10705, "Schott N-LAK10", NWL, 0, 1, 587.6, 1.7200, 0.0005},
    {10705, "Schott N-LAK10", NWL, 0, 3, 587.6, 1.7201, 0.0005},
    {10706, "Schott N-LAK12", NWL, 0, 1, 587.6, 1.6780, 0.0005},
    {10706, "Schott N-LAK12", RHO, 0, -1, 573, 4.07, 0.01},
    {10707, "Schott N-LAK14", NWL, 0, 1, 587.6, 1.6970, 0.0005},
    {10707, "Schott N-LAK14", E, 0, -1, 293, 111, 0.05},
    {10707, "Schott N-LAK14", TR, 1, 0, 460, 0.99, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP193_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP193_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The lanthanum crowns' index rises as they warm.
TEST(GlassesP193_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
