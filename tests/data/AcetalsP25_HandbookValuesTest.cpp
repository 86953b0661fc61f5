// The Hostaform C 9021 grades of zDefineAcetalsP25 against well-established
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

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.0 GPa, Poisson's ratio 0.38 to 0.44, yield 62 to 70 MPa and about 40
// MPa at 80 C, flexural modulus 2.5 to 2.8 GPa, 100 to 120e-6 1/K,
// permittivity 3.7 to 4.0 at 1 MHz; its medium-flow melt at 200 C a few
// hundred Pa s at 1,000 1/s.  Carbon-black UV grades a little denser.
const Case CASES[] = {
    {13467, "Hostaform C 9021", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13467, "Hostaform C 9021", E, 0, -1, 293.15, 2.8, 0.06},
    {13467, "Hostaform C 9021", NU, 0, -1, 293.15, 0.4, 0.06},
    {13467, "Hostaform C 9021", YS, 0, 0, 296.15, 66, 0.1},
    {13467, "Hostaform C 9021", YS, 0, 0, 353.15, 40, 0.1},
    {13467, "Hostaform C 9021", FM, 0, -1, 293.15, 2.65, 0.06},
    {13467, "Hostaform C 9021", MTE, 0, 2, 300, 1.1e-4, 0.1},
    {13467, "Hostaform C 9021", DK, 0, 0, 1e6, 3.9, 0.05},
    {13467, "Hostaform C 9021", V, 1, 1, 1000, 300, 0.35},
    {13467, "Hostaform C 9021", SS, 0, 2, 0.1, 40, 0.1},
    {13468, "Hostaform C 9021 10/1570", RHO, 0, -1, 293.15, 1.42, 0.01},
    {13468, "Hostaform C 9021 10/1570", YS, 0, 0, 293.15, 64, 0.05},
};

}  // namespace

TEST(AcetalsP25_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, AcetalsTest::hostaformLineFamily().expectAgreeingUnsourced(CASES));
}

// The supplied curves: the viscosities at 200 and 220 C, the stress-strain
// curves at -40 and 80 C, the creep moduli under 22 and 25 MPa and the
// isochronous curves.
TEST(AcetalsP25_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::hostaformLineFamily().expectNonNegative({V, SS, CM, IC});
}

// The class's curves: the densities, yield strength, creep moduli and
// strengths and the viscosities fall staying positive, dL/L and the
// elongation at break rise with temperature: 3 densities, 4 dL/L, 1 yield
// strength, 6 creep moduli, 4 creep strengths and 3 viscosities (the
// stress-strain and isochronous curves rise to a yield; the class test
// checks them).
TEST(AcetalsP25_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 4 + 1 + 6 + 4 + 3, AcetalsTest::expectClassCurveTrends(25, AcetalsTest::hostaformTrends()));
}
