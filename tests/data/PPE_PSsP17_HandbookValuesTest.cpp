// NORYL PX1180 to PX1630 against well-established handbook values of
// PPE/PS blends: the non-reinforced grades 1.04-1.10 g/cm3, a tensile
// modulus of 2.2-2.7 GPa (PX1180's ISO 1.8 below it, these grades soft), an
// expansion of 55-80e-6 1/K (the 20 to 80 C mean of 83e-6 a little above), a
// conductivity of 0.0016-0.0022 W/cm-K, a volume resistivity about 1e13
// ohm-m, a relative permittivity of 2.5-2.9 and a dissipation factor of
// 0.0005-0.002; the 30 % glass filled PX1630 1.15-1.30 g/cm3, a modulus of
// 4-9 GPa and, along the flow, 20-40e-6 1/K; the densities at 40 or 80 C
// from the handbook density and expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p16Family(); }

// The elevated densities: 1.07 (1 - 3 x 7.5e-5 x 60) = 1.0556 at 353.16 K
// for PX1180, 1.25 (1 - 3 x 4e-5 x 20) = 1.247 at 313.16 K for PX1630.
const Case CASES[] = {
    {12216, "NORYL PX1180", RHO, 0, -1, 293, 1.07, 0.03},     {12216, "NORYL PX1180", RHO, 0, -1, 353.16, 1.0556, 0.03},
    {12216, "NORYL PX1180", E, 0, 0, 293.15, 2.2, 0.2},       {12216, "NORYL PX1180", K, 0, -1, 293.15, 0.0019, 0.2},
    {12216, "NORYL PX1180", DF, 0, 0, 1e6, 0.0012, 0.3},      {12217, "NORYL PX1181", MTE, 0, 2, 293, 7.5e-5, 0.15},
    {12218, "NORYL PX1185", RES, 0, -1, 293.15, 1e13, 0.01},  {12218, "NORYL PX1185", DK, 0, 0, 1000, 2.7, 0.05},
    {12219, "NORYL PX1390", RHO, 0, -1, 293, 1.07, 0.03},     {12219, "NORYL PX1390", MTE, 0, 0, 293, 7e-5, 0.1},
    {12219, "NORYL PX1390", FM, 0, 0, 293.15, 2.4, 0.1},      {12220, "NORYL PX1630", RHO, 0, -1, 293, 1.25, 0.06},
    {12220, "NORYL PX1630", RHO, 0, -1, 313.16, 1.247, 0.06}, {12220, "NORYL PX1630", E, 0, 0, 293.15, 7, 0.2},
    {12220, "NORYL PX1630", MTE, 0, 0, 293, 2.5e-5, 0.25},    {12220, "NORYL PX1630", DK, 0, 0, 1000, 2.8, 0.05},
};

TEST(PPE_PSsP17_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}

// Every density and dL/L curve of the class over its range.
TEST(PPE_PSsP17_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 4 + 4 + 2 + 4, PPE_PSsTest::expectDensityAndExpansionTrends(17));
}

}  // namespace
