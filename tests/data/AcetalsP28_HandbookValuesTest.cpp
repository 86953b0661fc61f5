// Hostaform C 9021 ECO-B, FC and FCT1 of zDefineAcetalsP28 against well-established
// handbook values of POM copolymer: room temperature and 80 C, the
// supplied curves sampled for sign and every curve of the class for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.0 GPa, yield 62 to 70 MPa and about 40 MPa at 80 C, flexural modulus
// 2.5 to 2.8 GPa, permittivity 3.7 to 4.0 at 1 MHz; a tensile creep
// modulus of about 1.3 GPa after 1,000 h under 10 MPa at 23 C.
const Case CASES[] = {
    {13473, "Hostaform C 9021 ECO-B", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13473, "Hostaform C 9021 ECO-B", E, 0, -1, 293.15, 2.8, 0.06},
    {13473, "Hostaform C 9021 ECO-B", YS, 0, 0, 296.15, 66, 0.1},
    {13473, "Hostaform C 9021 ECO-B", YS, 0, 0, 353.15, 40, 0.1},
    {13473, "Hostaform C 9021 ECO-B", FM, 0, -1, 293.15, 2.65, 0.06},
    {13473, "Hostaform C 9021 ECO-B", DK, 0, 0, 1e6, 3.9, 0.05},
    {13473, "Hostaform C 9021 ECO-B", SS, 0, 2, 0.11, 40, 0.1},
    {13473, "Hostaform C 9021 ECO-B", CM, 0, 1, 1000, 1.3, 0.15},
    {13477, "Hostaform C 9021 FC", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13477, "Hostaform C 9021 FC", E, 0, -1, 293.15, 2.8, 0.06},
    {13477, "Hostaform C 9021 FC", YS, 0, 0, 296.15, 66, 0.1},
    {13477, "Hostaform C 9021 FC", YS, 0, 0, 353.15, 40, 0.1},
    {13477, "Hostaform C 9021 FC", FM, 0, -1, 293.15, 2.65, 0.06},
    {13477, "Hostaform C 9021 FC", SS, 0, 1, 0.084, 64, 0.1},
    {13477, "Hostaform C 9021 FC", SS, 0, 2, 0.12, 40, 0.1},
    {13478, "Hostaform C 9021 FCT1", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13478, "Hostaform C 9021 FCT1", E, 0, -1, 293.15, 2.8, 0.06},
    {13478, "Hostaform C 9021 FCT1", YS, 0, 0, 293.15, 64, 0.1},
    {13478, "Hostaform C 9021 FCT1", SS, 0, 0, 0.09, 63, 0.1},
};

}  // namespace

TEST(AcetalsP28_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, AcetalsTest::hostaformLineFamily().expectAgreeingUnsourced(CASES));
}

// The supplied curves: ECO-B's stress-strain curves at -40 and 80 C, the
// creep moduli under 10 to 30 MPa and the isochronous curves after 10, 100
// and 10,000 h; FC's and FCT1's stress-strain curves and FC's melt
// viscosities.
TEST(AcetalsP28_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::hostaformLineFamily().expectNonNegative({V, SS, CM, IC});
}

// The class's curves: the densities, yield strength, creep moduli and
// strengths and the viscosities fall staying positive, dL/L rises with
// temperature: 2 densities, 3 dL/L, 1 yield strength, 6 creep moduli, 3
// creep strengths and 3 viscosities of ECO-B, FC's the same but the creep.
TEST(AcetalsP28_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 3 + 1 + 6 + 3 + 3 + (2 + 3 + 1 + 3),
            AcetalsTest::expectClassCurveTrends(28, AcetalsTest::hostaformTrends()));
}
