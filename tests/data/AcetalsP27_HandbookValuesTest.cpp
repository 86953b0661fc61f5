// The lubricated Hostaform C 9021 grades of zDefineAcetalsP27 against
// well-established handbook values of POM copolymer: room temperature and
// 80 C, the supplied curves sampled for sign and every curve of the class
// for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.5 to
// 2.9 GPa, yield 55 to 66 MPa and about 30 to 35 MPa at 80 C, elongation
// at yield 8 to 10 %, 100 to 120e-6 1/K, permittivity 3.7 to 4.0 at 1 MHz;
// a tensile creep modulus of about 0.5 GPa after 10 h under 10 MPa at
// 80 C.  Lubricated grades a little softer.
const Case CASES[] = {
    {13471, "Hostaform C 9021 AW", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13471, "Hostaform C 9021 AW", E, 0, -1, 293.15, 2.7, 0.06},
    {13471, "Hostaform C 9021 AW", YS, 0, 0, 296.15, 58, 0.08},
    {13471, "Hostaform C 9021 AW", YS, 0, 0, 353.15, 32, 0.1},
    {13471, "Hostaform C 9021 AW", EL, 0, 1, 296.15, 9, 0.1},
    {13471, "Hostaform C 9021 AW", MTE, 0, 0, 300, 1.1e-4, 0.1},
    {13471, "Hostaform C 9021 AW", DK, 0, 0, 1e6, 3.8, 0.05},
    {13471, "Hostaform C 9021 AW", SS, 0, 3, 0.0925, 55, 0.06},
    {13471, "Hostaform C 9021 AW", CM, 0, 0, 10, 0.5, 0.1},
    {13472, "Hostaform C 9021 AW XAP 2 LS", FM, 0, -1, 293.15, 2.4, 0.06},
};

}  // namespace

TEST(AcetalsP27_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, AcetalsTest::hostaformLineFamily().expectAgreeingUnsourced(CASES));
}

// The supplied curves: the elongations at yield, the stress-strain curves,
// the creep moduli, the isochronous curves after 0.3 to 100 h and the
// creep strengths.
TEST(AcetalsP27_HandbookValues, SuppliedCurvesArePositive) {
  AcetalsTest::hostaformLineFamily().expectNonNegative({EL, SS, CM, IC, CS});
}

// The class's curves: the densities, yield strengths, creep moduli and
// strengths fall staying positive, dL/L and the elongations at yield rise
// with temperature: 2 densities, 2 dL/L, 2 yield strengths, 2
// elongations, 2 creep moduli and 5 creep strengths (the stress-strain and
// isochronous curves rise to a yield; the class test checks them).
TEST(AcetalsP27_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 2 + 2 + 2 + 2 + 5, AcetalsTest::expectClassCurveTrends(27, {{RHO, true, true},
                                                                            {DLL, false, false},
                                                                            {YS, true, true},
                                                                            {EL, false, true},
                                                                            {CM, true, true},
                                                                            {CS, true, true}}));
}
