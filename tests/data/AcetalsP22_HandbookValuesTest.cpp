// The Hostaform C 2521 grades of zDefineAcetalsP22 against well-established
// handbook values of POM copolymer: room temperature, 80 C and the melt,
// the supplied curves sampled for sign and every curve of the class for
// its trend.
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
// yield 8 to 12 %, 100 to 120e-6 1/K, permittivity 3.7 to 4.0; the melt of
// a high-viscosity grade (melt volume rate about 2.5 cm3/10 min) at 200 C
// a few hundred Pa s at 1,000 1/s; its stress about 35 MPa at 10 % strain
// at 80 C and about 95 MPa near the yield at -40 C.  A lubricated grade is
// softer, its yield 40 to 50 MPa.
const Case CASES[] = {
    {13464, "Hostaform C 2521", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13464, "Hostaform C 2521", E, 0, -1, 293.15, 2.7, 0.1},
    {13464, "Hostaform C 2521", YS, 0, 0, 296.15, 65, 0.06},
    {13464, "Hostaform C 2521", YS, 0, 0, 353.15, 38, 0.1},
    {13464, "Hostaform C 2521", EL, 0, 1, 296.15, 10, 0.2},
    {13464, "Hostaform C 2521", MTE, 0, 0, 300, 1.1e-4, 0.1},
    {13464, "Hostaform C 2521", DK, 0, 0, 1e6, 3.8, 0.06},
    {13464, "Hostaform C 2521", V, 1, 1, 1000, 450, 0.35},
    {13464, "Hostaform C 2521", SS, 0, 2, 0.1, 35, 0.1},
    {13464, "Hostaform C 2521", SS, 0, 0, 0.08, 95, 0.1},
    {13461, "Hostaform C 2521 10/1570", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13461, "Hostaform C 2521 10/1570", V, 1, 1, 1000, 450, 0.35},
    {13461, "Hostaform C 2521 10/1570", SS, 0, 1, 0.1, 35, 0.1},
    {13462, "Hostaform C 2521 G", YS, 0, 0, 293.15, 45, 0.12},
};

}  // namespace

TEST(AcetalsP22_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, AcetalsTest::c2521Family().expectAgreeingUnsourced(CASES));
}

// The supplied curves: the viscosities at 200 and 220 C (and 10/1570's at
// 180 C), the stress-strain curves but the base grade's at 23 C and the
// isochronous curves after 10 to 10,000 h.
TEST(AcetalsP22_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::c2521Family().expectNonNegative({V, SS, IC});
}

// The class's curves: the densities, yield strengths, creep strengths and
// viscosities fall staying positive, dL/L rises with temperature: 4
// densities (the base grade's solid and melt density), 3 dL/L, 2 yield
// strengths, 4 creep strengths and 6 viscosities (the stress-strain and
// isochronous curves rise to a yield; the class test checks them).
TEST(AcetalsP22_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 3 + 2 + 4 + 6, AcetalsTest::expectClassCurveTrends(22, AcetalsTest::hostaformTrends()));
}
