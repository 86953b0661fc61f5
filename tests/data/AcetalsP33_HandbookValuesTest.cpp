// The Hostaform grades of zDefineAcetalsP33 against well-established
// handbook values of POM copolymer, unfilled and with 5 % chalk: room
// temperature and 80 C, the supplied curves sampled for sign and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP30_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::Hostaform::hostaformGrades;
constexpr int AV = P::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3 (1.42 with carbon black,
// 1.44 with 5 % chalk), 2.9 GPa (3.0 with chalk), a yield stress of about
// 65 MPa at 23 C (60 with chalk) and 35 MPa at 80 C, 1.1e-4 1/K along the
// flow, a permittivity of 3.9 to 4.2 at 1 MHz; the melt about 1.2 g/cm3,
// 2.0 J/(g K) and 0.18 W/(m K), some 170 Pa s at 200 C and 1,000 1/s; the
// tensile creep modulus at 23 C under 10 MPa about 1.5 GPa after 1,000 h.
const Case CASES[] = {
    {13489, "Hostaform C 9021 K", RHO, 0, -1, 293.15, 1.44, 0.01},
    {13489, "Hostaform C 9021 K", RHO, 0, -1, 328, 1.43, 0.01},
    {13489, "Hostaform C 9021 K", E, 0, -1, 293.15, 3.0, 0.1},
    {13489, "Hostaform C 9021 K", YS, 0, 0, 296.15, 60, 0.1},
    {13489, "Hostaform C 9021 K", YS, 0, 0, 353.15, 35, 0.15},
    {13489, "Hostaform C 9021 K", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13489, "Hostaform C 9021 K", RHO, 1, -1, 445, 1.2, 0.05},
    {13489, "Hostaform C 9021 K", CP, 1, -1, 445, 0.48, 0.1},
    {13489, "Hostaform C 9021 K", K, 1, -1, 445, 1.8e-3, 0.15},
    {13489, "Hostaform C 9021 K", DK, 0, 0, 1e6, 4.0, 0.1},
    {13489, "Hostaform C 9021 K", AV, 1, 1, 1000, 170, 0.3},
    {13489, "Hostaform C 9021 K", CM, 0, 1, 1000, 1.5, 0.15},
    {13490, "Hostaform C 9021 LS", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13490, "Hostaform C 9021 LS", E, 0, -1, 293.15, 2.9, 0.05},
    {13490, "Hostaform C 9021 LS", YS, 0, 0, 293.15, 65, 0.05},
    {13490, "Hostaform C 9021 LS", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13490, "Hostaform C 9021 LS", DK, 0, 0, 1e6, 3.9, 0.05},
    {13491, "Hostaform C 9021 LS 10/1570", RHO, 0, -1, 293.15, 1.42, 0.01},
    {13491, "Hostaform C 9021 LS 10/1570", E, 0, -1, 293.15, 2.9, 0.05},
};

}  // namespace

TEST(AcetalsP33_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, hostaformGrades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP33_HandbookValues, SuppliedCurvesArePositive) { hostaformGrades().expectNonNegative({SS, CM, IC, AV}); }

// The class's curves: the densities, yield strength, viscosities, creep
// moduli and creep strengths fall staying positive, dL/L and the
// elongation at yield rise with temperature and the stress with strain,
// but C 9021 LS's to fracture, whose quoted curve tops out at about 23 %
// strain before its end: 4 densities, 3 dL/L, 1 yield strength, 1
// elongation, 3 viscosity, 8 stress-strain, 6 creep-modulus, 5 isochronous
// and 6 creep-strength curves.
TEST(AcetalsP33_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 3 + 1 + 1 + 3 + 8 + 6 + 5 + 6, AcetalsTest::expectClassCurveTrends(33,
                                                                                   {{RHO, true, true},
                                                                                    {DLL, false, false},
                                                                                    {YS, true, true},
                                                                                    {EL, false, true},
                                                                                    {AV, true, true},
                                                                                    {SS, false, false},
                                                                                    {CM, true, true},
                                                                                    {IC, false, false},
                                                                                    {CS, true, true}},
                                                                                   {{13490, SS, 0, 0}}));
}
