// NORYL PX9406 to SE1GFN2 against well-established handbook values of
// PPE/PS blends: the flame retardant non-reinforced PX9406 and PX9406P a
// little denser than 1.04-1.10 g/cm3 (1.10), a tensile modulus of 2.2-2.7
// GPa, an expansion of 55-80e-6 1/K (the 20 to 80 C mean of 83e-6 a little
// above), a conductivity of 0.0016-0.0022 W/cm-K, a volume resistivity about
// 1e13 ohm-m and a relative permittivity of 2.5-2.9; the glass filled
// SE1GFN grades 1.15-1.30 g/cm3, a modulus of 4-9 GPa, along the flow
// 20-40e-6 1/K (SE1GFN2's 40e-6 at room temperature at the top) and a
// permittivity a little above the unfilled; the densities at 80 C from the
// handbook density and expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p16Family(); }

// The elevated densities: 1.10 (1 - 3 x 7.5e-5 x 60) = 1.0852 at 353.16 K
// for PX9406, 1.17 (1 - 3 x 4e-5 x 60) = 1.1616 for SE1GFN1.
const Case CASES[] = {
    {12226, "NORYL PX9406", RHO, 0, -1, 293, 1.10, 0.03},    {12226, "NORYL PX9406", RHO, 0, -1, 353.16, 1.0852, 0.03},
    {12226, "NORYL PX9406", E, 0, 0, 293.15, 2.45, 0.1},     {12226, "NORYL PX9406", K, 0, -1, 293.15, 0.0019, 0.2},
    {12226, "NORYL PX9406", RES, 0, -1, 293.15, 1e13, 0.01}, {12226, "NORYL PX9406", DK, 1, 0, 1000, 2.7, 0.05},
    {12226, "NORYL PX9406", MTE, 0, 2, 293, 7.5e-5, 0.15},   {12637, "NORYL PX9406P", RHO, 0, -1, 293, 1.10, 0.03},
    {12637, "NORYL PX9406P", E, 0, 0, 293.15, 2.45, 0.1},    {12637, "NORYL PX9406P", MTE, 0, 2, 293, 7.5e-5, 0.1},
    {12237, "NORYL SE1GFN1", RHO, 0, -1, 293, 1.17, 0.05},   {12237, "NORYL SE1GFN1", RHO, 0, -1, 353.16, 1.1616, 0.05},
    {12237, "NORYL SE1GFN1", E, 0, 0, 293.15, 4.5, 0.15},    {12227, "NORYL SE1GFN2", RHO, 0, -1, 293, 1.22, 0.06},
    {12227, "NORYL SE1GFN2", E, 0, 0, 293.15, 6, 0.2},       {12227, "NORYL SE1GFN2", MTE, 0, 0, 293, 3.5e-5, 0.2},
    {12227, "NORYL SE1GFN2", DK, 0, 0, 1000, 2.8, 0.08},
};

TEST(PPE_PSsP19_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(17, grades().expectAgreeingUnsourced(CASES));
}

// Every density and dL/L curve of the class over its range.
TEST(PPE_PSsP19_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 * 4, PPE_PSsTest::expectDensityAndExpansionTrends(19));
}

}  // namespace
