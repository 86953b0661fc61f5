// ZA-8 against well-established handbook values: 6.3 g/cm3, 23.3E-6 1/K to
// 100 C, 1.15 W/cm-K, 27.7 % IACS and 85.5 GPa (permanent-mold casting);
// 374 MPa tensile and 290 MPa yield strength as die cast.
#include <gtest/gtest.h>

#include "data/ZnAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

// clang-format off
const Case CASES[] = {
    {9005, "ZA-8 (Zn - 8.5 Al - 1 Cu (wt %))", RHO, 0, -1, 293, 6.3, 0.01},
    {9005, "ZA-8 (Zn - 8.5 Al - 1 Cu (wt %))", MTE, 0, -1, 373, 23.3e-6, 0.02},
    {9005, "ZA-8 (Zn - 8.5 Al - 1 Cu (wt %))", K, 0, -1, 293, 1.15, 0.02},
    {9005, "ZA-8 (Zn - 8.5 Al - 1 Cu (wt %))", RES, 0, 0, 293, 6.22e-8, 0.02},
    {9005, "ZA-8 (Zn - 8.5 Al - 1 Cu (wt %))", E, 0, -1, 293, 85.5, 0.02},
    {9005, "ZA-8 (Zn - 8.5 Al - 1 Cu (wt %))", UTS, 0, 0, 293, 374, 0.06},
    {9005, "ZA-8 (Zn - 8.5 Al - 1 Cu (wt %))", YS, 0, 0, 293, 290, 0.1},
};
// clang-format on

}  // namespace

TEST(ZnAlloysP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { ZnAlloysTest::expectHandbookCases(3, CASES); }

// The supplied creep-strength and isochronous curves stay positive, the
// strengths falling with time and the isochronous stresses rising with
// strain.
TEST(ZnAlloysP03_HandbookValues, SuppliedCurvesRunTheHandbookWay) { ZnAlloysTest::expectCreepAndFatigueTrends(3); }
