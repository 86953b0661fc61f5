// NORYL PX1860 to PX5534 against well-established handbook values of
// PPE/PS blends: the non-reinforced PX1860 1.04-1.10 g/cm3 (its 1.10 at the
// top), a tensile modulus of 2.2-2.7 GPa (its ASTM 3.14 above, its ISO 2.51
// inside) and an expansion of 55-80e-6 1/K; the glass filled grades
// 1.15-1.30 g/cm3 (PX5534's 1.31 at the top), a modulus of 4-9 GPa, along
// the flow 20-40e-6 1/K, a relative permittivity a little above the
// unfilled 2.5-2.9 and a dissipation factor of 0.0005-0.002; the densities
// at 40 or 80 C from the handbook density and expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP16_Support.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p16Family(); }

// The elevated densities: 1.08 (1 - 3 x 7.5e-5 x 20) = 1.0751 at 313.16 K
// for PX1860, 1.22 (1 - 3 x 3.5e-5 x 60) = 1.2123 at 353.16 K for PX5373.
const Case CASES[] = {
    {12221, "NORYL PX1860", RHO, 0, -1, 293, 1.08, 0.03},
    {12221, "NORYL PX1860", RHO, 0, -1, 313.16, 1.0751, 0.03},
    {12221, "NORYL PX1860", E, 1, 0, 293.15, 2.45, 0.1},
    {12221, "NORYL PX1860", MTE, 0, 2, 293, 7e-5, 0.1},
    {12222, "NORYL PX2935", RHO, 0, -1, 293, 1.22, 0.06},
    {12222, "NORYL PX2935", FM, 0, -1, 293.15, 5.5, 0.2},
    {12222, "NORYL PX2935", MTE, 0, 0, 293, 2.5e-5, 0.2},
    {12223, "NORYL PX2938", RHO, 0, -1, 293, 1.22, 0.06},
    {12223, "NORYL PX2938", MTE, 0, 0, 293, 3e-5, 0.2},
    {12224, "NORYL PX5373", RHO, 0, -1, 293, 1.22, 0.06},
    {12224, "NORYL PX5373", RHO, 0, -1, 353.16, 1.2123, 0.06},
    {12224, "NORYL PX5373", E, 0, 0, 293.15, 6, 0.2},
    {12224, "NORYL PX5373", MTE, 0, 0, 293, 3.5e-5, 0.2},
    {12224, "NORYL PX5373", DK, 0, 0, 1000, 2.8, 0.08},
    {12224, "NORYL PX5373", DF, 0, 0, 1e6, 0.0015, 0.35},
    {12225, "NORYL PX5534", RHO, 0, -1, 293, 1.27, 0.06},
    {12225, "NORYL PX5534", E, 0, 0, 293.15, 8, 0.1},
    {12225, "NORYL PX5534", MTE, 0, 0, 293, 2.5e-5, 0.15},
};

TEST(PPE_PSsP18_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
}

// Every density and dL/L curve of the class over its range, PX5373's with
// coefficients linear in temperature too.
TEST(PPE_PSsP18_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 4, PPE_PSsTest::expectDensityAndExpansionTrends(18));
}

}  // namespace
