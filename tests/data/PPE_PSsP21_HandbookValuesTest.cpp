// NORYL WM220A to ZM3640 against well-established handbook values of
// reinforced PPE/PS blends: the glass filled grades 1.15-1.30 g/cm3
// (WM230A's 1.31 at the top), a tensile modulus of 4-9 GPa (WM330G's 9.4
// at the top) and, along the flow, an expansion of 20-40e-6 1/K; the
// mineral filled grades, which the handbook figures for glass filled
// blends frame, a little denser (1.22-1.35), stiffer in flexure than the
// unfilled blends and expanding 40-50e-6 1/K; the densities at 40 C from
// the handbook density and expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p16Family(); }

// The elevated densities: 1.27 (1 - 3 x 4e-5 x 20) = 1.267 at 313.16 K for
// WM330G, 1.33 (1 - 3 x 4.7e-5 x 20) = 1.3262 for ZM3242.
const Case CASES[] = {
    {12231, "NORYL WM220A", RHO, 0, -1, 293, 1.22, 0.05},  {12231, "NORYL WM220A", FM, 0, -1, 293.15, 5.5, 0.15},
    {12231, "NORYL WM220A", MTE, 0, 0, 293, 3e-5, 0.15},   {12232, "NORYL WM230A", RHO, 0, -1, 293, 1.27, 0.06},
    {12232, "NORYL WM230A", FM, 0, -1, 293.15, 7.5, 0.1},  {12232, "NORYL WM230A", MTE, 0, 0, 293, 2.2e-5, 0.15},
    {12233, "NORYL WM330G", RHO, 0, -1, 293, 1.27, 0.06},  {12233, "NORYL WM330G", RHO, 0, -1, 313.16, 1.267, 0.06},
    {12233, "NORYL WM330G", E, 0, 0, 293.15, 8.5, 0.15},   {12233, "NORYL WM330G", MTE, 0, 0, 293, 2e-5, 0.15},
    {12234, "NORYL ZM3242", RHO, 0, -1, 293, 1.33, 0.05},  {12234, "NORYL ZM3242", RHO, 0, -1, 313.16, 1.3262, 0.05},
    {12234, "NORYL ZM3242", MTE, 0, 2, 293, 4.5e-5, 0.15}, {12235, "NORYL ZM3242C", FM, 0, 0, 293.15, 5.5, 0.15},
    {12236, "NORYL ZM3640", RHO, 0, -1, 293, 1.25, 0.05},  {12236, "NORYL ZM3640", MTE, 0, 2, 293, 4.5e-5, 0.1},
};

TEST(PPE_PSsP21_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}

// Every density and dL/L curve of the class over its range.
TEST(PPE_PSsP21_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 * 4, PPE_PSsTest::expectDensityAndExpansionTrends(21));
}

}  // namespace
