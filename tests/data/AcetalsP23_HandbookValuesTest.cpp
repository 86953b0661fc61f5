// Hostaform C 2521 LS and XAP of zDefineAcetalsP23 against well-established
// handbook values of POM copolymer: room temperature, 80 C and the melt,
// the data sheet's own departures, the supplied curves sampled for sign
// and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP22_Support.h"
#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.5 to
// 2.9 GPa, yield 62 to 66 MPa and about 38 MPa at 80 C, elongation at
// yield 8 to 12 %, flexural modulus 2.5 to 2.8 GPa, 100 to 120e-6 1/K,
// permittivity 3.7 to 4.0; the melt of a high-viscosity grade at 200 C a
// few hundred Pa s at 1,000 1/s; a tensile creep modulus of about 1 GPa
// after 1,000 h under 20 MPa at 23 C.  The data sheet of these grades
// gives a yield strength lower than the copolymer's, 55.8 MPa at 23 C and
// 29.6 at 80 C, its stress-strain curve at 23 C ending at the same: the
// source's own.
const Case CASES[] = {
    {13463, "Hostaform C 2521 LS", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13463, "Hostaform C 2521 LS", E, 0, -1, 293.15, 2.7, 0.1},
    {13463, "Hostaform C 2521 LS", FM, 0, -1, 293.15, 2.6, 0.06},
    {13463, "Hostaform C 2521 LS", EL, 0, 1, 353.15, 10, 0.2},
    {13463, "Hostaform C 2521 LS", MTE, 0, 0, 300, 1.1e-4, 0.1},
    {13463, "Hostaform C 2521 LS", DK, 0, 0, 1e6, 3.8, 0.06},
    {13463, "Hostaform C 2521 LS", V, 1, 1, 1000, 450, 0.35},
    {13463, "Hostaform C 2521 LS", CM, 0, 2, 1000, 1.0, 0.1},
    {13465, "Hostaform C 2521 XAP", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13465, "Hostaform C 2521 XAP", CM, 0, 2, 1000, 1.0, 0.1},
    {13463, "Hostaform C 2521 LS", YS, 0, 0, 296.15, 65, 0.06, Q},
    {13463, "Hostaform C 2521 LS", YS, 0, 0, 353.15, 38, 0.1, Q},
    {13463, "Hostaform C 2521 LS", SS, 0, 1, 0.0932, 65, 0.06, Q},
};

}  // namespace

TEST(AcetalsP23_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, AcetalsTest::c2521Family().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP23_HandbookValues, TheDataSheetsOwnDeparturesAreQuoted) {
  AcetalsTest::c2521Family().expectSourcesOwnOf(CASES);
}

// The supplied curves: the viscosities at 200 and 220 C, the stress-strain
// curves at -40, 40, 60 and 80 C, the creep moduli under 15, 20 and 30 MPa
// and the isochronous curves after 10 to 10,000 h.
TEST(AcetalsP23_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::c2521Family().expectNonNegative({V, SS, CM, IC});
}

// The class's curves: the densities, yield strengths, creep moduli and
// strengths and the viscosities fall staying positive, dL/L rises with
// temperature: for each grade 2 densities (solid and melt), 1 dL/L, 1
// yield strength, 5 creep moduli, 4 creep strengths and 3 viscosities.
TEST(AcetalsP23_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 * (2 + 1 + 1 + 5 + 4 + 3), AcetalsTest::expectClassCurveTrends(23, AcetalsTest::hostaformTrends()));
}
