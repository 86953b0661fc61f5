// The unfilled Hostaform grades of zDefineAcetalsP35 against
// well-established handbook values of lubricated and PTFE-modified POM
// copolymer: room temperature, 55 and 80 C, the supplied curves sampled for
// sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP30_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::Hostaform::hostaformGrades;

// Lubricated POM copolymer (plastics handbooks): 1.41 to 1.42 g/cm3, 2.8
// GPa, a yield stress some 10 % below the unfilled copolymer's, about
// 55 MPa at 23 C, 1.1 to 1.2e-4 1/K, a permittivity of about 4 at 1 MHz;
// the tensile creep modulus at 23 C under 10 MPa about 1.3 GPa after
// 1,000 h; with PTFE about 1.51 g/cm3, 2.5 GPa, Poisson's ratio 0.37, a
// yield stress of some 50 MPa at 23 C and 30 at 80 C, a permittivity of
// about 3.6 and a creep modulus under 10 MPa of 1.5 GPa after 100 h.
const Case CASES[] = {
    {13495, "Hostaform C 9021 SW", RHO, 0, -1, 293.15, 1.42, 0.01},
    {13495, "Hostaform C 9021 SW", RHO, 0, -1, 328, 1.402, 0.01},
    {13495, "Hostaform C 9021 SW", E, 0, -1, 293.15, 2.8, 0.05},
    {13495, "Hostaform C 9021 SW", YS, 0, 0, 296.15, 55, 0.15},
    {13495, "Hostaform C 9021 SW", CTE, 0, 0, 300, 1.15e-4, 0.1},
    {13495, "Hostaform C 9021 SW", DK, 0, 0, 1e6, 4.0, 0.05},
    {13495, "Hostaform C 9021 SW", CM, 0, 1, 1000, 1.3, 0.15},
    {13496, "Hostaform C 9021 TF", RHO, 0, -1, 293.15, 1.51, 0.02},
    {13496, "Hostaform C 9021 TF", E, 0, -1, 293.15, 2.5, 0.1},
    {13496, "Hostaform C 9021 TF", NU, 0, -1, 293.15, 0.37, 0.05},
    {13496, "Hostaform C 9021 TF", YS, 0, 0, 296.15, 50, 0.15},
    {13496, "Hostaform C 9021 TF", YS, 0, 0, 353.15, 30, 0.15},
    {13496, "Hostaform C 9021 TF", DK, 0, 0, 1e6, 3.6, 0.05},
    {13496, "Hostaform C 9021 TF", CM, 0, 0, 100, 1.5, 0.15},
};

}  // namespace

TEST(AcetalsP35_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, hostaformGrades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP35_HandbookValues, SuppliedCurvesArePositive) { hostaformGrades().expectNonNegative({SS, CM, IC, CS}); }

// The class's curves: the densities, yield strengths, creep moduli and
// creep strengths fall staying positive, dL/L and the elongation at yield
// rise with temperature and the stress with strain, but the elongations
// at yield as the data sheets give them (C 9021 SW's peaking near 80 C,
// C 9021 TF's falling) and C 9021 TF's curves to fracture, which fall
// after their yield: 2 densities, 2 dL/L, 2 yield strength, 8
// stress-strain, 8 creep-modulus, 14 isochronous and 9 creep-strength
// curves.
TEST(AcetalsP35_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 2 + 2 + 8 + 8 + 14 + 9, AcetalsTest::expectClassCurveTrends(35,
                                                                            {{RHO, true, true},
                                                                             {DLL, false, false},
                                                                             {YS, true, true},
                                                                             {EL, false, true},
                                                                             {SS, false, false},
                                                                             {CM, true, true},
                                                                             {IC, false, false},
                                                                             {CS, true, true}},
                                                                            {{13495, EL, 0, 1},
                                                                             {13496, EL, 0, 1},
                                                                             {13496, SS, 0, 0},
                                                                             {13496, SS, 0, 1},
                                                                             {13496, SS, 0, 2},
                                                                             {13496, SS, 0, 3}}));
}
