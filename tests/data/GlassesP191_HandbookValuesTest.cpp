// The Schott optical glasses of zDefineGlassesP191 against well-established values of the lanthanum flints: N-LAF2
// (n_d 1.7440, 4.30 g/cm^3), N-LAF3 and N-LAF32 (1.7170), N-LAF7 (1.7490, 3.73 g/cm^3) and N-LAF21 (1.7880,
// 4.28 g/cm^3, 124 GPa), about 0.7 to 0.8 W/(m-K); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(191); }

// clang-format off
const Case CASES[] = {
    {10724, "Schott N-LAF2", NWL, 0, 1, 587.6, 1.7440, 0.0005},
    {10724, "Schott N-LAF2", RHO, 0, -1, 293, 4.30, 0.01},
    {10724, "Schott N-LAF2", K, 0, -1, 293, 0.0067, 0.05},
    {10724, "Schott N-LAF2", MTE, 0, -1, 573, 9.1e-6, 0.1},
    {13722, "Schott N-LAF3", NWL, 0, 1, 587.6, 1.7170, 0.0005},
    {13722, "Schott N-LAF3", NWL, 0, 3, 587.6, 1.7172, 0.0005},
    {10725, "Schott N-LAF7", NWL, 0, 1, 587.6, 1.7490, 0.0005},
    {10725, "Schott N-LAF7", RHO, 0, -1, 573, 3.71, 0.01},
    {10726, "Schott N-LAF21", NWL, 0, 1, 587.6, 1.7880, 0.0005},
    {10726, "Schott N-LAF21", E, 0, -1, 293, 124, 0.05},
    {10726, "Schott N-LAF21", TR, 1, 0, 460, 0.99, 0.01},
    {13723, "Schott N-LAF32", NWL, 0, 1, 587.6, 1.7170, 0.0005},
};
// clang-format on

}  // namespace

TEST(GlassesP191_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP191_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The lanthanum flints' index rises as they warm.
TEST(GlassesP191_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
