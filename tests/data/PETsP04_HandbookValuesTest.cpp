// The first Rynite grades against well-established handbook values of
// glass fibre PET: room temperature and 120 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 30 % glass fibre PET, toughened (Rynite 408): 1.53 g/cm3, 9-9.5 GPa,
// 125-130 MPa at 3-3.5 % at break, flexural 8.5 GPa and 190 MPa; 0.29
// W/m-K; 1e13 ohm-m; Dk 3.3 and Df 0.015 at 1 MHz; a flow-direction mean
// coefficient near 2e-5 1/K; at 120 C, above its glass transition, about a
// third of its modulus and half its strength.
const Case CASES[] = {
    {2199, "Rynite 408", RHO, 0, 0, 293, 1.53, 0.02},
    {2199, "Rynite 408", E, 0, -1, 296, 9.3, 0.1},
    {2199, "Rynite 408", E, 0, -1, 393, 3.0, 0.25},
    {2199, "Rynite 408", UTS, 0, -1, 296, 125, 0.1},
    {2199, "Rynite 408", UTS, 0, -1, 393, 70, 0.25},
    {2199, "Rynite 408", EL, 0, 0, 296, 3.3, 0.2},
    {2199, "Rynite 408", FM, 0, -1, 296, 8.5, 0.1},
    {2199, "Rynite 408", FS, 0, -1, 296, 190, 0.1},
    {2199, "Rynite 408", FS, 0, -1, 393, 80, 0.25},
    {2199, "Rynite 408", K, 0, -1, 293.15, 0.0029, 0.1},
    {2199, "Rynite 408", RES, 0, -1, 293.15, 1e13, 0.5},
    {2199, "Rynite 408", DK, 0, 0, 1e6, 3.3, 0.05},
    {2199, "Rynite 408", DF, 0, 0, 1e6, 0.015, 0.2},
    {2199, "Rynite 408", MTE, 0, 0, 293, 2e-5, 0.2},
    // 15 % glass fibre PET, toughened (Rynite 415HP): 1.41 g/cm3, 4.4 GPa,
    // 85 MPa at 6 % at break, flexural 3.8 GPa and 125 MPa; 0.26 W/m-K; Dk
    // 3.7 and Df 0.022 at 1 MHz; at 120 C about 1.8 GPa.
    {2200, "Rynite 415HP", RHO, 0, 0, 293, 1.41, 0.02},
    {2200, "Rynite 415HP", E, 0, -1, 296, 4.4, 0.1},
    {2200, "Rynite 415HP", E, 0, -1, 393, 1.8, 0.25},
    {2200, "Rynite 415HP", UTS, 0, -1, 296, 85, 0.1},
    {2200, "Rynite 415HP", EL, 0, 0, 296, 6.0, 0.2},
    {2200, "Rynite 415HP", FM, 0, -1, 296, 3.8, 0.1},
    {2200, "Rynite 415HP", FS, 0, -1, 296, 125, 0.1},
    {2200, "Rynite 415HP", K, 0, -1, 293.15, 0.0026, 0.1},
    {2200, "Rynite 415HP", DK, 0, 0, 1e6, 3.7, 0.05},
    {2200, "Rynite 415HP", DF, 0, 0, 1e6, 0.022, 0.2},
    // 20 % glass fibre PET (Rynite 520): 1.48 g/cm3, 7.2 GPa, 115 MPa at
    // 2.3 % at break, flexural 6.5 GPa and 175 MPa; at 120 C about 2.7 GPa
    // and 55 MPa.
    {2201, "Rynite 520", RHO, 0, 0, 293, 1.48, 0.02},
    {2201, "Rynite 520", E, 0, -1, 296, 7.2, 0.1},
    {2201, "Rynite 520", E, 0, -1, 393, 2.7, 0.25},
    {2201, "Rynite 520", UTS, 0, -1, 296, 115, 0.1},
    {2201, "Rynite 520", UTS, 0, -1, 393, 55, 0.25},
    {2201, "Rynite 520", EL, 0, 0, 296, 2.3, 0.2},
    {2201, "Rynite 520", FM, 0, -1, 296, 6.5, 0.1},
    {2201, "Rynite 520", FS, 0, -1, 296, 175, 0.1},
};

}  // namespace

TEST(PETsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(32, grades().expectAgreeingUnsourced(CASES));
}
