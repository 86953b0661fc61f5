// The Hostaform grades of zDefineAcetalsP64 against well-established
// handbook values of UV-stabilized and impact modified POM copolymer: room
// temperature, -40 and 80 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.40 to 1.41 g/cm3, 2.6 to 2.8 GPa,
// yield 58 to 64 MPa, about 95 to 100 MPa at -40 C and 34 to 36 MPa at
// 80 C, 100 to 135e-6 1/K.  Impact modified grades softer and lighter:
// 1.4 to 2 GPa, 1.36 to 1.38 g/cm3, yield 40 to 50 MPa, about 20 MPa at
// 1 % strain at 1.9 GPa.
const Case CASES[] = {
    {13600, "Hostaform SX90Z XAP", E, 0, -1, 293.15, 2.7, 0.05},
    {13600, "Hostaform SX90Z XAP", YS, 0, 0, 293.15, 60, 0.05},
    {13600, "Hostaform SX90Z XAP", RHO, 0, -1, 293.15, 1.41, 0.005},
    {13600, "Hostaform SX90Z XAP", CTE, 0, 2, 300, 1.2e-4, 0.15},
    {13601, "Hostaform SXT90Z-01 XAP", E, 0, -1, 293.15, 1.9, 0.08},
    {13601, "Hostaform SXT90Z-01 XAP", RHO, 0, -1, 293.15, 1.38, 0.01},
    {13601, "Hostaform SXT90Z-01 XAP", SS, 0, 0, 0.01, 20, 0.1},
    {13603, "Hostaform TF-10 XAP", YS, 0, 0, 293.15, 47, 0.08},
    {13604, "Hostaform UV90Z XAP 2", E, 0, -1, 293.15, 2.7, 0.05},
    {13604, "Hostaform UV90Z XAP 2", YS, 0, 0, 296.15, 62, 0.05},
    {13604, "Hostaform UV90Z XAP 2", YS, 0, 0, 233.15, 97, 0.06},
    {13604, "Hostaform UV90Z XAP 2", YS, 0, 0, 353.15, 35, 0.06},
    {13604, "Hostaform UV90Z XAP 2", RHO, 0, -1, 328, 1.385, 0.01},
    {13605, "Hostaform UV140LG XAP", RHO, 0, -1, 293.15, 1.38, 0.01},
};

}  // namespace

TEST(AcetalsP64_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP64_HandbookValues, SuppliedCurvesArePositive) { AcetalsTest::hostaformFamily().expectNonNegative({SS}); }

// The class's curves: the densities and yield strengths fall staying
// positive and dL/L rises with temperature: 2 densities, 6 dL/L and 2
// yield strengths.
TEST(AcetalsP64_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 6 + 2,
            AcetalsTest::expectClassCurveTrends(64, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
