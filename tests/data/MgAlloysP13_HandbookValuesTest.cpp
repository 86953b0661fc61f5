// EZ33 against well-established handbook values of EZ33A castings, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// EZ33A: 1.80 g/cm3, mean expansion 26.1e-6/K from 20 to 100 C, thermal
// conductivity near 100 W/m-K (T5), specific heat 1.0 J/g-K, modulus 45 GPa;
// T5 sand castings 160 MPa tensile and 110 MPa yield at room temperature.
const Case AGREEING[] = {
    {1697, "EZ33", RHO, 0, -1, 293, 1.80, 0.01}, {1697, "EZ33", MTE, 0, -1, 373, 26.1e-6, 0.03},
    {1697, "EZ33", K, 0, 0, 293, 1.00, 0.05},    {1697, "EZ33", CP, 0, -1, 293, 1.0 / 4.184, 0.05},
    {1697, "EZ33", E, 0, 0, 293, 45, 0.05},      {1697, "EZ33", UTS, 0, -1, 293, 160, 0.08},
    {1697, "EZ33", YS, 0, -1, 293, 110, 0.08},
};

TEST(MgAlloysP13_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(7, MgAlloysTest::auditOf(13).expectAgreeing(AGREEING));
}

TEST(MgAlloysP13_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(13).expectNonNegative({MTE, CTE, K, DIF, RHO, RES, RUP, CS, ISO});
}

TEST(MgAlloysP13_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(13); }

}  // namespace
