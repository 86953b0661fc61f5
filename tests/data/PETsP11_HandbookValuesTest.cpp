// Rynite FR945 and FR946 and the printed UltiMaker CPE against
// well-established handbook values of flame retardant filled PET and of
// printed copolyester (PET-G class): room temperature and 120 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 45 % mineral and glass filled flame retardant PET (Rynite FR945): 1.85
// g/cm3, 12.3 GPa, 104 MPa at 1.4 % at break, flexural 11.5 GPa and 165
// MPa; 0.24 W/m-K (its mended conductivity); 1e13 ohm-m; Dk 4.0 and Df
// 0.017 at 1 MHz; at 120 C about 4.2 GPa and 41 MPa.
const Case CASES[] = {
    {2214, "Rynite FR945", RHO, 0, 0, 293, 1.85, 0.02},
    {2214, "Rynite FR945", E, 0, -1, 296, 12.3, 0.1},
    {2214, "Rynite FR945", E, 0, -1, 393, 4.2, 0.25},
    {2214, "Rynite FR945", UTS, 0, -1, 296, 104, 0.1},
    {2214, "Rynite FR945", UTS, 0, -1, 393, 41, 0.25},
    {2214, "Rynite FR945", EL, 0, 0, 296, 1.4, 0.2},
    {2214, "Rynite FR945", FM, 0, -1, 296, 11.5, 0.1},
    {2214, "Rynite FR945", FS, 0, -1, 296, 165, 0.1},
    {2214, "Rynite FR945", K, 0, -1, 293.15, 0.0025, 0.1},
    {2214, "Rynite FR945", RES, 0, -1, 293.15, 1e13, 0.5},
    {2214, "Rynite FR945", DK, 0, 0, 1e6, 4.0, 0.05},
    {2214, "Rynite FR945", DF, 0, 0, 1e6, 0.017, 0.2},
    // 46 % glass fibre flame retardant PET (Rynite FR946): 1.84 g/cm3, 14.5
    // GPa, 103 MPa at 1.2 % at break, flexural 12.3 GPa and 165 MPa; Dk 3.6
    // and Df 0.014 at 1 MHz; at 120 C about 4.3 GPa and 45 MPa.
    {2215, "Rynite FR946", RHO, 0, 0, 293, 1.84, 0.02},
    {2215, "Rynite FR946", E, 0, -1, 296, 14.5, 0.1},
    {2215, "Rynite FR946", E, 0, -1, 393, 4.3, 0.25},
    {2215, "Rynite FR946", UTS, 0, -1, 296, 103, 0.1},
    {2215, "Rynite FR946", UTS, 0, -1, 393, 45, 0.25},
    {2215, "Rynite FR946", EL, 0, 0, 296, 1.2, 0.2},
    {2215, "Rynite FR946", FM, 0, -1, 296, 12.3, 0.1},
    {2215, "Rynite FR946", FS, 0, -1, 296, 165, 0.1},
    {2215, "Rynite FR946", DK, 0, 0, 1e6, 3.6, 0.05},
    {2215, "Rynite FR946", DF, 0, 0, 1e6, 0.014, 0.2},
    // Printed copolyester (PET-G class): 1.27 g/cm3, 1.9 GPa and 40 MPa in
    // the flat orientation, 1.6 GPa flexural, 0.25 W/m-K, 1.1 J/g-K and a
    // mean expansion coefficient of 6-7e-5 1/K below its glass transition.
    {15590, "UltiMaker CPE", RHO, 0, 0, 293, 1.27, 0.02},
    {15590, "UltiMaker CPE", E, 0, 0, 293.15, 1.9, 0.1},
    {15590, "UltiMaker CPE", UTS, 0, 0, 293.15, 40, 0.1},
    {15590, "UltiMaker CPE", FM, 0, 0, 293.15, 1.6, 0.1},
    {15590, "UltiMaker CPE", K, 0, 3, 293.15, 0.0025, 0.1},
    {15590, "UltiMaker CPE", CP, 0, 0, 293.15, 1.1 / 4.184, 0.1},
    {15590, "UltiMaker CPE", MTE, 0, 3, 300, 6.5e-5, 0.15},
};

}  // namespace

TEST(PETsP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(29, grades().expectAgreeingUnsourced(CASES));
}
