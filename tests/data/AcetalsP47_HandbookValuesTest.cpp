// The Hostaform C 27021 grades of zDefineAcetalsP47 against well-established
// handbook values of POM copolymer and of its grade with 30 % glass
// spheres: room temperature, 80 C and the melt, the supplied curves sampled
// for sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP46_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::c27021Grades;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer with 30 % glass spheres (plastics handbooks): 1.59 g/cm3,
// tensile modulus 3.5 to 4 GPa, yield about 40 MPa at 6 % strain, 80e-6
// 1/K, permittivity about 4.5 at 1 MHz.  The unfilled copolymer: 1.41
// g/cm3, tensile modulus 2.6 to 3.0 GPa, yield 62 to 70 MPa at 23 C and
// about 40 MPa at 80 C, flexural modulus 2.5 to 2.8 GPa, 100 to 120e-6 1/K,
// permittivity 3.7 to 4.0 at 1 MHz; its high-flow melt some 200 Pa s at
// 1,000 1/s at 200 C; its tensile stress at -40 C about 100 MPa at the
// yield.
const Case CASES[] = {
    {13519, "Hostaform C 27021 GV3/30", RHO, 0, -1, 293.15, 1.59, 0.01},
    {13519, "Hostaform C 27021 GV3/30", E, 0, -1, 293.15, 3.8, 0.1},
    {13519, "Hostaform C 27021 GV3/30", YS, 0, 0, 293.15, 40, 0.1},
    {13519, "Hostaform C 27021 GV3/30", CTE, 0, 0, 300, 8e-5, 0.15},
    {13519, "Hostaform C 27021 GV3/30", DK, 0, 0, 1e6, 4.5, 0.1},
    {13519, "Hostaform C 27021 GV3/30", SS, 0, 0, 0.05, 37, 0.15},
    {13520, "Hostaform C 27021 LS colored", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13520, "Hostaform C 27021 LS colored", YS, 0, 0, 296.15, 66, 0.1},
    {13520, "Hostaform C 27021 LS colored", YS, 0, 0, 353.15, 40, 0.1},
    {13520, "Hostaform C 27021 LS colored", FM, 0, -1, 293.15, 2.65, 0.06},
    {13520, "Hostaform C 27021 LS colored", RHO, 1, -1, 440, 1.2, 0.05},
    {13520, "Hostaform C 27021 LS colored", V, 1, 1, 1000, 200, 0.35},
    {13521, "Hostaform C 27021 XAP", SS, 0, 0, 0.0624, 100, 0.1},
    {13521, "Hostaform C 27021 XAP", DK, 0, 0, 1e6, 3.9, 0.05},
    {13522, "Hostaform C 27021 XAP 2", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13522, "Hostaform C 27021 XAP 2", E, 0, -1, 293.15, 2.8, 0.06},
    {13522, "Hostaform C 27021 XAP 2", YS, 0, 0, 293.15, 66, 0.1},
    {13522, "Hostaform C 27021 XAP 2", MTE, 0, 2, 300, 1.1e-4, 0.1},
};

}  // namespace

TEST(AcetalsP47_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, c27021Grades().expectAgreeingUnsourced(CASES));
}

// No curve is supplied, every text being the data sheet's own; its
// viscosities and stress-strain curves stay positive.
TEST(AcetalsP47_HandbookValues, SuppliedCurvesArePositive) { c27021Grades().expectNonNegative({V, SS}); }

// The class's curves: the densities, yield strengths and viscosities fall
// staying positive, dL/L and the elongations at yield rise with
// temperature: 4 solid and 2 melt densities, 6 dL/L, 2 yield strengths, 2
// elongations and 9 viscosities (the stress-strain curves rise to a yield
// or fracture; the class test checks them).
TEST(AcetalsP47_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 2 + 6 + 2 + 2 + 9,
            AcetalsTest::expectClassCurveTrends(
                47, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}, {EL, false, true}, {V, true, true}}));
}
