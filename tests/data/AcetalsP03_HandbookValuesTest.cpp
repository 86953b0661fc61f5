// The Celcon grades of zDefineAcetalsP03 against well-established handbook
// values of 25 % glass-fibre, unfilled and silicone-modified POM copolymer:
// room temperature and 55 C, the supplied curves sampled for sign and
// every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 2.9 GPa, yield
// 60 to 65 MPa at about 9 % strain, 100 to 120e-6 1/K; silicone-modified
// grades slightly lighter and softer (1.38 to 1.40 g/cm3, 2.3 to 2.5 GPa).
// 25 % glass-fibre POM: 1.58 to 1.6 g/cm3, 8.5 to 9 GPa, 120 MPa.
const Case CASES[] = {
    {13234, "Celcon GC25TF", RHO, 0, -1, 293.15, 1.59, 0.02}, {13234, "Celcon GC25TF", E, 0, -1, 293.15, 8.8, 0.05},
    {13234, "Celcon GC25TF", UTS, 0, 0, 293.15, 120, 0.1},    {13235, "Celcon LM90Z", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13235, "Celcon LM90Z", RHO, 0, -1, 328, 1.403, 0.01},    {13235, "Celcon LM90Z", E, 0, -1, 293.15, 2.8, 0.08},
    {13235, "Celcon LM90Z", YS, 0, 0, 293.15, 62, 0.08},      {13236, "Celcon LU02", RHO, 0, -1, 293.15, 1.40, 0.02},
    {13236, "Celcon LU02", YS, 0, 0, 293.15, 60, 0.1},        {13237, "Celcon LW25-S2", RHO, 0, -1, 293.15, 1.39, 0.02},
    {13237, "Celcon LW25-S2", E, 0, -1, 293.15, 2.4, 0.08},   {13238, "Celcon LW90", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13238, "Celcon LW90", YS, 0, 0, 293.15, 62, 0.08},       {13238, "Celcon LW90", CTE, 0, 2, 300, 1.1e-4, 0.1},
};

}  // namespace

TEST(AcetalsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP03_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({RHO, MTE, CTE, SS}); }

// The class's curves: the density falls staying positive and dL/L rises
// with temperature: 4 densities and 12 dL/L (the stress-strain curves
// yield; their class test checks them).
TEST(AcetalsP03_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12, AcetalsTest::expectClassCurveTrends(3, {{RHO, true, true}, {DLL, false, false}}));
}
