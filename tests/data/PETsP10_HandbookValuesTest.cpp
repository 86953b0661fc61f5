// Rynite FR530L, FR543 and FR943 against well-established handbook values
// of flame retardant glass fibre PET: room temperature and 120 C, their
// thermal and electrical values.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 30 % glass fibre flame retardant PET (Rynite FR530L): 1.67 g/cm3, 11-12
// GPa, 0.25 W/m-K, 1e13 ohm-m, Dk 3.6 and Df 0.010 at 1 MHz.
const Case CASES[] = {
    {2211, "Rynite FR530L", RHO, 0, 0, 293, 1.67, 0.02},
    {2211, "Rynite FR530L", E, 0, -1, 293.15, 11.5, 0.1},
    {2211, "Rynite FR530L", K, 0, -1, 293.15, 0.0025, 0.1},
    {2211, "Rynite FR530L", RES, 0, -1, 293.15, 1e13, 0.5},
    {2211, "Rynite FR530L", DK, 0, 0, 1e6, 3.6, 0.05},
    {2211, "Rynite FR530L", DF, 0, 0, 1e6, 0.010, 0.2},
    // 43 % glass fibre flame retardant PET (Rynite FR543): 1.79 g/cm3, 16.5
    // GPa, 170 MPa at 1.8 % at break, flexural 14.5 GPa and 250 MPa; Dk 4.1
    // and Df 0.017 at 1 MHz; at 120 C about 6.5 GPa and 70 MPa.
    {2212, "Rynite FR543", RHO, 0, 0, 293, 1.79, 0.02},
    {2212, "Rynite FR543", E, 0, -1, 296, 16.5, 0.1},
    {2212, "Rynite FR543", E, 0, -1, 393, 6.5, 0.25},
    {2212, "Rynite FR543", UTS, 0, -1, 296, 170, 0.1},
    {2212, "Rynite FR543", UTS, 0, -1, 393, 70, 0.25},
    {2212, "Rynite FR543", EL, 0, 0, 296, 1.8, 0.2},
    {2212, "Rynite FR543", FM, 0, -1, 296, 14.5, 0.1},
    {2212, "Rynite FR543", FS, 0, -1, 296, 250, 0.1},
    {2212, "Rynite FR543", DK, 0, 0, 1e6, 4.1, 0.05},
    {2212, "Rynite FR543", DF, 0, 0, 1e6, 0.017, 0.2},
    // 43 % glass and mica filled flame retardant PET (Rynite FR943): 1.79
    // g/cm3, 12 GPa, 124 MPa at 1.5 % at break, flexural 13 GPa and 186
    // MPa; Dk 4.1 and Df 0.015 at 1 MHz; at 120 C about 5.4 GPa and 53 MPa.
    {2213, "Rynite FR943", RHO, 0, 0, 293, 1.79, 0.02},
    {2213, "Rynite FR943", E, 0, -1, 296, 12.0, 0.1},
    {2213, "Rynite FR943", E, 0, -1, 393, 5.4, 0.25},
    {2213, "Rynite FR943", UTS, 0, -1, 296, 124, 0.1},
    {2213, "Rynite FR943", UTS, 0, -1, 393, 53, 0.25},
    {2213, "Rynite FR943", EL, 0, 0, 296, 1.5, 0.2},
    {2213, "Rynite FR943", FM, 0, -1, 296, 13.0, 0.1},
    {2213, "Rynite FR943", FS, 0, -1, 296, 186, 0.1},
    {2213, "Rynite FR943", DK, 0, 0, 1e6, 4.1, 0.05},
    {2213, "Rynite FR943", DF, 0, 0, 1e6, 0.015, 0.2},
};

}  // namespace

TEST(PETsP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(26, grades().expectAgreeingUnsourced(CASES));
}
