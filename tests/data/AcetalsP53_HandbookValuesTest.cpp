// The Hostaform grades of zDefineAcetalsP53 against well-established
// handbook values of POM copolymer: room temperature, 80 C and the melt,
// and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.5 to 2.9 GPa, yield
// 60 to 66 MPa, about 40 MPa at 80 C, 100 to 130e-6 1/K, volume
// resistivity about 1e12 to 1e13 ohm-m, permittivity about 3.7 to 4 and
// dissipation factor a few thousandths; the melt about 1.16 g/cm3 and a
// few hundred to a few thousand Pa-s near 200 C.
const Case CASES[] = {
    {13548, "Hostaform M10AE", E, 0, -1, 293.15, 2.8, 0.05},
    {13548, "Hostaform M10AE", YS, 0, 0, 293.15, 64, 0.05},
    {13548, "Hostaform M10AE", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13548, "Hostaform M10AE", RES, 0, 0, 293.15, 1e12, 0.01},
    {13548, "Hostaform M10AE", DK, 0, 0, 1e6, 3.9, 0.05},
    {13548, "Hostaform M10AE", P::APPARENT_VISCOSITY, 1, 1, 100, 1400, 0.5},
    {13549, "Hostaform M15HP", YS, 0, 0, 296.15, 63, 0.05},
    {13549, "Hostaform M15HP", YS, 0, 0, 353.15, 40, 0.15},
    {13549, "Hostaform M15HP", RHO, 1, -1, 450, 1.16, 0.03},
    {13550, "Hostaform M15HP XAP", MTE, 0, 2, 310, 1.15e-4, 0.1},
    {13551, "Hostaform M25-45 XAP", E, 0, -1, 293.15, 2.6, 0.06},
};

}  // namespace

TEST(AcetalsP53_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the solid densities and yield strengths fall staying
// positive, dL/L rises with temperature and the viscosities fall with the
// shear rate: 4 solid densities and 2 melt densities (constant), 10 dL/L, 2
// yield strengths and 3 viscosities.
TEST(AcetalsP53_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 10 + 2 + 3,
            AcetalsTest::expectClassCurveTrends(
                53, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}, {P::APPARENT_VISCOSITY, true, true}}));
}
