// Kirksite A and Alloy 2 against well-established handbook values: Kirksite
// A near 6.7 g/cm3 with a mean expansion of about 27E-6 1/K to 100 C; Alloy 2
// (Zamak 2) 6.8 g/cm3, 27.8E-6 1/K, 1.05 W/cm-K, 0.42 J/g-K, 25 % IACS,
// 85 GPa and 359 MPa tensile strength as cast at room temperature.
#include <gtest/gtest.h>

#include "data/ZnAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ZnAlloysTest::J;

// clang-format off
const Case CASES[] = {
    {9008, "Kirksite A", RHO, 0, -1, 293, 6.7, 0.01},
    {9008, "Kirksite A", MTE, 0, -1, 373, 27.5e-6, 0.03},
    // The handbook's Alloy 2 density is that of Alloy 3, 6.6 g/cm3.
    {9001, "Alloy 2", RHO, 0, -1, 293, 6.8, 0.02, Q},
    {9001, "Alloy 2", MTE, 0, -1, 373, 27.8e-6, 0.02},
    {9001, "Alloy 2", CP, 0, -1, 293, 0.42 * J, 0.03},
    {9001, "Alloy 2", K, 0, -1, 293, 1.05, 0.02},
    {9001, "Alloy 2", RES, 0, -1, 293, 6.9e-8, 0.03},
    {9001, "Alloy 2", E, 0, -1, 293, 85, 0.03},
    {9001, "Alloy 2", UTS, 0, 0, 293, 359, 0.06},
};
// clang-format on

}  // namespace

TEST(ZnAlloysP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { ZnAlloysTest::expectHandbookCases(0, CASES); }

// Every set of the class is its sources' own; the creep strengths fall with
// time and the isochronous stresses rise with strain all the same.
TEST(ZnAlloysP00_HandbookValues, CurvesRunTheHandbookWay) { ZnAlloysTest::expectCreepAndFatigueTrends(0); }
