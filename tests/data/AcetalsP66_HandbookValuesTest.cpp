// The Hostaform grades of zDefineAcetalsP66 against well-established
// handbook values of 25 % glass-fiber reinforced and of highly impact
// modified POM copolymer: room temperature, -40, 80 and 90 C, and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// 25 % glass-fiber reinforced POM copolymer (plastics handbooks): 1.58 to
// 1.59 g/cm3, 8.5 to 9.5 GPa, tensile strength 140 to 160 MPa, about 0.6
// of it at 90 C and 1.35 times it at -40 C, breaking at about 3 %, 25 to
// 40e-6 1/K along the flow.  Highly impact modified POM: 0.9 to 1.4 GPa,
// 1.30 to 1.34 g/cm3, yield 30 to 38 MPa, 100 to 130e-6 1/K.
const Case CASES[] = {
    {13610, "Hostaform XGC25 XAP", E, 0, -1, 293.15, 9.0, 0.06},
    {13610, "Hostaform XGC25 XAP", UTS, 0, 0, 296.15, 150, 0.08},
    {13610, "Hostaform XGC25 XAP", UTS, 0, 0, 363.15, 92, 0.1},
    {13610, "Hostaform XGC25 XAP", UTS, 0, 0, 233.15, 205, 0.1},
    {13610, "Hostaform XGC25 XAP", RHO, 0, -1, 293.15, 1.585, 0.01},
    {13610, "Hostaform XGC25 XAP", CTE, 0, 0, 300, 3.2e-5, 0.15},
    {13612, "Hostaform XGC25 EF XAP 2", RHO, 0, -1, 293.15, 1.585, 0.01},
    {13612, "Hostaform XGC25 EF XAP 2", UTS, 0, 0, 296.15, 150, 0.08},
    {13613, "Hostaform XT 20", E, 0, -1, 293.15, 1.2, 0.1},
    {13613, "Hostaform XT 20", YS, 0, 0, 296.15, 35, 0.08},
    {13613, "Hostaform XT 20", RHO, 0, -1, 293.15, 1.32, 0.01},
    {13614, "Hostaform XT 90", E, 0, -1, 293.15, 1.0, 0.1},
    {13614, "Hostaform XT 90", RHO, 0, -1, 328, 1.30, 0.015},
};

}  // namespace

TEST(AcetalsP66_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP66_HandbookValues, SuppliedCurvesArePositive) { AcetalsTest::hostaformFamily().expectNonNegative({SS}); }

// The class's curves: the densities and the yield and tensile strengths
// fall staying positive and dL/L rises with temperature: 4 densities, 12
// dL/L, 1 yield strength and 3 tensile strengths.
TEST(AcetalsP66_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12 + 1 + 3, AcetalsTest::expectClassCurveTrends(
                                66, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}, {UTS, true, true}}));
}
