// ZA-27 against well-established handbook values: 5.0 g/cm3, 26E-6 1/K to
// 100 C, 1.25 W/cm-K, 29.7 % IACS, 78 GPa, and 426 MPa tensile and 370 MPa
// yield strength as die cast.
#include <gtest/gtest.h>

#include "data/ZnAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

// clang-format off
const Case CASES[] = {
    {9007, "ZA-27 (Zn - 27 Al - 2 Cu (wt %))", RHO, 0, -1, 293, 5.0, 0.01},
    {9007, "ZA-27 (Zn - 27 Al - 2 Cu (wt %))", MTE, 0, -1, 373, 26e-6, 0.03},
    {9007, "ZA-27 (Zn - 27 Al - 2 Cu (wt %))", K, 0, -1, 293, 1.25, 0.02},
    {9007, "ZA-27 (Zn - 27 Al - 2 Cu (wt %))", RES, 0, 0, 293, 5.8e-8, 0.02},
    {9007, "ZA-27 (Zn - 27 Al - 2 Cu (wt %))", E, 1, -1, 293, 78, 0.03},
    {9007, "ZA-27 (Zn - 27 Al - 2 Cu (wt %))", YS, 2, -1, 293, 370, 0.02},
    {9007, "ZA-27 (Zn - 27 Al - 2 Cu (wt %))", UTS, 0, 0, 293, 426, 0.05},
};
// clang-format on

}  // namespace

TEST(ZnAlloysP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { ZnAlloysTest::expectHandbookCases(5, CASES); }

// The supplied creep-strength and isochronous curves stay positive, the
// strengths falling with time and the isochronous stresses rising with
// strain; the supplied compression curves stay positive.
TEST(ZnAlloysP05_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  ZnAlloysTest::expectCreepAndFatigueTrends(5);
  ZnAlloysTest::handbookFamily(5).expectNonNegative({DefinePropNames::COMP_TRUE_STRESS_STRAIN});
}
