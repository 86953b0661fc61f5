// NORYL PX138H to PX1134 against well-established handbook values of
// PPE/PS blends: the 20 % glass filled PX138H 1.15-1.30 g/cm3, a tensile
// modulus of 4-9 GPa and, along the flow, an expansion of 20-40e-6 1/K; the
// non-reinforced grades 1.04-1.10 g/cm3, a tensile modulus of 2.2-2.7 GPa
// (PX1112's ISO 2.1 a little below), an expansion of 55-80e-6 1/K (the
// sheets' 20 to 80 C means of 83-87e-6 a little above), a conductivity of
// 0.0016-0.0022 W/cm-K (the sheets' 0.0023 at its top), a volume
// resistivity about 1e13 ohm-m, a relative permittivity of 2.5-2.9 and a
// dissipation factor of 0.0005-0.002; the densities at 40 or 80 C from the
// handbook density and expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p16Family(); }

// The elevated densities: 1.22 (1 - 3 x 6e-5 x 20) = 1.2156 at 313.16 K for
// PX138H, 1.07 (1 - 3 x 8e-5 x 60) = 1.0546 at 353.16 K for PX0844.
const Case CASES[] = {
    {12211, "NORYL PX138H", RHO, 0, -1, 293, 1.22, 0.06},    {12211, "NORYL PX138H", RHO, 0, -1, 313.16, 1.2156, 0.03},
    {12211, "NORYL PX138H", E, 0, 0, 293.15, 6.2, 0.1},      {12211, "NORYL PX138H", MTE, 0, 0, 293, 3e-5, 0.2},
    {12212, "NORYL PX0844", RHO, 0, -1, 293, 1.07, 0.03},    {12212, "NORYL PX0844", RHO, 0, -1, 353.16, 1.0546, 0.03},
    {12212, "NORYL PX0844", E, 0, 0, 293.15, 2.45, 0.1},     {12212, "NORYL PX0844", K, 0, -1, 293.15, 0.0019, 0.25},
    {12212, "NORYL PX0844", MTE, 0, 2, 293, 7.5e-5, 0.2},    {12213, "NORYL PX0888", RHO, 0, -1, 293, 1.07, 0.03},
    {12213, "NORYL PX0888", MTE, 0, 0, 293, 7e-5, 0.1},      {12214, "NORYL PX1112", E, 0, 0, 293.15, 2.3, 0.1},
    {12214, "NORYL PX1112", RES, 0, -1, 293.15, 1e13, 0.01}, {12214, "NORYL PX1112", DK, 0, 0, 1000, 2.7, 0.05},
    {12214, "NORYL PX1112", DF, 0, 0, 1e6, 0.0012, 0.25},    {12215, "NORYL PX1134", RHO, 0, -1, 293, 1.07, 0.03},
    {12215, "NORYL PX1134", K, 0, -1, 293.15, 0.0019, 0.25}, {12215, "NORYL PX1134", DK, 0, 0, 1e6, 2.6, 0.05},
};

TEST(PPE_PSsP16_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
}

// Every density and dL/L curve of the class over its range.
TEST(PPE_PSsP16_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 4 + 2 + 4 + 4, PPE_PSsTest::expectDensityAndExpansionTrends(16));
}

}  // namespace
