// The Hostaform grades of zDefineAcetalsP62 against well-established
// handbook values of impact modified POM copolymer: room temperature, the
// top of the expansion range and the melt, and every curve of the class
// for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Impact modified POM copolymer (plastics handbooks): 1.5 to 2.3 GPa,
// 1.35 to 1.40 g/cm3, yield 40 to 55 MPa, 110 to 130e-6 1/K, volume
// resistivity about 1e11 ohm-m, permittivity 3.8 to 4.5; the melt of a
// copolymer of melt index about 9 near 200 to 400 Pa s at 100 1/s and 180
// to 200 C; at 1 % strain at 23 C a stress of about 17 to 21 MPa.
const Case CASES[] = {
    {13593, "Hostaform S 27063", E, 0, -1, 293.15, 2.2, 0.08},
    {13593, "Hostaform S 27063", RHO, 0, -1, 293.15, 1.39, 0.01},
    {13593, "Hostaform S 27063", RHO, 0, -1, 328, 1.372, 0.01},
    {13593, "Hostaform S 27063", RES, 0, 0, 293.15, 1e11, 0.01},
    {13593, "Hostaform S 27063", DK, 0, 0, 1e6, 4.0, 0.1},
    {13593, "Hostaform S 27063", P::APPARENT_VISCOSITY, 1, 0, 100, 350, 0.25},
    {13593, "Hostaform S 27063", P::APPARENT_VISCOSITY, 1, 2, 100, 300, 0.25},
    {13593, "Hostaform S 27063", SS, 0, 0, 0.01, 20, 0.1},
    {13594, "Hostaform S 27064", YS, 0, 0, 293.15, 44, 0.08},
    {13594, "Hostaform S 27064", RHO, 0, -1, 293.15, 1.37, 0.01},
    {13594, "Hostaform S 27064", SS, 0, 1, 0.01, 16, 0.1},
    {13596, "Hostaform S 27072 WS 10/1570", SS, 0, 0, 0.01, 18, 0.1},
    {13597, "Hostaform S 27072 XAP 2", RHO, 0, -1, 293.15, 1.37, 0.01},
    {13597, "Hostaform S 27072 XAP 2", SS, 0, 0, 0.01, 19, 0.1},
};

}  // namespace

TEST(AcetalsP62_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP62_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::hostaformFamily().expectNonNegative({SS, P::APPARENT_VISCOSITY});
}

// The class's curves: the densities fall staying positive and dL/L rises
// with temperature: 4 densities and 4 dL/L.
TEST(AcetalsP62_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 4, AcetalsTest::expectClassCurveTrends(62, {{RHO, true, true}, {DLL, false, false}}));
}
