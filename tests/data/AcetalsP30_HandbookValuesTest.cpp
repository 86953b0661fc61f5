// The glass-reinforced Hostaform grades of zDefineAcetalsP30 against
// well-established handbook values of glass-fibre POM copolymer: room
// temperature and 55 to 85 C, the supplied curves sampled for sign and
// every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP30_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using AcetalsTest::Hostaform::hostaformGrades;
constexpr int AV = P::APPARENT_VISCOSITY;

// Glass-fibre POM copolymer (plastics handbooks): 20 % glass 1.55 to 1.57
// g/cm3 and about 7 GPa; 25 to 30 % glass 1.58 to 1.61 g/cm3, 8.5 to 9.5
// GPa, 120 to 135 MPa at 23 C and about 85 MPa at 80 C, 2 to 3 %
// elongation, 3 to 4e-5 1/K along the flow and 8 to 9e-5 across it;
// the melt about 1.35 g/cm3, 1.8 J/(g K) and 0.2 W/(m K), a permittivity
// of about 4.2 at 1 MHz and some 180 Pa s at 200 C and 1,000 1/s; the
// tensile creep modulus at 85 C under 20 MPa about 5 GPa after 1,000 h.
const Case CASES[] = {
    {13482, "Hostaform C 9021 GV1/20 XGM", RHO, 0, -1, 293.15, 1.56, 0.02},
    {13482, "Hostaform C 9021 GV1/20 XGM", RHO, 0, -1, 328, 1.555, 0.02},
    {13482, "Hostaform C 9021 GV1/20 XGM", E, 0, -1, 293.15, 7.0, 0.15},
    {13482, "Hostaform C 9021 GV1/20 XGM", CTE, 0, 0, 300, 3.5e-5, 0.2},
    {13483, "Hostaform C 9021 GV1/30", RHO, 0, -1, 293.15, 1.595, 0.02},
    {13483, "Hostaform C 9021 GV1/30", RHO, 0, -1, 328, 1.59, 0.02},
    {13483, "Hostaform C 9021 GV1/30", E, 0, -1, 293.15, 9.0, 0.1},
    {13483, "Hostaform C 9021 GV1/30", UTS, 0, 0, 296.15, 125, 0.1},
    {13483, "Hostaform C 9021 GV1/30", UTS, 0, 0, 353.15, 85, 0.1},
    {13483, "Hostaform C 9021 GV1/30", EL, 0, 0, 296.15, 2.5, 0.3},
    {13483, "Hostaform C 9021 GV1/30", CTE, 0, 0, 300, 3.5e-5, 0.2},
    {13483, "Hostaform C 9021 GV1/30", CTE, 0, 1, 300, 8.5e-5, 0.1},
    {13483, "Hostaform C 9021 GV1/30", RHO, 1, -1, 445, 1.35, 0.05},
    {13483, "Hostaform C 9021 GV1/30", CP, 1, -1, 445, 0.43, 0.1},
    {13483, "Hostaform C 9021 GV1/30", K, 1, -1, 445, 2.0e-3, 0.15},
    {13483, "Hostaform C 9021 GV1/30", DK, 0, 0, 1e6, 4.2, 0.05},
    {13483, "Hostaform C 9021 GV1/30", AV, 1, 1, 1000, 180, 0.3},
    {13483, "Hostaform C 9021 GV1/30", CM, 0, 1, 1000, 5.0, 0.15},
};

}  // namespace

TEST(AcetalsP30_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, hostaformGrades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP30_HandbookValues, SuppliedCurvesArePositive) {
  hostaformGrades().expectNonNegative({EL, SS, CM, IC, AV});
}

// The class's curves: the densities, tensile strength, viscosities, creep
// moduli and creep strength fall staying positive, dL/L and the
// elongation rise with temperature and the stress with strain: 3
// densities, 6 dL/L, 1 strength, 1 elongation, 3 viscosity, 9
// stress-strain, 2 creep-modulus, 10 isochronous and 1 creep-strength
// curves.
TEST(AcetalsP30_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 6 + 1 + 1 + 3 + 9 + 2 + 10 + 1, AcetalsTest::expectClassCurveTrends(30, {{RHO, true, true},
                                                                                         {DLL, false, false},
                                                                                         {UTS, true, true},
                                                                                         {EL, false, true},
                                                                                         {AV, true, true},
                                                                                         {SS, false, false},
                                                                                         {CM, true, true},
                                                                                         {IC, false, false},
                                                                                         {CS, true, true}}));
}
