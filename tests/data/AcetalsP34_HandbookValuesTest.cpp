// The modified Hostaform grades of zDefineAcetalsP34 against
// well-established handbook values of unfilled POM copolymer: room
// temperature and 80 C, the supplied curves sampled for sign and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP30_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::Hostaform::hostaformGrades;
constexpr int AV = P::APPARENT_VISCOSITY;

// Unfilled POM copolymer (plastics handbooks): 1.41 g/cm3 (1.42 with
// MoS2), 2.6 to 2.9 GPa, Poisson's ratio 0.35 to 0.38, a yield stress of
// 60 to 65 MPa at 23 C and about 35 MPa at 80 C, 1.1e-4 1/K, a
// permittivity of 3.9 to 4.2 at 1 MHz; the melt about 1.2 g/cm3, 2.2
// J/(g K) and 0.16 W/(m K), some 800 Pa s at 180 C and 200 1/s.
const Case CASES[] = {
    {13492, "Hostaform C 9021 M", RHO, 0, -1, 293.15, 1.42, 0.01},
    {13492, "Hostaform C 9021 M", RHO, 0, -1, 328, 1.405, 0.01},
    {13492, "Hostaform C 9021 M", E, 0, -1, 293.15, 2.8, 0.05},
    {13492, "Hostaform C 9021 M", NU, 0, -1, 293.15, 0.36, 0.05},
    {13492, "Hostaform C 9021 M", YS, 0, 0, 293.15, 63, 0.05},
    {13492, "Hostaform C 9021 M", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13492, "Hostaform C 9021 M", DK, 0, 0, 1e6, 4.0, 0.1},
    {13492, "Hostaform C 9021 M", AV, 1, 0, 200, 800, 0.3},
    {13492, "Hostaform C 9021 M", SS, 0, 2, 0.15, 35, 0.1},
    {13493, "Hostaform C 9021 M XAP 2", RHO, 0, -1, 293.15, 1.42, 0.01},
    {13493, "Hostaform C 9021 M XAP 2", E, 0, -1, 293.15, 2.7, 0.05},
    {13494, "Hostaform C 9021 S1", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13494, "Hostaform C 9021 S1", RHO, 0, -1, 328, 1.395, 0.01},
    {13494, "Hostaform C 9021 S1", E, 0, -1, 293.15, 2.7, 0.05},
    {13494, "Hostaform C 9021 S1", YS, 0, 0, 293.15, 60, 0.1},
    {13494, "Hostaform C 9021 S1", RHO, 1, -1, 445, 1.2, 0.05},
    {13494, "Hostaform C 9021 S1", CP, 1, -1, 445, 0.52, 0.1},
    {13494, "Hostaform C 9021 S1", K, 1, -1, 445, 1.6e-3, 0.15},
};

}  // namespace

TEST(AcetalsP34_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, hostaformGrades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP34_HandbookValues, SuppliedCurvesArePositive) { hostaformGrades().expectNonNegative({SS, AV}); }

// The class's curves: the densities and viscosities fall staying
// positive, dL/L and the elongation at break rise with temperature and the
// stress with strain, but the curves to fracture that fall after their
// yield (C 9021 M's at 23 and 80 C, C 9021 S1's): 4 densities, 5 dL/L, 1
// elongation, 6 viscosity and 1 stress-strain curves.
TEST(AcetalsP34_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 5 + 1 + 6 + 1,
            AcetalsTest::expectClassCurveTrends(
                34, {{RHO, true, true}, {DLL, false, false}, {EL, false, true}, {AV, true, true}, {SS, false, false}},
                {{13492, SS, 0, 1}, {13492, SS, 0, 2}, {13494, SS, 0, 0}}));
}
