// The Iupital grades of zDefineAcetalsP73 against well-established handbook
// values of POM copolymer and its lubricated grades: room temperature and
// 80 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP70_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3 (about 1.385 at 80 C),
// tensile modulus 2.7 to 3.1 GPa, yield 55 to 70 MPa, flexural modulus
// 2.5 to 3.0 GPa, 100 to 120e-6 1/K, dielectric constant 3.7 to 3.9 and
// dissipation factor below 0.01 at 1 MHz; lubricated and oil-filled
// grades a little softer and lighter (1.38 to 1.41 g/cm3, 2.5 to 2.8 GPa).
const Case CASES[] = {
    {18826, "Iupital MAH25", E, 0, -1, 293.15, 3.0, 0.05},    {18826, "Iupital MAH25", YS, 0, -1, 293.15, 66, 0.08},
    {18827, "Iupital MAL20", RHO, 0, -1, 293.15, 1.41, 0.01}, {18827, "Iupital MAL20", RHO, 0, -1, 353.15, 1.385, 0.01},
    {18824, "Iupital MAS20", DK, 0, 0, 1e6, 3.8, 0.05},       {18825, "Iupital MAS30", MTE, 0, 1, 330, 1.1e-4, 0.1},
    {3326, "Iupital FW-21", E, 0, -1, 293.15, 2.7, 0.08},     {12060, "Iupital FW-24", FM, 0, -1, 293.15, 2.5, 0.08},
    {12057, "Iupital FX-11", RHO, 0, -1, 293.15, 1.39, 0.02}, {12056, "Iupital LO-21A", YS, 0, -1, 293.15, 56, 0.08},
};

}  // namespace

TEST(AcetalsP73_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, AcetalsTest::iupitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities fall staying positive, dL/L and the
// dissipation factors rise: 10 densities, 30 dL/L and 2 dissipation
// factors (FW-21's stress-strain curve necks, its class test checks it).
TEST(AcetalsP73_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(10 + 30 + 2,
            AcetalsTest::expectClassCurveTrends(73, {{RHO, true, true}, {DLL, false, false}, {DF, false, true}}));
}
