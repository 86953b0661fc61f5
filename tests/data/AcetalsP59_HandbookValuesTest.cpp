// The Hostaform grades of zDefineAcetalsP59 against well-established
// handbook values of lubricated and impact modified POM copolymer: room
// temperature and 40 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Lubricated POM copolymer (plastics handbooks): about 1.40 g/cm3, 2.5
// GPa, Poisson's ratio about 0.4, yield about 55 MPa, about 47 MPa at 40
// C, 130 to 140e-6 1/K.  Impact modified grades softer and lighter: 1.3 to
// 2 GPa, 1.26 to 1.34 g/cm3, 33 to 45 MPa, permittivity 3.5 to 4, volume
// resistivity about 1e11 ohm-m.
const Case CASES[] = {
    {13578, "Hostaform MT SlideX 2404", E, 0, -1, 293.15, 2.5, 0.05},
    {13578, "Hostaform MT SlideX 2404", NU, 0, -1, 293.15, 0.4, 0.05},
    {13578, "Hostaform MT SlideX 2404", YS, 0, 0, 296.15, 55, 0.1},
    {13578, "Hostaform MT SlideX 2404", YS, 0, 0, 313.15, 47, 0.1},
    {13578, "Hostaform MT SlideX 2404", RHO, 0, -1, 293.15, 1.40, 0.01},
    {13580, "Hostaform S 9243 XAP 2", E, 0, -1, 293.15, 2.0, 0.08},
    {13580, "Hostaform S 9243 XAP 2", RHO, 0, -1, 293.15, 1.33, 0.02},
    {13580, "Hostaform S 9243 XAP 2", DK, 0, 0, 1e6, 3.8, 0.05},
    {13582, "Hostaform S 9244 XAP 2", YS, 0, 0, 293.15, 35, 0.1},
    {13582, "Hostaform S 9244 XAP 2", RHO, 0, -1, 293.15, 1.27, 0.02},
};

}  // namespace

TEST(AcetalsP59_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities and yield strengths fall staying
// positive and dL/L rises with temperature: 5 densities, 9 dL/L and 2
// yield strengths.
TEST(AcetalsP59_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 9 + 2,
            AcetalsTest::expectClassCurveTrends(59, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
