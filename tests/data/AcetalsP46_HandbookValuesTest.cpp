// The Hostaform C 27021 grades of zDefineAcetalsP46 against well-established
// handbook values of POM copolymer: room temperature, 80 C and the melt,
// the supplied curves sampled for sign and every curve of the class for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsP46_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.0 GPa, yield 62 to 70 MPa at 23 C and about 40 MPa at 80 C, elongation
// at yield 6 to 9 %, flexural modulus 2.5 to 2.8 GPa, 100 to 120e-6 1/K,
// permittivity 3.7 to 4.0 at 1 MHz; its melt about 1.2 g/cm3, the creep
// modulus at 23 C under 10 MPa about 1.6 GPa after 1,000 h, the tensile
// stress at 5 % strain at 23 C close to the yield; a high-flow
// grade (melt index about 24) some 200 Pa s at 1,000 1/s at 200 C.
// Anti-static grades a little softer.
const Case CASES[] = {
    {13516, "Hostaform C 27021", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13516, "Hostaform C 27021", RHO, 0, -1, 328, 1.395, 0.01},
    {13516, "Hostaform C 27021", E, 0, -1, 293.15, 2.8, 0.06},
    {13516, "Hostaform C 27021", YS, 0, 0, 296.15, 66, 0.1},
    {13516, "Hostaform C 27021", YS, 0, 0, 353.15, 40, 0.1},
    {13516, "Hostaform C 27021", EL, 0, 1, 296.15, 7, 0.15},
    {13516, "Hostaform C 27021", FM, 0, -1, 293.15, 2.65, 0.06},
    {13516, "Hostaform C 27021", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13516, "Hostaform C 27021", DK, 0, 0, 1e6, 3.9, 0.05},
    {13516, "Hostaform C 27021", RHO, 1, -1, 440, 1.2, 0.05},
    {13516, "Hostaform C 27021", CM, 0, 0, 1000, 1.6, 0.2},
    {13516, "Hostaform C 27021", V, 1, 1, 1000, 200, 0.35},
    {13517, "Hostaform C 27021 AS", E, 0, -1, 293.15, 2.6, 0.05},
    {13517, "Hostaform C 27021 AS", YS, 0, 0, 293.15, 62, 0.1},
    {13518, "Hostaform C 27021 ECO-B", YS, 0, 0, 296.15, 66, 0.1},
    {13518, "Hostaform C 27021 ECO-B", SS, 0, 1, 0.05, 65, 0.1},
};

using AcetalsTest::c27021Grades;

}  // namespace

TEST(AcetalsP46_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, c27021Grades().expectAgreeingUnsourced(CASES));
}

// No curve is supplied, every text being the data sheet's own; its
// viscosities, stress-strain curves, creep moduli, isochronous curves and
// creep strengths stay positive.
TEST(AcetalsP46_HandbookValues, SuppliedCurvesArePositive) { c27021Grades().expectNonNegative({V, SS, CM, IC, CS}); }

// The class's curves: the densities, yield strengths, creep moduli and
// strengths and the viscosities fall staying positive, dL/L and the
// elongations rise with temperature: 3 solid and 2 melt densities, 3 dL/L,
// 2 yield strengths, 4 elongations, 6 viscosities, 3 creep moduli and 3
// creep strengths (the stress-strain and isochronous curves rise to a
// yield; the class test checks them).
TEST(AcetalsP46_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 2 + 3 + 2 + 4 + 6 + 3 + 3, AcetalsTest::expectClassCurveTrends(46, {{RHO, true, true},
                                                                                    {DLL, false, false},
                                                                                    {YS, true, true},
                                                                                    {EL, false, true},
                                                                                    {V, true, true},
                                                                                    {CM, true, true},
                                                                                    {CS, true, true}}));
}
