// The Celcon grades of zDefineAcetalsP11 against well-established handbook
// values of mineral-filled and unfilled POM copolymer: room temperature and
// 55 C, the supplied curves sampled for sign and every curve of the class
// for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// Mineral-filled POM (plastics handbooks): 25 % about 1.57 to 1.6 g/cm3
// and 3.5 to 4 GPa, yield 45 to 50 MPa, 60 to 90e-6 1/K; 10 % about 3.1
// GPa and 57 MPa.  POM copolymer: 1.41 g/cm3, 2.6 to 2.9 GPa, yield 62 to
// 66 MPa, 90 to 120e-6 1/K.
const Case CASES[] = {
    {13261, "Celcon MC90-HM", RHO, 0, -1, 293.15, 1.58, 0.02}, {13261, "Celcon MC90-HM", E, 0, -1, 293.15, 3.6, 0.06},
    {13261, "Celcon MC90-HM", YS, 0, 0, 293.15, 46, 0.06},     {13261, "Celcon MC90-HM", MTE, 0, 0, 300, 6e-5, 0.1},
    {13262, "Celcon MC270", E, 0, -1, 293.15, 3.1, 0.06},      {13262, "Celcon MC270", YS, 0, 0, 293.15, 57, 0.06},
    {13263, "Celcon MC270-HM", RHO, 0, -1, 328, 1.56, 0.02},   {13264, "Celcon MR50B", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13264, "Celcon MR50B", YS, 0, 0, 293.15, 63, 0.05},       {13265, "Celcon MR90B", E, 0, -1, 293.15, 2.8, 0.05},
    {13265, "Celcon MR90B", CTE, 0, 1, 300, 1e-4, 0.1},
};

}  // namespace

TEST(AcetalsP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP11_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({RHO, MTE, CTE, SS}); }

// The class's curves: the density falls staying positive and dL/L rises
// with temperature: 5 densities and 15 dL/L (the stress-strain curves
// yield; the class test checks them).
TEST(AcetalsP11_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 15, AcetalsTest::expectClassCurveTrends(11, {{RHO, true, true}, {DLL, false, false}}));
}
