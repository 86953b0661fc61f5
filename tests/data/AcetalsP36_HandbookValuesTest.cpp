// The Hostaform grades of zDefineAcetalsP36 against well-established
// handbook values of POM copolymer, unfilled and PTFE-modified: room
// temperature and 55 and 80 C, the supplied curves sampled for sign and
// every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP30_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
constexpr int AV = P::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.9 GPa, a yield stress
// of about 65 MPa at 23 C and 38 MPa at 80 C (the data sheet's curve runs
// some 10 % above both), an elongation at break of 30 to 40 % at 23 C,
// 1.1e-4 1/K, a permittivity of about 3.9 at 1 MHz; the melt about 1.2
// g/cm3, 2.2 J/(g K) and 0.16 W/(m K), some 170 Pa s at 200 C and 1,000
// 1/s; the tensile creep modulus at 23 C under 10 MPa about 1.5 GPa after
// 1,000 h.  With 5 % PTFE about 1.44 g/cm3 and 2.6 GPa; with more PTFE
// about 1.51 g/cm3, 2.4 GPa, a yield stress of some 50 MPa and a
// permittivity of about 3.6.
const Case CASES[] = {
    {13497, "Hostaform C 9021 TF5", RHO, 0, -1, 293.15, 1.44, 0.01},
    {13497, "Hostaform C 9021 TF5", E, 0, -1, 293.15, 2.6, 0.05},
    {13497, "Hostaform C 9021 TF5", YS, 0, 0, 296.15, 62, 0.2},
    {13498, "Hostaform C 9021 TF XAP 2", RHO, 0, -1, 293.15, 1.51, 0.02},
    {13498, "Hostaform C 9021 TF XAP 2", RHO, 0, -1, 328, 1.492, 0.02},
    {13498, "Hostaform C 9021 TF XAP 2", E, 0, -1, 293.15, 2.4, 0.05},
    {13498, "Hostaform C 9021 TF XAP 2", YS, 0, 0, 293.15, 50, 0.1},
    {13498, "Hostaform C 9021 TF XAP 2", DK, 0, 0, 1e6, 3.6, 0.05},
    {13499, "Hostaform C 9021 XAP", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13499, "Hostaform C 9021 XAP", RHO, 0, -1, 328, 1.394, 0.01},
    {13499, "Hostaform C 9021 XAP", E, 0, -1, 293.15, 2.9, 0.05},
    {13499, "Hostaform C 9021 XAP", YS, 0, 0, 296.15, 65, 0.15},
    {13499, "Hostaform C 9021 XAP", YS, 0, 0, 353.15, 38, 0.15},
    {13499, "Hostaform C 9021 XAP", EL, 0, 0, 296.15, 35, 0.2},
    {13499, "Hostaform C 9021 XAP", CTE, 0, 1, 300, 1.1e-4, 0.1},
    {13499, "Hostaform C 9021 XAP", DK, 0, 0, 1e6, 3.9, 0.05},
    {13499, "Hostaform C 9021 XAP", RHO, 1, -1, 445, 1.2, 0.05},
    {13499, "Hostaform C 9021 XAP", CP, 1, -1, 445, 0.52, 0.1},
    {13499, "Hostaform C 9021 XAP", K, 1, -1, 445, 1.6e-3, 0.15},
    {13499, "Hostaform C 9021 XAP", AV, 1, 1, 1000, 170, 0.3},
    {13499, "Hostaform C 9021 XAP", CM, 0, 1, 1000, 1.5, 0.15},
};

}  // namespace

TEST(AcetalsP36_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, AcetalsTest::classFamily(36).expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP36_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::classFamily(36).expectNonNegative({EL, AV, SS, CM, IC, CS});
}

// The class's curves: the densities, yield strengths, viscosities, creep
// moduli and creep strengths fall staying positive, dL/L and the
// elongations rise with temperature and the isochronous stress with
// strain, but the stress-strain curves to fracture, which fall after
// their yield (the class's test checks them): 3 densities, 4 dL/L, 2 yield
// strength, 3 elongation, 3 viscosity, 6 creep-modulus, 5 isochronous and
// 6 creep-strength curves.
TEST(AcetalsP36_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 4 + 2 + 3 + 3 + 6 + 5 + 6,
            AcetalsTest::expectClassCurveTrends(
                36, AcetalsTest::Hostaform::unfilledSheetTrends(),
                {{13497, SS, 0, 0}, {13499, SS, 0, 0}, {13499, SS, 0, 1}, {13499, SS, 0, 2}}));
}
