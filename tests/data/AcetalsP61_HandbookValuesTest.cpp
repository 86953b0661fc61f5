// The impact modified Hostaform grades of zDefineAcetalsP61 against
// well-established handbook values of impact modified POM copolymer: room
// temperature and 80 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Highly impact modified POM copolymer (plastics handbooks): 1.4 to 1.7
// GPa, Poisson's ratio about 0.42, 1.35 to 1.38 g/cm3, yield 40 to 45 MPa
// falling to about 0.55 of it at 80 C, 110 to 130e-6 1/K; at 1 % strain
// at 23 C a stress of about 16 to 18 MPa.
const Case CASES[] = {
    {13588, "Hostaform S 9364", E, 0, -1, 293.15, 1.6, 0.08},
    {13588, "Hostaform S 9364", NU, 0, -1, 293.15, 0.42, 0.05},
    {13588, "Hostaform S 9364", YS, 0, 0, 296.15, 43, 0.08},
    {13588, "Hostaform S 9364", YS, 0, 0, 353.15, 24, 0.12},
    {13588, "Hostaform S 9364", SS, 0, 3, 0.01, 17, 0.1},
    {13588, "Hostaform S 9364", RHO, 0, -1, 293.15, 1.36, 0.01},
    {13588, "Hostaform S 9364", RHO, 0, -1, 328, 1.345, 0.01},
    {13589, "Hostaform S 9364 LPB", YS, 0, 0, 293.15, 43, 0.05},
    {13591, "Hostaform S 9364 WS 10/1570", E, 0, -1, 293.15, 1.5, 0.08},
    {13591, "Hostaform S 9364 WS 10/1570", SS, 0, 0, 0.01, 16, 0.15},
    {13592, "Hostaform S 9364 XAP 2", SS, 0, 0, 0.01, 17, 0.15},
};

}  // namespace

TEST(AcetalsP61_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP61_HandbookValues, SuppliedCurvesArePositive) { AcetalsTest::hostaformFamily().expectNonNegative({SS}); }

// The class's curves: the densities and the yield strength fall staying
// positive and dL/L rises with temperature: 5 densities, 15 dL/L and 1
// yield strength.
TEST(AcetalsP61_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 15 + 1,
            AcetalsTest::expectClassCurveTrends(61, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
