// The unfilled Hostaform grades of zDefineAcetalsP35 against
// well-established handbook values of lubricated POM copolymer: room
// temperature and 55 C, the supplied curves sampled for sign and every
// curve of the class for its trend.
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
// 1,000 h.
const Case CASES[] = {
    {13495, "Hostaform C 9021 SW", RHO, 0, -1, 293.15, 1.42, 0.01},
    {13495, "Hostaform C 9021 SW", RHO, 0, -1, 328, 1.402, 0.01},
    {13495, "Hostaform C 9021 SW", E, 0, -1, 293.15, 2.8, 0.05},
    {13495, "Hostaform C 9021 SW", YS, 0, 0, 296.15, 55, 0.15},
    {13495, "Hostaform C 9021 SW", CTE, 0, 0, 300, 1.15e-4, 0.1},
    {13495, "Hostaform C 9021 SW", DK, 0, 0, 1e6, 4.0, 0.05},
    {13495, "Hostaform C 9021 SW", CM, 0, 1, 1000, 1.3, 0.15},
};

}  // namespace

TEST(AcetalsP35_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, hostaformGrades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP35_HandbookValues, SuppliedCurvesArePositive) { hostaformGrades().expectNonNegative({SS, CM, IC, CS}); }

// The class's curves: the density, yield strength, creep moduli and creep
// strengths fall staying positive, dL/L and the elongation at yield rise
// with temperature and the stress with strain, but C 9021 SW's elongation
// at yield, whose quoted curve peaks near 80 C: 1 density, 1 dL/L, 1
// yield strength, 8 stress-strain, 5 creep-modulus, 5 isochronous and 6
// creep-strength curves.
TEST(AcetalsP35_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 1 + 1 + 8 + 5 + 5 + 6, AcetalsTest::expectClassCurveTrends(35,
                                                                           {{RHO, true, true},
                                                                            {DLL, false, false},
                                                                            {YS, true, true},
                                                                            {EL, false, true},
                                                                            {SS, false, false},
                                                                            {CM, true, true},
                                                                            {IC, false, false},
                                                                            {CS, true, true}},
                                                                           {{13495, EL, 0, 1}}));
}
