// The Hostaform LX grades of zDefineAcetalsP52 against well-established
// handbook values of POM copolymer and its glass-filled grades: room
// temperature and 80 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 to 1.43 g/cm3, 2.6 to 3.1 GPa,
// yield 55 to 66 MPa and about 30 to 40 MPa at 80 C, 90 to 120e-6 1/K.
// With 15 % glass fibre: about 5 to 6 GPa, 1.50 g/cm3, 70 to 80 MPa at
// break, a few % elongation.
const Case CASES[] = {
    {13543, "Hostaform LX90GC15", E, 0, -1, 293.15, 5.5, 0.1},
    {13543, "Hostaform LX90GC15", UTS, 0, 0, 293.15, 75, 0.1},
    {13543, "Hostaform LX90GC15", RHO, 0, -1, 293.15, 1.5, 0.02},
    {13544, "Hostaform LX90Z", E, 0, -1, 293.15, 2.8, 0.05},
    {13544, "Hostaform LX90Z", YS, 0, 0, 296.15, 55, 0.15},
    {13544, "Hostaform LX90Z", YS, 0, 0, 353.15, 32, 0.2},
    {13544, "Hostaform LX90Z", RHO, 0, -1, 293.15, 1.42, 0.02},
    {13546, "Hostaform LX90Z XAP 2", YS, 0, 0, 296.15, 55, 0.1},
    {13547, "Hostaform LX270Z XAP 2", E, 0, -1, 293.15, 3.0, 0.08},
    {13547, "Hostaform LX270Z XAP 2", MTE, 0, 2, 310, 1.05e-4, 0.1},
};

}  // namespace

TEST(AcetalsP52_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities and yield strengths fall staying
// positive and dL/L rises with temperature: 5 densities, 15 dL/L and 3
// yield strengths.
TEST(AcetalsP52_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 15 + 3,
            AcetalsTest::expectClassCurveTrends(52, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
