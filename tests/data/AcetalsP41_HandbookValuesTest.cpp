// The Hostaform C 13021 XAP grades of zDefineAcetalsP41 against
// well-established handbook values of POM copolymer: room temperature,
// -40, 55 and 80 C and the melt, every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP39_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3 at room temperature and
// about 1.393 at 55 C, tensile modulus 2.6 to 3.0 GPa, yield 62 to 70 MPa
// at 23 C, about 95 MPa at -40 C and 40 MPa at 80 C, flexural modulus 2.5
// to 2.8 GPa, 100 to 120e-6 1/K, permittivity 3.7 to 4.0 at 1 MHz; its
// melt 0.53 cal/(g K) and 1.55e-3 W/(cm K), a melt of melt index 13 some
// 250 Pa s at 1,000 1/s at 200 C; the yield of the 80 C tensile curve
// about 38 MPa.
const Case CASES[] = {
    {13508, "Hostaform C 13021 XAP", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13508, "Hostaform C 13021 XAP", E, 0, -1, 293.15, 2.8, 0.06},
    {13508, "Hostaform C 13021 XAP", CP, 1, -1, 444, 0.53, 0.05},
    {13508, "Hostaform C 13021 XAP", K, 1, -1, 444, 1.55e-3, 0.1},
    {13508, "Hostaform C 13021 XAP", V, 1, 1, 1000, 250, 0.35},
    {13509, "Hostaform C 13021 XAP 2", YS, 0, 0, 233.15, 95, 0.1},
    {13509, "Hostaform C 13021 XAP 2", YS, 0, 0, 296.15, 66, 0.1},
    {13509, "Hostaform C 13021 XAP 2", YS, 0, 0, 353.15, 40, 0.1},
    {13509, "Hostaform C 13021 XAP 2", MTE, 0, 2, 300, 1.15e-4, 0.1},
    {13509, "Hostaform C 13021 XAP 2", SS, 0, 2, 0.1, 38, 0.1},
    {13510, "Hostaform C 13021 XAP 2 LS", RHO, 0, -1, 328, 1.393, 0.01},
    {13510, "Hostaform C 13021 XAP 2 LS", FM, 0, -1, 293.15, 2.65, 0.06},
    {13510, "Hostaform C 13021 XAP 2 LS", DK, 0, 0, 1e6, 3.9, 0.05},
};

}  // namespace

TEST(AcetalsP41_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, AcetalsTest::p39Grades().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities, yield strength and viscosities fall
// staying positive, dL/L and the dissipation factor rise, the stress of
// XAP's curve to yield with the strain: 4 densities, 7 dL/L, 1 yield
// strength, 3 viscosities, 3 dissipation factors and 1 stress-strain curve
// (XAP 2's elongation at yield peaks near 319 K, as the data sheet gives
// it; its curves to fracture fall after their yield, the class test checks
// them).
TEST(AcetalsP41_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 7 + 1 + 3 + 3 + 1,
            AcetalsTest::expectClassCurveTrends(41,
                                                {{RHO, true, true},
                                                 {DLL, false, false},
                                                 {YS, true, true},
                                                 {V, true, true},
                                                 {DF, false, true},
                                                 {SS, false, false}},
                                                {{13509, SS, 0, 0}, {13509, SS, 0, 1}, {13509, SS, 0, 2}}));
}
