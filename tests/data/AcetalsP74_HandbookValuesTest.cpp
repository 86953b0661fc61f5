// The Iupital and KEPITAL grades of zDefineAcetalsP74 against
// well-established handbook values of lubricated, elastomer-modified,
// talc-filled and unfilled POM copolymer: room temperature and 80 C, and
// every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP70_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Lubricated POM copolymer (plastics handbooks): 1.39 to 1.41 g/cm3, 2.7
// to 3.0 GPa, yield 55 to 62 MPa, 100 to 120e-6 1/K.  Impact-modified
// (elastomer) grades softer and lighter: 1.3 to 1.36 g/cm3, tensile
// modulus 1.4 to 2.3 GPa, yield 35 to 50 MPa, 120 to 140e-6 1/K.
// Talc-filled (15 to 30 %): 1.5 to 1.65 g/cm3, 4.5 to 7 GPa, expansion
// lowered to 60 to 80e-6 1/K.  Unfilled copolymer: 1.41 g/cm3, yield 60 to
// 66 MPa, flexural modulus 2.3 to 2.6 GPa, 110 to 120e-6 1/K.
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
    {12062, "Iupital TC3015", RHO, 0, -1, 293.15, 1.52, 0.03},
    {12062, "Iupital TC3015", MTE, 0, 2, 330, 7e-5, 0.15},
    {12062, "Iupital TC3015", E, 0, -1, 293.15, 4.8, 0.1},
    {18815, "Iupital TC3030", E, 0, -1, 293.15, 6.5, 0.1},
    {18815, "Iupital TC3030", RHO, 0, -1, 293.15, 1.62, 0.03},
    {13319, "KEPITAL F10-01", YS, 0, 0, 293.15, 63, 0.05},
    {13319, "KEPITAL F10-01", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13319, "KEPITAL F10-01", MTE, 0, 2, 310, 1.15e-4, 0.1},
    {13318, "KEPITAL F10-01 T2", FM, 0, -1, 293.15, 2.4, 0.1},
};

}  // namespace

TEST(AcetalsP74_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, AcetalsTest::iupitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities fall staying positive, dL/L rises: 11
// densities and 31 dL/L.
TEST(AcetalsP74_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(11 + 31, AcetalsTest::expectClassCurveTrends(74, {{RHO, true, true}, {DLL, false, false}}));
}
