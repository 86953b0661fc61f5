// The Celcon grades of zDefineAcetalsP04 against well-established handbook
// values of PTFE- and silicone-modified and unfilled POM copolymer: room
// temperature, 55 C and the melt, the supplied curves sampled for sign and
// every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 2.9 GPa, yield
// 60 to 70 MPa, 100 to 120e-6 1/K, its melt about 1.16 g/cm3 just above
// the melting point.  Low-PTFE grades as the copolymer; silicone grades
// slightly lighter and softer (1.38 g/cm3, 2.3 to 2.5 GPa, 55 MPa).
const Case CASES[] = {
    {13239, "Celcon LW90-F2", RHO, 0, -1, 293.15, 1.42, 0.02},
    {13239, "Celcon LW90-F2", E, 0, -1, 293.15, 2.7, 0.08},
    {13239, "Celcon LW90-F2", YS, 0, 0, 293.15, 62, 0.08},
    {13241, "Celcon LW90-S2", RHO, 0, -1, 293.15, 1.39, 0.02},
    {13241, "Celcon LW90-S2", E, 0, -1, 293.15, 2.4, 0.08},
    {13241, "Celcon LW90-S2", YS, 0, 0, 293.15, 55, 0.1},
    {13242, "Celcon M15HP", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13242, "Celcon M15HP", RHO, 0, -1, 328, 1.393, 0.01},
    {13242, "Celcon M15HP", RHO, 1, -1, 445, 1.16, 0.03},
    {13242, "Celcon M15HP", E, 0, -1, 293.15, 2.8, 0.08},
    {13242, "Celcon M15HP", YS, 0, 0, 293.15, 66, 0.08},
    {13242, "Celcon M15HP", CTE, 0, 2, 300, 1.1e-4, 0.1},
};

}  // namespace

TEST(AcetalsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP04_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({RHO, MTE, CTE, SS}); }

// The class's curves: the densities fall staying positive and dL/L rises
// with temperature: 5 densities (one of the melt) and 12 dL/L (the
// stress-strain curve yields; its class test checks it).
TEST(AcetalsP04_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 12, AcetalsTest::expectClassCurveTrends(4, {{RHO, true, true}, {DLL, false, false}}));
}
