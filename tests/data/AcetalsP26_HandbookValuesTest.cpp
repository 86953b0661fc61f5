// The Hostaform C 9021 grades 10/9005 and AS of zDefineAcetalsP26 against
// well-established handbook values of POM copolymer: room temperature,
// 80 C and the melt, the supplied curves sampled for sign and every curve
// of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.0 GPa, yield 60 to 66 MPa and about 35 MPa at 80 C, 100 to 120e-6
// 1/K, permittivity 3.7 to 4.0 at 1 MHz; its medium-flow melt at 200 C a
// few hundred Pa s at 1,000 1/s; a tensile creep modulus of about 1.3 GPa
// after 1,000 h under 10 MPa at 23 C.
const Case CASES[] = {
    {13469, "Hostaform C 9021 10/9005", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13469, "Hostaform C 9021 10/9005", E, 0, -1, 293.15, 2.8, 0.06},
    {13469, "Hostaform C 9021 10/9005", YS, 0, 0, 296.15, 62, 0.06},
    {13469, "Hostaform C 9021 10/9005", YS, 0, 0, 353.15, 35, 0.1},
    {13469, "Hostaform C 9021 10/9005", MTE, 0, 2, 300, 1.1e-4, 0.1},
    {13469, "Hostaform C 9021 10/9005", DK, 0, 0, 1e6, 3.9, 0.05},
    {13469, "Hostaform C 9021 10/9005", V, 1, 1, 1000, 300, 0.35},
    {13469, "Hostaform C 9021 10/9005", SS, 0, 4, 0.0825, 33, 0.1},
    {13469, "Hostaform C 9021 10/9005", CM, 0, 1, 1000, 1.3, 0.15},
    {13470, "Hostaform C 9021 AS", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13470, "Hostaform C 9021 AS", YS, 0, 0, 293.15, 63, 0.05},
};

}  // namespace

TEST(AcetalsP26_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, AcetalsTest::hostaformLineFamily().expectAgreeingUnsourced(CASES));
}

// The supplied curves: the viscosities at 200 and 220 C, 10/9005's
// stress-strain curves at -40, 40, 60 and 80 C and AS's first segments,
// the creep moduli under 10 to 30 MPa and the isochronous curves after 10
// to 10,000 h.
TEST(AcetalsP26_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::hostaformLineFamily().expectNonNegative({V, SS, CM, IC});
}

// The class's curves: the densities, yield strength, creep moduli and
// strengths and the viscosities fall staying positive, dL/L rises with
// temperature: 3 densities, 4 dL/L, 1 yield strength, 6 creep moduli, 3
// creep strengths and 3 viscosities (the stress-strain and isochronous
// curves rise to a yield; the class test checks them).
TEST(AcetalsP26_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 4 + 1 + 6 + 3 + 3, AcetalsTest::expectClassCurveTrends(26, AcetalsTest::hostaformTrends()));
}
