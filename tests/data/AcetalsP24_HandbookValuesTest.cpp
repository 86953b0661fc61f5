// Hostaform C 2521 XAP 2 of zDefineAcetalsP24 against well-established
// handbook values of POM copolymer: room temperature, 80 C and the melt,
// the supplied curves sampled for sign and every curve of the class for
// its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.5 to
// 2.9 GPa, yield 62 to 66 MPa and about 40 MPa at 80 C, 100 to 120e-6 1/K,
// permittivity 3.7 to 4.0; its melt at 200 C a few hundred Pa s at 1,000
// 1/s; a tensile creep modulus of about 1 GPa after 1,000 h under 20 MPa
// at 23 C.
const Case CASES[] = {
    {13466, "Hostaform C 2521 XAP 2", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13466, "Hostaform C 2521 XAP 2", E, 0, -1, 293.15, 2.7, 0.1},
    {13466, "Hostaform C 2521 XAP 2", YS, 0, 0, 296.15, 65, 0.06},
    {13466, "Hostaform C 2521 XAP 2", YS, 0, 0, 353.15, 40, 0.1},
    {13466, "Hostaform C 2521 XAP 2", MTE, 0, 2, 300, 1.1e-4, 0.1},
    {13466, "Hostaform C 2521 XAP 2", DK, 0, 0, 1e6, 3.8, 0.06},
    {13466, "Hostaform C 2521 XAP 2", V, 1, 1, 1000, 450, 0.35},
    {13466, "Hostaform C 2521 XAP 2", SS, 0, 2, 0.125, 38, 0.1},
    {13466, "Hostaform C 2521 XAP 2", CM, 0, 2, 1000, 1.0, 0.1},
};

}  // namespace

TEST(AcetalsP24_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, AcetalsTest::hostaformLineFamily().expectAgreeingUnsourced(CASES));
}

// The supplied curves: the viscosities at 200 and 220 C, the stress-strain
// curves at -40 and 80 C, the creep moduli under 15 to 30 MPa and the
// isochronous curves after 10 to 10,000 h.
TEST(AcetalsP24_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::hostaformLineFamily().expectNonNegative({V, SS, CM, IC});
}

// The class's curves: the densities, yield strength, creep moduli and
// strengths and the viscosities fall staying positive, dL/L rises with
// temperature: 2 densities, 3 dL/L, 1 yield strength, 5 creep moduli, 4
// creep strengths and 3 viscosities (the stress-strain and isochronous
// curves rise to a yield; the class test checks them).
TEST(AcetalsP24_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 3 + 1 + 5 + 4 + 3, AcetalsTest::expectClassCurveTrends(24, AcetalsTest::hostaformTrends()));
}
