// Rynite 530 and 545 against well-established handbook values of glass
// fibre PET: room temperature and 120 C, and the guide's own deviations.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 30 % glass fibre PET (Rynite 530): 1.56 g/cm3, 9 GPa, 158 MPa at 2.7 %
// at break, flexural 9 GPa and 230 MPa; 0.29 W/m-K; 1e13 ohm-m; Dk 3.9 and
// Df 0.017 at 1 MHz; a flow-direction mean coefficient of 1.5e-5 1/K at
// room temperature; at 120 C about a third of its modulus and 45 % of its
// strength.
const Case CASES[] = {
    {2202, "Rynite 530", RHO, 0, 0, 293, 1.56, 0.02},
    {2202, "Rynite 530", E, 0, -1, 296, 9.0, 0.1},
    {2202, "Rynite 530", E, 0, -1, 393, 3.0, 0.25},
    {2202, "Rynite 530", UTS, 0, -1, 296, 158, 0.1},
    {2202, "Rynite 530", UTS, 0, -1, 393, 72, 0.25},
    {2202, "Rynite 530", EL, 0, 0, 296, 2.7, 0.2},
    {2202, "Rynite 530", FM, 0, -1, 296, 9.0, 0.1},
    {2202, "Rynite 530", FS, 0, -1, 296, 230, 0.1},
    {2202, "Rynite 530", FS, 0, -1, 393, 100, 0.25},
    {2202, "Rynite 530", K, 0, -1, 293.15, 0.0029, 0.1},
    {2202, "Rynite 530", RES, 0, -1, 293.15, 1e13, 0.5},
    {2202, "Rynite 530", DK, 0, 0, 1e6, 3.9, 0.05},
    {2202, "Rynite 530", DF, 0, 0, 1e6, 0.017, 0.2},
    {2202, "Rynite 530", MTE, 0, 0, 293, 1.5e-5, 0.2},
    // 45 % glass fibre PET (Rynite 545): 1.69 g/cm3, 15.5 GPa, 186 MPa at
    // 2.1 % at break, flexural 14 GPa and 280 MPa; 0.32 W/m-K; Dk 3.9 at 1
    // MHz; at 120 C about 6.5 GPa and 80 MPa.
    {2203, "Rynite 545", RHO, 0, 0, 293, 1.69, 0.02},
    {2203, "Rynite 545", E, 0, -1, 296, 15.5, 0.1},
    {2203, "Rynite 545", E, 0, -1, 393, 6.5, 0.25},
    {2203, "Rynite 545", UTS, 0, -1, 296, 186, 0.1},
    {2203, "Rynite 545", UTS, 0, -1, 393, 80, 0.25},
    {2203, "Rynite 545", EL, 0, 0, 296, 2.1, 0.2},
    {2203, "Rynite 545", FM, 0, -1, 296, 14.0, 0.1},
    {2203, "Rynite 545", FS, 0, -1, 296, 280, 0.1},
    {2203, "Rynite 545", K, 0, -1, 293.15, 0.0032, 0.1},
    {2203, "Rynite 545", DK, 0, 0, 1e6, 3.9, 0.05},
    // Rynite 530's specific heat at room temperature, 0.200 cal/g-K (0.84
    // J/g-K), interpolated by the guide between 20 and 60 C, lies below the
    // 1.06 J/g-K of 70 % PET at 1.15 and 30 % glass at 0.84: the guide's
    // own, quoted.
    {2202, "Rynite 530", CP, 0, -1, 293.15, 1.06 / 4.184, 0.1, Q},
};

}  // namespace

TEST(PETsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(24, grades().expectAgreeingUnsourced(CASES));
}

TEST(PETsP05_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }
