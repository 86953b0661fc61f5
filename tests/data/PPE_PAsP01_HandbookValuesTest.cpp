// The PPE/polyamide blends of zDefinePPE_PAsP01 against well-established
// handbook values of PPE/PA66 and conductive PPE/PA blends: room
// temperature and 60-80 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest::Handbook;

// PPE/PA66 blends (makers' tables and plastics handbooks): density about
// 1.09-1.10 g/cm3, tensile modulus 2.2-2.5 GPa dry and about 1.5 GPa
// conditioned, yield strength about 60 MPa, CTE about 80-100e-6 1/K in
// the flow direction, permittivity about 3.1-3.3 and dissipation factor
// about 0.01 at 1 MHz; conductive PPE/PA (GTX type): density 1.09-1.12
// g/cm3, modulus 2.0-2.5 GPa, CTE about 80-100e-6 1/K, thermal
// conductivity about 0.002 W/cm-K, specific heat about 1.4 J/g-K.
const Case CASES[] = {
    {3346, "Lemalloy C61HL", RHO, 0, -1, 293, 1.09, 0.02},
    {3346, "Lemalloy C61HL", RHO, 0, -1, 353.15, 1.075, 0.02},
    {3346, "Lemalloy C61HL", E, 0, 0, 293, 2.3, 0.1},
    {3346, "Lemalloy C61HL", E, 0, 1, 293, 1.5, 0.12},
    {3346, "Lemalloy C61HL", YS, 0, 0, 293, 60, 0.12},
    {3346, "Lemalloy C61HL", CTE, 0, 0, 333.15, 90e-6, 0.12},
    {3346, "Lemalloy C61HL", DK, 0, 0, 1e6, 3.2, 0.05},
    {3346, "Lemalloy C61HL", DF, 0, 0, 1e6, 0.01, 0.4},
    {3347, "Lemalloy C82HL", RHO, 0, -1, 293, 1.10, 0.03},
    {3347, "Lemalloy C82HL", E, 0, 0, 293, 2.4, 0.1},
    {3347, "Lemalloy C82HL", DK, 0, 0, 1e6, 3.2, 0.05},
    {12604, "NORYL GTXNX0031", RHO, 0, -1, 293, 1.10, 0.02},
    {12604, "NORYL GTXNX0031", E, 0, 0, 293, 2.2, 0.1},
    {12604, "NORYL GTXNX0031", CTE, 0, 0, 333.15, 100e-6, 0.12},
    {12605, "NORYL GTX674PC", RHO, 0, -1, 293, 1.11, 0.02},
    {12605, "NORYL GTX674PC", E, 0, 0, 293, 2.5, 0.15},
    {12605, "NORYL GTX674PC", MTE, 0, 2, 353.15, 85e-6, 0.2},
    {12606, "NORYL GTX678", RHO, 0, -1, 293, 1.11, 0.02},
    {12606, "NORYL GTX678", RHO, 0, -1, 333.15, 1.10, 0.02},
    {12606, "NORYL GTX678", K, 0, -1, 293, 0.002, 0.1},
    {12606, "NORYL GTX678", CP, 0, -1, 293, 1.4 / 4.184, 0.1},
    {12606, "NORYL GTX678", YS, 0, 0, 293, 58, 0.1},
};

}  // namespace

TEST(PPE_PAsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, grades().expectAgreeingUnsourced(CASES));
}
