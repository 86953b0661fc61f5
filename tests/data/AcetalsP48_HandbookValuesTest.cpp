// The Hostaform grades of zDefineAcetalsP48 against well-established
// handbook values of POM copolymer and of its high-flow grades: room
// temperature, 80 C and the melt, the curves sampled for sign and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP46_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::c27021Grades;

constexpr int V = DefinePropNames::APPARENT_VISCOSITY;

// POM copolymer (plastics handbooks): 1.41 g/cm3, tensile modulus 2.6 to
// 3.0 GPa, yield 62 to 70 MPa at 23 C and about 35 to 40 MPa at 80 C,
// elongation at yield 6 to 9 %, flexural modulus 2.5 to 2.9 GPa, 100 to
// 120e-6 1/K, permittivity 3.7 to 4.0 at 1 MHz, its melt about 1.2
// g/cm3; the stiffer high-flow grades (melt index about 50) some 120 Pa s
// at 1,000 1/s at 200 C, their tensile stress at -40 C about 90 MPa at the
// yield.
const Case CASES[] = {
    {13523, "Hostaform C 27021 XAP 2 LS", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13523, "Hostaform C 27021 XAP 2 LS", E, 0, -1, 293.15, 2.8, 0.06},
    {13523, "Hostaform C 27021 XAP 2 LS", YS, 0, 0, 293.15, 66, 0.1},
    {13524, "Hostaform C 27021 XAP C", YS, 0, 0, 296.15, 66, 0.1},
    {13524, "Hostaform C 27021 XAP C", YS, 0, 0, 353.15, 40, 0.1},
    {13524, "Hostaform C 27021 XAP C", RHO, 1, -1, 440, 1.2, 0.05},
    {13525, "Hostaform C 36021", E, 0, -1, 293.15, 2.8, 0.06},
    {13525, "Hostaform C 36021", YS, 0, 0, 293.15, 66, 0.1},
    {13525, "Hostaform C 36021", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13526, "Hostaform C 52021", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13526, "Hostaform C 52021", E, 0, -1, 293.15, 3.0, 0.06},
    {13526, "Hostaform C 52021", YS, 0, 0, 296.15, 63, 0.1},
    {13526, "Hostaform C 52021", YS, 0, 0, 353.15, 35, 0.15},
    {13526, "Hostaform C 52021", EL, 0, 1, 296.15, 7, 0.2},
    {13526, "Hostaform C 52021", FM, 0, -1, 293.15, 2.8, 0.06},
    {13526, "Hostaform C 52021", DK, 0, 0, 1e6, 3.9, 0.05},
    {13526, "Hostaform C 52021", V, 1, 1, 1000, 120, 0.35},
    {13526, "Hostaform C 52021", SS, 0, 0, 0.0507, 90, 0.1},
};

}  // namespace

TEST(AcetalsP48_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, c27021Grades().expectAgreeingUnsourced(CASES));
}

// No curve is supplied, every text being the data sheet's own; its
// viscosities and stress-strain curves stay positive.
TEST(AcetalsP48_HandbookValues, SuppliedCurvesArePositive) { c27021Grades().expectNonNegative({V, SS}); }

// The class's curves: the densities, yield strengths and viscosities fall
// staying positive, dL/L and the elongations at yield rise with
// temperature: 4 solid and 2 melt densities, 6 dL/L, 2 yield strengths, 2
// elongations and 6 viscosities (the stress-strain curves rise to a yield
// or fracture; the class test checks them).
TEST(AcetalsP48_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 2 + 6 + 2 + 2 + 6,
            AcetalsTest::expectClassCurveTrends(
                48, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}, {EL, false, true}, {V, true, true}}));
}
