// ZA-12 against well-established handbook values: 6.03 g/cm3, 24.2E-6 1/K
// to 100 C, 1.16 W/cm-K, 0.45 J/g-K, 28.3 % IACS, 83 GPa, and 404 MPa
// tensile and 320 MPa yield strength as die cast.
#include <gtest/gtest.h>

#include "data/ZnAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ZnAlloysTest::J;

// clang-format off
const Case CASES[] = {
    {9006, "ZA-12 (Zn - 11 Al - 1 Cu (wt %))", RHO, 0, -1, 293, 6.03, 0.01},
    {9006, "ZA-12 (Zn - 11 Al - 1 Cu (wt %))", MTE, 0, -1, 373, 24.2e-6, 0.02},
    {9006, "ZA-12 (Zn - 11 Al - 1 Cu (wt %))", RES, 0, 0, 293, 6.09e-8, 0.02},
    {9006, "ZA-12 (Zn - 11 Al - 1 Cu (wt %))", E, 0, -1, 293, 83, 0.02},
    {9006, "ZA-12 (Zn - 11 Al - 1 Cu (wt %))", YS, 2, -1, 293, 320, 0.02},
    {9006, "ZA-12 (Zn - 11 Al - 1 Cu (wt %))", UTS, 0, 0, 293, 404, 0.03},
    {9006, "ZA-12 (Zn - 11 Al - 1 Cu (wt %))", CP, 0, -1, 293, 0.45 * J, 0.05},
    // The 2023 study measured 1.25 W/cm-K on its cast alloy.
    {9006, "ZA-12 (Zn - 11 Al - 1 Cu (wt %))", K, 0, -1, 293, 1.16, 0.05, S},
};
// clang-format on

}  // namespace

TEST(ZnAlloysP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { ZnAlloysTest::expectHandbookCases(4, CASES); }
