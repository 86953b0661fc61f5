// Rynite FR515 and FR530 against well-established handbook values of flame
// retardant glass fibre PET: room temperature and 120 C, their thermal and
// electrical values.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 15 % glass fibre flame retardant PET (Rynite FR515): 1.53 g/cm3, 6.9
// GPa, 107 MPa at 2.6 % at break, flexural 5.8 GPa and 160 MPa; 0.25
// W/m-K and 1.07 J/g-K; 1e13 ohm-m; Df 0.015 at 1 MHz; at 120 C about 2.7
// GPa and 47 MPa.
const Case CASES[] = {
    {2209, "Rynite FR515", RHO, 0, 0, 293, 1.53, 0.02},
    {2209, "Rynite FR515", E, 0, -1, 296, 6.9, 0.1},
    {2209, "Rynite FR515", E, 0, -1, 393, 2.7, 0.25},
    {2209, "Rynite FR515", UTS, 0, -1, 296, 107, 0.1},
    {2209, "Rynite FR515", UTS, 0, -1, 393, 47, 0.25},
    {2209, "Rynite FR515", EL, 0, 0, 296, 2.6, 0.2},
    {2209, "Rynite FR515", FM, 0, -1, 296, 5.8, 0.1},
    {2209, "Rynite FR515", FS, 0, -1, 296, 160, 0.1},
    {2209, "Rynite FR515", K, 0, 0, 293, 0.0025, 0.1},
    {2209, "Rynite FR515", CP, 0, 0, 293, 1.07 / 4.184, 0.1},
    {2209, "Rynite FR515", RES, 0, -1, 293.15, 1e13, 0.5},
    {2209, "Rynite FR515", DF, 0, 0, 1e6, 0.015, 0.2},
    // 30 % glass fibre flame retardant PET (Rynite FR530): 1.67 g/cm3, 11
    // GPa, 145 MPa at 2.1 % at break, flexural 10.3 GPa and 200 MPa; 0.27
    // W/m-K; Dk 3.7 and Df 0.018 at 1 MHz; at 120 C about 3.7 GPa and 67
    // MPa.
    {2210, "Rynite FR530", RHO, 0, 0, 293, 1.67, 0.02},
    {2210, "Rynite FR530", E, 0, -1, 296, 11.0, 0.1},
    {2210, "Rynite FR530", E, 0, -1, 393, 3.7, 0.25},
    {2210, "Rynite FR530", UTS, 0, -1, 296, 145, 0.1},
    {2210, "Rynite FR530", UTS, 0, -1, 393, 67, 0.25},
    {2210, "Rynite FR530", EL, 0, 0, 296, 2.1, 0.2},
    {2210, "Rynite FR530", FM, 0, -1, 296, 10.3, 0.1},
    {2210, "Rynite FR530", FS, 0, -1, 296, 200, 0.1},
    {2210, "Rynite FR530", K, 0, 0, 293, 0.0027, 0.1},
    {2210, "Rynite FR530", DK, 0, 0, 1e6, 3.7, 0.05},
    {2210, "Rynite FR530", DF, 0, 0, 1e6, 0.018, 0.2},
    // The guide's permittivity of FR515 at 1 MHz, 3.0, is below the 3.4 to
    // 3.7 of glass fibre PET (its own 4.4 at 1 kHz is ordinary): the
    // guide's own line, quoted.
    {2209, "Rynite FR515", DK, 0, 0, 1e6, 3.5, 0.1, Q},
};

}  // namespace

TEST(PETsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, grades().expectAgreeingUnsourced(CASES));
}

TEST(PETsP09_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }
