// The Celcon M90 variants of zDefineAcetalsP08 against well-established
// handbook values of POM copolymer: room temperature and 55 C, the
// supplied curves sampled for sign and every curve of the class for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.5 to 2.9 GPa, yield
// 60 to 66 MPa at about 9 % strain, Poisson's ratio 0.35 to 0.41, 100 to
// 120e-6 1/K.  Low-wear modified grades lighter and softer (1.36 to 1.39
// g/cm3, 2.4 GPa, 55 MPa).
const Case CASES[] = {
    {13248, "Celcon M90-45H", RHO, 0, -1, 293.15, 1.41, 0.01}, {13248, "Celcon M90-45H", E, 0, -1, 293.15, 2.8, 0.05},
    {13248, "Celcon M90-45H", YS, 0, 0, 293.15, 63, 0.05},     {13249, "Celcon M90-45XAP", YS, 0, 0, 293.15, 63, 0.05},
    {13249, "Celcon M90-45XAP", RHO, 0, -1, 328, 1.393, 0.01}, {13250, "Celcon M90AW", RHO, 0, -1, 293.15, 1.37, 0.02},
    {13250, "Celcon M90AW", E, 0, -1, 293.15, 2.45, 0.06},     {13251, "Celcon M90LF", E, 0, -1, 293.15, 2.8, 0.05},
    {13251, "Celcon M90LF", EL, 0, 0, 293.15, 9, 0.1},         {13251, "Celcon M90LF", CTE, 0, 0, 300, 1.15e-4, 0.06},
    {13252, "Celcon M90SW", RHO, 0, -1, 293.15, 1.41, 0.01},   {13252, "Celcon M90SW", NU, 0, -1, 293.15, 0.39, 0.06},
};

}  // namespace

TEST(AcetalsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP08_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({RHO, MTE, CTE, SS}); }

// The class's curves: the density falls staying positive and dL/L rises
// with temperature: 5 densities and 15 dL/L (the stress-strain curves
// yield; the class test checks them).
TEST(AcetalsP08_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 15, AcetalsTest::expectClassCurveTrends(8, {{RHO, true, true}, {DLL, false, false}}));
}
