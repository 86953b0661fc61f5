// Alloy 3 against well-established handbook values of the die-cast alloy
// (Zamak 3): 6.6 g/cm3, 27.4E-6 1/K to 100 C, 1.13 W/cm-K, 0.42 J/g-K and a
// diffusivity near 0.41 cm2/s at room temperature, 27 % IACS, 96 GPa, 283
// MPa tensile and 221 MPa yield strength as cast; the melt's specific heat
// that of liquid zinc, 0.48 J/g-K.
#include <gtest/gtest.h>

#include "data/ZnAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ZnAlloysTest::J;

// clang-format off
const Case CASES[] = {
    {9002, "Alloy 3", RHO, 0, -1, 293, 6.6, 0.01},
    {9002, "Alloy 3", MTE, 0, -1, 373, 27.4e-6, 0.02},
    {9002, "Alloy 3", K, 0, -1, 293, 1.13, 0.02},
    {9002, "Alloy 3", DIF, 0, -1, 293, 0.41, 0.03},
    {9002, "Alloy 3", RES, 0, 0, 293, 6.4e-8, 0.02},
    {9002, "Alloy 3", UTS, 0, 0, 293, 283, 0.04},
    {9002, "Alloy 3", YS, 0, 0, 293, 221, 0.08},
    {9002, "Alloy 3", CP, 1, -1, 800, 0.48 * J, 0.02},
    // The zinc association's curve gives 0.39 J/g-K at 20 C and rises
    // faster than zinc's to 0.45 J/g-K at 100 C.
    {9002, "Alloy 3", CP, 0, -1, 293, 0.42 * J, 0.03, Q},
    // The modulus measured 8 weeks after casting, 84 GPa.
    {9002, "Alloy 3", E, 0, -1, 293, 96, 0.05, S},
};
// clang-format on

}  // namespace

TEST(ZnAlloysP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { ZnAlloysTest::expectHandbookCases(1, CASES); }

// The supplied creep-strength and isochronous curves stay positive, the
// strengths falling with time and the isochronous stresses rising with
// strain.
TEST(ZnAlloysP01_HandbookValues, SuppliedCurvesRunTheHandbookWay) { ZnAlloysTest::expectCreepAndFatigueTrends(1); }
