// The Hostaform grades of zDefineAcetalsP54 against well-established
// handbook values of POM copolymer: room temperature, 80 C and the melt,
// and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.4 to 2.9 GPa, yield
// 60 to 66 MPa and about 40 MPa at 80 C, 100 to 120e-6 1/K; the melt
// about 1.16 to 1.2 g/cm3, 2.2 J/(g K) (0.53 cal/(g K)), 0.0015 to 0.0016
// W/(cm K).
const Case CASES[] = {
    {13552, "Hostaform M25AE", E, 0, -1, 293.15, 2.5, 0.06},
    {13552, "Hostaform M25AE", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13553, "Hostaform M25IE", YS, 0, 0, 293.15, 62, 0.05},
    {13554, "Hostaform M30RS", RHO, 1, -1, 445, 1.17, 0.04},
    {13554, "Hostaform M30RS", CP, 1, -1, 445, 0.53, 0.05},
    {13554, "Hostaform M30RS", K, 1, -1, 445, 1.55e-3, 0.1},
    {13554, "Hostaform M30RS", MTE, 0, 2, 310, 1.2e-4, 0.1},
    {13555, "Hostaform M90 XAP", YS, 0, 0, 296.15, 63, 0.05},
    {13555, "Hostaform M90 XAP", YS, 0, 0, 353.15, 40, 0.15},
    {13555, "Hostaform M90 XAP", E, 0, -1, 293.15, 2.7, 0.06},
};

}  // namespace

TEST(AcetalsP54_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities and the yield strength fall staying
// positive and dL/L rises with temperature: 4 solid and 1 melt density,
// 12 dL/L and 1 yield strength.
TEST(AcetalsP54_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 12 + 1,
            AcetalsTest::expectClassCurveTrends(54, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
