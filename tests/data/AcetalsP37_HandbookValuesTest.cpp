// The Hostaform grade of zDefineAcetalsP37 against well-established
// handbook values of unfilled POM copolymer: room temperature and 55 and
// 80 C, the supplied curves sampled for sign and every curve of the class
// for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP30_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
constexpr int AV = P::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.9 GPa, a yield stress
// of about 63 MPa at 23 C and 38 MPa at 80 C, an elongation at break of 30
// to 40 % and at yield of 7 to 9 % at 23 C, 1.1e-4 1/K, a permittivity of
// about 3.9 at 1 MHz; the melt about 1.2 g/cm3 and 0.16 W/(m K), some 170
// Pa s at 200 C and 1,000 1/s; the tensile creep modulus at 23 C under
// 10 MPa about 1.5 GPa after 1,000 h and the creep strength to 1 % about
// 12 MPa after 10,000 h.
const Case CASES[] = {
    {13500, "Hostaform C 9021 XAP C", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13500, "Hostaform C 9021 XAP C", RHO, 0, -1, 328, 1.394, 0.01},
    {13500, "Hostaform C 9021 XAP C", E, 0, -1, 293.15, 2.9, 0.05},
    {13500, "Hostaform C 9021 XAP C", YS, 0, 0, 296.15, 63, 0.05},
    {13500, "Hostaform C 9021 XAP C", YS, 0, 0, 353.15, 38, 0.2},
    {13500, "Hostaform C 9021 XAP C", EL, 0, 0, 293.15, 32, 0.1},
    {13500, "Hostaform C 9021 XAP C", EL, 0, 1, 296.15, 8, 0.15},
    {13500, "Hostaform C 9021 XAP C", CTE, 0, 2, 300, 1.1e-4, 0.1},
    {13500, "Hostaform C 9021 XAP C", DK, 0, 0, 1e6, 3.9, 0.05},
    {13500, "Hostaform C 9021 XAP C", RHO, 1, -1, 445, 1.2, 0.05},
    {13500, "Hostaform C 9021 XAP C", K, 1, -1, 445, 1.6e-3, 0.15},
    {13500, "Hostaform C 9021 XAP C", AV, 1, 1, 1000, 170, 0.3},
    {13500, "Hostaform C 9021 XAP C", CM, 0, 1, 1000, 1.5, 0.15},
    {13500, "Hostaform C 9021 XAP C", CS, 1, 0, 10000, 12, 0.15},
};

}  // namespace

TEST(AcetalsP37_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, AcetalsTest::classFamily(37).expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP37_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::classFamily(37).expectNonNegative({AV, SS, CM, IC, CS});
}

// The class's curves: the densities, yield strength, viscosities, creep
// moduli and creep strengths fall staying positive, dL/L and the
// elongation at yield rise with temperature and the stress with strain:
// 2 densities, 3 dL/L, 1 yield strength, 1 elongation, 3 viscosity, 5
// stress-strain, 6 creep-modulus, 5 isochronous and 6 creep-strength
// curves.
TEST(AcetalsP37_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 3 + 1 + 1 + 3 + 5 + 6 + 5 + 6,
            AcetalsTest::expectClassCurveTrends(37, AcetalsTest::Hostaform::unfilledSheetTrends()));
}
