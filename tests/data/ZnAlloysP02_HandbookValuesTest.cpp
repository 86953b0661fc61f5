// Alloy 5, Alloy 7 and ACuZinc 5 against well-established handbook values:
// Alloy 5 (Zamak 5) 6.6 g/cm3, 27.4E-6 1/K to 100 C, 1.09 W/cm-K, 26 % IACS
// and 328 MPa tensile strength as cast; Alloy 7 (Zamak 7) 6.6 g/cm3, 1.13
// W/cm-K, 27 % IACS and 283 MPa; ACuZinc 5 near 6.85 g/cm3 and 406 MPa
// die cast.
#include <gtest/gtest.h>

#include "data/ZnAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ZnAlloysTest::J;

// clang-format off
const Case CASES[] = {
    // The handbook's Alloy 5 density curve gives 6.7 g/cm3.
    {9003, "Alloy 5", RHO, 0, -1, 293, 6.6, 0.01, Q},
    {9003, "Alloy 5", MTE, 0, -1, 373, 27.4e-6, 0.02},
    {9003, "Alloy 5", K, 0, -1, 293, 1.09, 0.02},
    {9003, "Alloy 5", CP, 0, -1, 293, 0.42 * J, 0.06},
    {9003, "Alloy 5", RES, 0, 0, 293, 6.63e-8, 0.02},
    {9003, "Alloy 5", UTS, 0, 0, 293, 328, 0.05},
    // The 2015 standards' yield curve runs 8 % above the older 269 MPa.
    {9003, "Alloy 5", YS, 0, 0, 293, 269, 0.09},
    {9004, "Alloy 7", RHO, 0, -1, 293, 6.6, 0.01},
    {9004, "Alloy 7", MTE, 0, -1, 373, 27.4e-6, 0.02},
    {9004, "Alloy 7", K, 0, -1, 293, 1.13, 0.02},
    {9004, "Alloy 7", RES, 0, -1, 293, 6.4e-8, 0.02},
    {9004, "Alloy 7", UTS, 0, 0, 293, 283, 0.06},
    {16136, "ACuZinc 5", RHO, 0, -1, 293, 6.85, 0.01},
    {16136, "ACuZinc 5", UTS, 0, 0, 293, 406, 0.02},
};
// clang-format on

}  // namespace

TEST(ZnAlloysP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { ZnAlloysTest::expectHandbookCases(2, CASES); }

// Every set of the class is its sources' own; the creep strengths fall with
// time, the fatigue strengths with cycles and the isochronous stresses rise
// with strain all the same.
TEST(ZnAlloysP02_HandbookValues, CurvesRunTheHandbookWay) { ZnAlloysTest::expectCreepAndFatigueTrends(2); }
