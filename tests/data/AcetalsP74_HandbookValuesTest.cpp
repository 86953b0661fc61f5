// The Iupital grades of zDefineAcetalsP74 against well-established handbook
// values of lubricated and elastomer-modified POM copolymer: room
// temperature and 80 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP70_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Lubricated POM copolymer (plastics handbooks): 1.39 to 1.41 g/cm3, 2.7
// to 3.0 GPa, yield 55 to 62 MPa, 100 to 120e-6 1/K.  Impact-modified
// (elastomer) grades softer and lighter: 1.3 to 1.36 g/cm3, tensile
// modulus 1.4 to 2.3 GPa, yield 35 to 50 MPa, 120 to 140e-6 1/K.
const Case CASES[] = {
    {12059, "Iupital WA-11H", E, 0, -1, 293.15, 2.8, 0.05},
    {12059, "Iupital WA-11H", RHO, 0, -1, 293.15, 1.40, 0.02},
    {12059, "Iupital WA-11H", RHO, 0, -1, 353.15, 1.37, 0.02},
    {18822, "Iupital ST1600", E, 0, -1, 293.15, 1.7, 0.2},
    {18822, "Iupital ST1600", MTE, 0, 1, 330, 1.3e-4, 0.15},
    {18821, "Iupital ST1700", RHO, 0, -1, 293.15, 1.33, 0.03},
    {18820, "Iupital ST1800", YS, 0, -1, 293.15, 45, 0.1},
    {18819, "Iupital ST2000", RHO, 0, -1, 353.15, 1.33, 0.03},
    {18819, "Iupital ST2000", E, 0, -1, 293.15, 2.1, 0.15},
};

}  // namespace

TEST(AcetalsP74_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, AcetalsTest::iupitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities fall staying positive, dL/L rises: 7
// densities and 21 dL/L.
TEST(AcetalsP74_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 21, AcetalsTest::expectClassCurveTrends(74, {{RHO, true, true}, {DLL, false, false}}));
}
