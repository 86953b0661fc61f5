// The glass-sphere Hostaform grades of zDefineAcetalsP32 against
// well-established handbook values of glass-sphere POM copolymer: room
// temperature and 80 C, the supplied curves sampled for sign and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP30_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::Hostaform::hostaformGrades;
constexpr int AV = P::APPARENT_VISCOSITY;

// POM copolymer with glass spheres (plastics handbooks): 20 % about
// 1.53 g/cm3 and 3.4 GPa, 30 % about 1.59 g/cm3 and 3.9 GPa; a yield
// stress of some 45 and 41 MPa at 23 C and 25 and 23 MPa at 80 C, 0.9 to
// 1.0e-4 1/K, a permittivity of 4.2 to 4.5 at 1 MHz, the melt of the 30 %
// grade about 1.37 g/cm3, 1.8 J/(g K) and 0.22 W/(m K), and some 300 to
// 400 Pa s at 200 C and 1,000 1/s.
const Case CASES[] = {
    {13487, "Hostaform C 9021 GV3/20", RHO, 0, -1, 293.15, 1.53, 0.02},
    {13487, "Hostaform C 9021 GV3/20", RHO, 0, -1, 328, 1.515, 0.02},
    {13487, "Hostaform C 9021 GV3/20", E, 0, -1, 293.15, 3.4, 0.1},
    {13487, "Hostaform C 9021 GV3/20", YS, 0, 0, 296.15, 45, 0.1},
    {13487, "Hostaform C 9021 GV3/20", YS, 0, 0, 353.15, 25, 0.15},
    {13487, "Hostaform C 9021 GV3/20", CTE, 0, 0, 300, 1.0e-4, 0.1},
    {13487, "Hostaform C 9021 GV3/20", DK, 0, 0, 1e6, 4.2, 0.05},
    {13487, "Hostaform C 9021 GV3/20", AV, 1, 1, 1000, 350, 0.3},
    {13488, "Hostaform C 9021 GV3/30", RHO, 0, -1, 293.15, 1.59, 0.02},
    {13488, "Hostaform C 9021 GV3/30", RHO, 0, -1, 328, 1.575, 0.02},
    {13488, "Hostaform C 9021 GV3/30", E, 0, -1, 293.15, 3.9, 0.1},
    {13488, "Hostaform C 9021 GV3/30", YS, 0, 0, 296.15, 41, 0.1},
    {13488, "Hostaform C 9021 GV3/30", YS, 0, 0, 353.15, 23, 0.15},
    {13488, "Hostaform C 9021 GV3/30", CTE, 0, 1, 300, 9.0e-5, 0.1},
    {13488, "Hostaform C 9021 GV3/30", DK, 0, 0, 1e6, 4.5, 0.05},
    {13488, "Hostaform C 9021 GV3/30", RHO, 1, -1, 445, 1.37, 0.05},
    {13488, "Hostaform C 9021 GV3/30", CP, 1, -1, 445, 0.43, 0.1},
    {13488, "Hostaform C 9021 GV3/30", K, 1, -1, 445, 2.2e-3, 0.15},
    {13488, "Hostaform C 9021 GV3/30", AV, 1, 1, 1000, 385, 0.3},
};

}  // namespace

TEST(AcetalsP32_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, hostaformGrades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP32_HandbookValues, SuppliedCurvesArePositive) { hostaformGrades().expectNonNegative({YS, SS, AV}); }

// The class's curves: the densities, yield strengths and viscosities fall
// staying positive, dL/L and the elongations at yield rise with
// temperature and the stress with strain: 3 densities, 4 dL/L, 2 yield
// strength, 2 elongation, 6 viscosity and 20 stress-strain curves.
TEST(AcetalsP32_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 4 + 2 + 2 + 6 + 20, AcetalsTest::expectClassCurveTrends(32, {{RHO, true, true},
                                                                             {DLL, false, false},
                                                                             {YS, true, true},
                                                                             {EL, false, true},
                                                                             {AV, true, true},
                                                                             {SS, false, false}}));
}
