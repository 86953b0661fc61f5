// NORYL PKN4775 to PVX1201 against well-established handbook values of
// non-reinforced PPE/PS blends: 1.04-1.10 g/cm3 (PVX1201 to 1.11), a
// tensile modulus of 2.2-2.7 GPa (PKN4775's 2.12 a little below), an
// expansion of 55-80e-6 1/K (the PKN4775 grades' 94e-6 from -40 to 40 C,
// near high-impact polystyrene's, above it; PPO534's 50e-6 a little
// below); the densities at the top of each range along the grade's own
// expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP08_Support.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p08Family(); }

// The elevated densities: 1.05 (1 - 3 x 7.56e-5 x 80.16) = 1.0311 at 373.16
// K for PN235 (1.05 / (1 + 6.06e-3)^3 = 1.0311), 1.08 (1 - 3 x 5.0e-5 x
// 10.16) = 1.0784 at 303.16 K for PPO534, 1.10 (1 - 3 x 7.78e-5 x 20.16) =
// 1.0948 at 313.16 K for PVX0901.  The PKN4775 grades' expansion of 94e-6
// 1/K is their sheet's own, a fifth above the handbook's 80e-6.
const Case CASES[] = {
    {12205, "NORYL PKN4775", RHO, 0, -1, 293, 1.06, 0.03},
    {12205, "NORYL PKN4775", E, 0, 0, 293.15, 2.3, 0.1},
    {12205, "NORYL PKN4775", MTE, 0, 2, 293, 8.0e-5, 0.15, Q},
    {12206, "NORYL PKN4775F", RHO, 0, -1, 293, 1.06, 0.03},
    {12206, "NORYL PKN4775F", FM, 1, 0, 293.15, 2.3, 0.1},
    {12207, "NORYL PN235", RHO, 0, -1, 293, 1.06, 0.03},
    {12207, "NORYL PN235", RHO, 0, -1, 373.16, 1.0311, 0.001},
    {12207, "NORYL PN235", MTE, 0, 0, 293, 7.5e-5, 0.15},
    {12208, "NORYL PPO534", RHO, 0, -1, 293, 1.07, 0.03},
    {12208, "NORYL PPO534", RHO, 0, -1, 303.16, 1.0784, 0.001},
    {12208, "NORYL PPO534", FM, 0, -1, 293.15, 2.5, 0.1},
    {12208, "NORYL PPO534", MTE, 0, -1, 293, 5.5e-5, 0.15},
    {12209, "NORYL PVX0901", RHO, 0, -1, 293, 1.08, 0.03},
    {12209, "NORYL PVX0901", RHO, 0, -1, 313.16, 1.0948, 0.001},
    {12209, "NORYL PVX0901", E, 1, 0, 293.15, 2.45, 0.1},
    {12209, "NORYL PVX0901", MTE, 0, 2, 293, 7.5e-5, 0.15},
    {12210, "NORYL PVX1201", RHO, 0, -1, 293, 1.09, 0.03},
    {12210, "NORYL PVX1201", E, 0, 0, 293.15, 2.6, 0.1},
    {12210, "NORYL PVX1201", MTE, 0, 2, 293, 7.0e-5, 0.15},
};

TEST(PPE_PSsP15_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
  grades().expectSourcesOwnOf(CASES);
}

// Every curve of the class over its range: the density falls, staying
// positive, dL/L rises and the coefficients stay positive and constant.
TEST(PPE_PSsP15_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 4 * 9 + 2 * 3, PolymerGradesTest::expectCurveTrends(
                                   PPE_PSsTest::classFamily(15),
                                   {{RHO, true, true}, {DLL, false, false}, {MTE, false, true}, {CTE, false, true}}));
}

}  // namespace
