// The Hostaform grades of zDefineAcetalsP38 against well-established
// handbook values of unfilled POM copolymer: room temperature and 55 and
// 80 C, the supplied curves sampled for sign and every curve of the class
// for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP30_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
constexpr int AV = P::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.8 to 2.9 GPa, Poisson's
// ratio about 0.37 and a shear modulus of about 1 GPa, a yield stress of
// about 65 MPa at 23 C and 38 MPa at 80 C, an elongation at break of
// about 30 % and at yield of about 9 % at 23 C, 1.1e-4 1/K, a permittivity
// of about 3.9 at 1 MHz; the melt about 1.2 g/cm3, some 170 Pa s at 200 C
// and 1,000 1/s; the tensile creep modulus at 23 C under 10 MPa about
// 1.5 GPa after 1,000 h.
const Case CASES[] = {
    {13501, "Hostaform C 9021 XAP LS colored", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13501, "Hostaform C 9021 XAP LS colored", E, 0, -1, 293.15, 2.9, 0.05},
    {13501, "Hostaform C 9021 XAP LS colored", YS, 0, 0, 296.15, 63, 0.05},
    {13501, "Hostaform C 9021 XAP LS colored", RHO, 1, -1, 445, 1.2, 0.05},
    {13501, "Hostaform C 9021 XAP LS colored", AV, 1, 1, 1000, 170, 0.3},
    {13501, "Hostaform C 9021 XAP LS colored", CM, 0, 1, 1000, 1.5, 0.15},
    {13502, "Hostaform C 9021 XAP 2", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13502, "Hostaform C 9021 XAP 2", RHO, 0, -1, 328, 1.393, 0.01},
    {13502, "Hostaform C 9021 XAP 2", E, 0, -1, 293.15, 2.8, 0.05},
    {13502, "Hostaform C 9021 XAP 2", NU, 0, -1, 293.15, 0.37, 0.1},
    {13502, "Hostaform C 9021 XAP 2", G, 0, -1, 293.15, 1.0, 0.1},
    {13502, "Hostaform C 9021 XAP 2", YS, 0, 0, 296.15, 65, 0.1},
    {13502, "Hostaform C 9021 XAP 2", YS, 0, 0, 353.15, 38, 0.2},
    {13502, "Hostaform C 9021 XAP 2", EL, 0, 0, 296.15, 30, 0.15},
    {13502, "Hostaform C 9021 XAP 2", EL, 0, 1, 296.15, 9, 0.15},
    {13502, "Hostaform C 9021 XAP 2", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13502, "Hostaform C 9021 XAP 2", DK, 0, 0, 1e6, 3.9, 0.05},
};

}  // namespace

TEST(AcetalsP38_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, AcetalsTest::classFamily(38).expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP38_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::classFamily(38).expectNonNegative({EL, AV, SS, CM, IC, CS});
}

// The class's curves: the densities, yield strengths, viscosities, creep
// moduli and creep strengths fall staying positive, dL/L and the
// elongations rise with temperature and the stress with strain, but
// C 9021 XAP 2's curves to fracture, which fall after their yield: 3
// densities, 6 dL/L, 2 yield strength, 3 elongation, 3 viscosity, 5
// stress-strain, 6 creep-modulus, 5 isochronous and 6 creep-strength
// curves.
TEST(AcetalsP38_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 6 + 2 + 3 + 3 + 5 + 6 + 5 + 6,
            AcetalsTest::expectClassCurveTrends(
                38, AcetalsTest::Hostaform::unfilledSheetTrends(),
                {{13502, SS, 0, 0}, {13502, SS, 0, 1}, {13502, SS, 0, 2}, {13502, SS, 0, 3}}));
}
