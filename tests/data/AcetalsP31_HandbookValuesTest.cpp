// The Hostaform grades of zDefineAcetalsP31 against well-established
// handbook values of glass-fibre and glass-sphere POM copolymer: room
// temperature and 80 C, the supplied curves sampled for sign and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP30_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::Hostaform::hostaformGrades;
constexpr int AV = P::APPARENT_VISCOSITY;

// Glass-fibre POM copolymer as for zDefineAcetalsP30 (1.58 to 1.61 g/cm3,
// 8.5 to 9.5 GPa, 120 to 135 MPa); with 10 % glass spheres (plastics
// handbooks) about 1.47 g/cm3, 3.1 GPa, a yield stress of some 50 MPa at
// 23 C and 35 MPa at 80 C, 1.0 to 1.1e-4 1/K, a melt of 1.25 g/cm3,
// 1.9 J/(g K) and 0.2 W/(m K), a permittivity of about 4 at 1 MHz and some
// 150 Pa s at 200 C and 1,000 1/s.
const Case CASES[] = {
    {13484, "Hostaform C 9021 GV1/30 3134", RHO, 0, -1, 293.15, 1.595, 0.02},
    {13484, "Hostaform C 9021 GV1/30 3134", E, 0, -1, 293.15, 9.0, 0.1},
    {13484, "Hostaform C 9021 GV1/30 3134", UTS, 0, 0, 353.15, 85, 0.1},
    {13485, "Hostaform C 9021 GV1/30 GT", RHO, 0, -1, 293.15, 1.58, 0.03},
    {13485, "Hostaform C 9021 GV1/30 GT", RHO, 0, -1, 328, 1.575, 0.03},
    {13485, "Hostaform C 9021 GV1/30 GT", E, 0, -1, 293.15, 9.0, 0.1},
    {13485, "Hostaform C 9021 GV1/30 GT", UTS, 0, 0, 293.15, 115, 0.1},
    {13486, "Hostaform C 9021 GV3/10", RHO, 0, -1, 293.15, 1.47, 0.02},
    {13486, "Hostaform C 9021 GV3/10", RHO, 0, -1, 328, 1.455, 0.02},
    {13486, "Hostaform C 9021 GV3/10", E, 0, -1, 293.15, 3.1, 0.1},
    {13486, "Hostaform C 9021 GV3/10", YS, 0, 0, 296.15, 50, 0.15},
    {13486, "Hostaform C 9021 GV3/10", YS, 0, 0, 353.15, 35, 0.15},
    {13486, "Hostaform C 9021 GV3/10", CTE, 0, 0, 300, 1.05e-4, 0.1},
    {13486, "Hostaform C 9021 GV3/10", RHO, 1, -1, 445, 1.25, 0.05},
    {13486, "Hostaform C 9021 GV3/10", CP, 1, -1, 445, 0.45, 0.1},
    {13486, "Hostaform C 9021 GV3/10", K, 1, -1, 445, 2.0e-3, 0.15},
    {13486, "Hostaform C 9021 GV3/10", DK, 0, 0, 1e6, 4.0, 0.05},
    {13486, "Hostaform C 9021 GV3/10", AV, 1, 1, 1000, 150, 0.3},
};

}  // namespace

TEST(AcetalsP31_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, hostaformGrades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP31_HandbookValues, SuppliedCurvesArePositive) { hostaformGrades().expectNonNegative({EL, YS, SS, AV}); }

// The class's curves: the densities, strengths and viscosities fall
// staying positive, dL/L and the elongations rise with temperature and
// the stress with strain: 5 densities, 7 dL/L, 1 tensile and 1 yield
// strength, 2 elongation, 6 viscosity and 20 stress-strain curves.
TEST(AcetalsP31_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 7 + 1 + 1 + 2 + 6 + 20, AcetalsTest::expectClassCurveTrends(31, {{RHO, true, true},
                                                                                 {DLL, false, false},
                                                                                 {UTS, true, true},
                                                                                 {YS, true, true},
                                                                                 {EL, false, true},
                                                                                 {AV, true, true},
                                                                                 {SS, false, false}}));
}
