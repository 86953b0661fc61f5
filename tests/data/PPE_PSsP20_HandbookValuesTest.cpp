// NORYL SE1GFN3 to V0150B against well-established handbook values of
// PPE/PS blends: the 30 % glass filled SE1GFN3 1.15-1.30 g/cm3, a tensile
// modulus of 4-9 GPa, along the flow 20-40e-6 1/K and a permittivity a
// little above the unfilled 2.5-2.9; the non-reinforced grades 1.04-1.10
// g/cm3 (the flame retardant SE1X and V0150B at or a little above the top),
// a tensile modulus of 2.2-2.7 GPa, an expansion of 55-80e-6 1/K (SE1X's
// 85.5e-6 a little above), a volume resistivity about 1e13 ohm-m and a
// relative permittivity of 2.5-2.9; the densities at 30 or 80 C from the
// handbook density and expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p16Family(); }

// The elevated densities: 1.27 (1 - 3 x 3.5e-5 x 60) = 1.262 at 353.16 K
// for SE1GFN3, 1.07 (1 - 3 x 6.5e-5 x 10) = 1.0679 at 303.16 K for TP1000.
const Case CASES[] = {
    {12228, "NORYL SE1GFN3", RHO, 0, -1, 293, 1.27, 0.06},
    {12228, "NORYL SE1GFN3", RHO, 0, -1, 353.16, 1.262, 0.06},
    {12228, "NORYL SE1GFN3", E, 0, 0, 293.15, 8, 0.1},
    {12228, "NORYL SE1GFN3", MTE, 0, 0, 293, 3e-5, 0.2},
    {12228, "NORYL SE1GFN3", DK, 0, 0, 1000, 2.9, 0.08},
    {12229, "NORYL SE1X", RHO, 0, -1, 293, 1.10, 0.03},
    {12229, "NORYL SE1X", E, 0, 0, 293.15, 2.45, 0.1},
    {12229, "NORYL SE1X", MTE, 0, 2, 293, 7.5e-5, 0.15},
    {12229, "NORYL SE1X", DK, 0, 0, 1000, 2.6, 0.05},
    {12238, "NORYL TP1000", RHO, 0, -1, 293, 1.07, 0.03},
    {12238, "NORYL TP1000", RHO, 0, -1, 303.16, 1.0679, 0.03},
    {12238, "NORYL TP1000", MTE, 0, -1, 293, 6.5e-5, 0.1},
    {12238, "NORYL TP1000", FM, 0, -1, 293.15, 2.5, 0.15},
    {12230, "NORYL V0150B", RHO, 0, -1, 293, 1.10, 0.03},
    {12230, "NORYL V0150B", E, 0, 0, 293.15, 2.45, 0.1},
    {12230, "NORYL V0150B", RES, 0, -1, 293.15, 1e13, 0.01},
    {12230, "NORYL V0150B", DK, 0, 0, 1000, 2.7, 0.05},
    {12230, "NORYL V0150B", MTE, 0, 2, 293, 7.5e-5, 0.1},
};

TEST(PPE_PSsP20_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
}

// Every density and dL/L curve of the class over its range, SE1GFN3's with
// coefficients linear in temperature too.
TEST(PPE_PSsP20_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 4 + 2 + 4, PPE_PSsTest::expectDensityAndExpansionTrends(20));
}

}  // namespace
