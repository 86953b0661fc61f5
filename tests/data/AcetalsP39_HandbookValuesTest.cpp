// The unfilled Hostaform grades of zDefineAcetalsP39 against
// well-established handbook values of POM copolymer: room temperature,
// 55 and 80 C and the melt, every curve of the class sampled for sign and
// for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP39_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3 at room temperature and
// about 1.395 at 55 C, tensile modulus 2.6 to 3.0 GPa, yield 62 to 70 MPa
// and about 40 MPa at 80 C, flexural modulus 2.5 to 2.8 GPa, 100 to
// 120e-6 1/K, permittivity 3.7 to 4.0 at 1 MHz; its melt about 1.17
// g/cm3, 0.53 cal/(g K) and 1.55e-3 W/(cm K), a melt of melt index 13
// some 250 Pa s at 1,000 1/s at 200 C; the yield of the 80 C tensile curve
// about 40 MPa.
const Case CASES[] = {
    {13503, "Hostaform C 9021 XAP 2 ECO-B", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13503, "Hostaform C 9021 XAP 2 ECO-B", E, 0, -1, 293.15, 2.8, 0.06},
    {13503, "Hostaform C 9021 XAP 2 ECO-B", YS, 0, 0, 293.15, 66, 0.1},
    {13503, "Hostaform C 9021 XAP 2 ECO-B", CTE, 0, 2, 300, 1.15e-4, 0.1},
    {13503, "Hostaform C 9021 XAP 2 ECO-B", DK, 0, 0, 1e6, 3.9, 0.05},
    {13505, "Hostaform C 9021 XLE", FM, 0, -1, 293.15, 2.65, 0.06},
    {13505, "Hostaform C 9021 XLE", RHO, 0, -1, 328, 1.393, 0.01},
    {13475, "Hostaform C 13021", RHO, 0, -1, 328, 1.394, 0.01},
    {13475, "Hostaform C 13021", YS, 0, 0, 296.15, 66, 0.1},
    {13475, "Hostaform C 13021", YS, 0, 0, 353.15, 40, 0.1},
    {13475, "Hostaform C 13021", RHO, 1, -1, 444, 1.17, 0.05},
    {13475, "Hostaform C 13021", CP, 1, -1, 444, 0.53, 0.05},
    {13475, "Hostaform C 13021", K, 1, -1, 444, 1.55e-3, 0.1},
    {13475, "Hostaform C 13021", V, 1, 1, 1000, 250, 0.35},
    {13475, "Hostaform C 13021", SS, 0, 2, 0.1, 40, 0.1},
};

}  // namespace

TEST(AcetalsP39_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, AcetalsTest::p39Grades().expectAgreeingUnsourced(CASES));
}

// Every text of the class is the data sheet's own; every curve of the
// line stays above zero over its range (dL/L above 293 K, the stress
// above zero strain).
TEST(AcetalsP39_HandbookValues, CurvesArePositive) { EXPECT_GT(AcetalsTest::expectP39CurvesPositive(), 0); }

// The class's curves: the densities, yield strength and viscosities fall
// staying positive, dL/L, the elongation at break and the dissipation
// factor rise: 5 densities, 10 dL/L, 1 yield strength, 1 elongation, 3
// viscosities and 3 dissipation factors (C 13021's elongation at yield
// peaks at 296 K, as the data sheet gives it; the stress-strain curves
// fall after their yield, the class test checks them).
TEST(AcetalsP39_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 10 + 1 + 1 + 3 + 3, AcetalsTest::expectClassCurveTrends(39,
                                                                        {{RHO, true, true},
                                                                         {DLL, false, false},
                                                                         {YS, true, true},
                                                                         {EL, false, true},
                                                                         {V, true, true},
                                                                         {DF, false, true}},
                                                                        {{13475, EL, 0, 1}}));
}
