// Rynite 940, SST 35 and FR330 against well-established handbook values of
// filled PET: room temperature and 120 C, their thermal and electrical
// values.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 40 % mica and glass filled PET (Rynite 940): 1.65 g/cm3, 11.5 GPa, 117
// MPa at 1.9 % at break, flexural 11.5 GPa and 200 MPa; 1e13 ohm-m; at 120
// C about 3.5 GPa and 50 MPa.
const Case CASES[] = {
    {2206, "Rynite 940", RHO, 0, 0, 293, 1.65, 0.02},
    {2206, "Rynite 940", E, 0, -1, 296, 11.5, 0.1},
    {2206, "Rynite 940", E, 0, -1, 393, 3.5, 0.25},
    {2206, "Rynite 940", UTS, 0, -1, 296, 117, 0.1},
    {2206, "Rynite 940", UTS, 0, -1, 393, 50, 0.25},
    {2206, "Rynite 940", EL, 0, 0, 296, 1.9, 0.2},
    {2206, "Rynite 940", FM, 0, -1, 296, 11.5, 0.1},
    {2206, "Rynite 940", FS, 0, -1, 296, 200, 0.1},
    {2206, "Rynite 940", RES, 0, -1, 293.15, 1e13, 0.5},
    // 35 % glass fibre PET, super tough (Rynite SST 35): 1.51 g/cm3, 7.6
    // GPa, 103 MPa at 5 % at break, flexural 6.9 GPa and 165 MPa; 0.27
    // W/m-K and 1.1 J/g-K; 1e12 ohm-m; at 120 C about 2.8 GPa and 50 MPa.
    {2207, "Rynite SST 35", RHO, 0, 0, 293, 1.51, 0.02},
    {2207, "Rynite SST 35", E, 0, -1, 296, 7.6, 0.1},
    {2207, "Rynite SST 35", E, 0, -1, 393, 2.8, 0.25},
    {2207, "Rynite SST 35", UTS, 0, -1, 296, 103, 0.1},
    {2207, "Rynite SST 35", UTS, 0, -1, 393, 50, 0.25},
    {2207, "Rynite SST 35", EL, 0, 0, 296, 5.0, 0.2},
    {2207, "Rynite SST 35", FM, 0, -1, 296, 6.9, 0.1},
    {2207, "Rynite SST 35", FS, 0, -1, 296, 165, 0.1},
    {2207, "Rynite SST 35", K, 0, 0, 293, 0.0027, 0.1},
    {2207, "Rynite SST 35", CP, 0, 0, 293, 1.1 / 4.184, 0.1},
    {2207, "Rynite SST 35", RES, 0, -1, 293.15, 1e12, 0.5},
    // 30 % glass fibre PET, flame retardant (Rynite FR330): 1.67 g/cm3, 11
    // GPa, 140 MPa at 2.2 % at break, flexural 10.3 GPa and 200 MPa; 0.25
    // W/m-K; 1e13 ohm-m; Dk 3.3 and Df 0.014 at 1 MHz; at 120 C about 3.6
    // GPa and 70 MPa.
    {2208, "Rynite FR330", RHO, 0, 0, 293, 1.67, 0.02},
    {2208, "Rynite FR330", E, 0, -1, 296, 11.0, 0.1},
    {2208, "Rynite FR330", E, 0, -1, 393, 3.6, 0.25},
    {2208, "Rynite FR330", UTS, 0, -1, 296, 140, 0.1},
    {2208, "Rynite FR330", UTS, 0, -1, 393, 70, 0.25},
    {2208, "Rynite FR330", EL, 0, 0, 296, 2.2, 0.2},
    {2208, "Rynite FR330", FM, 0, -1, 296, 10.3, 0.1},
    {2208, "Rynite FR330", FS, 0, -1, 296, 200, 0.1},
    {2208, "Rynite FR330", K, 0, -1, 293.15, 0.0025, 0.1},
    {2208, "Rynite FR330", DK, 0, 0, 1e6, 3.3, 0.05},
    {2208, "Rynite FR330", DF, 0, 0, 1e6, 0.014, 0.2},
};

}  // namespace

TEST(PETsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(31, grades().expectAgreeingUnsourced(CASES));
}
