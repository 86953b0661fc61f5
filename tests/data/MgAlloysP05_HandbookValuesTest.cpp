// "AZ61 + CaO additions" and AZ63 against well-established handbook values
// (AZ63A for AZ63; the CaO sheets hold only their tested values, checked by
// the class test), and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// AZ63A: 1.82 g/cm3, mean expansion 26.1e-6/K from 20 to 100 C, thermal
// conductivity 77 W/m-K and resistivity 115 nohm-m (sand cast, F temper).
// T6 sand castings: tensile 275 MPa, yield 130 MPa, 5 % elongation at room
// temperature; about 230 MPa tensile at 150 C.
const Case AGREEING[] = {
    {1686, "AZ63", RHO, 0, -1, 293, 1.82, 0.01}, {1686, "AZ63", MTE, 0, 0, 373, 26.1e-6, 0.03},
    {1686, "AZ63", K, 0, 0, 293, 0.77, 0.05},    {1686, "AZ63", RES, 0, 0, 293, 1.15e-7, 0.07},
    {1686, "AZ63", UTS, 0, 0, 293, 275, 0.05},   {1686, "AZ63", YS, 0, 0, 293, 130, 0.05},
    {1686, "AZ63", EL, 0, 0, 293, 5, 0.10},      {1686, "AZ63", UTS, 0, 0, 423, 230, 0.10},
};

TEST(MgAlloysP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, MgAlloysTest::auditOf(5).expectAgreeing(AGREEING));
}

// dL/L starts from 0 at 293 K and is not sampled for sign.
TEST(MgAlloysP05_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(5).expectNonNegative({MTE, CTE, K, DIF, RHO, UTS, YS, EL, FLOW, RUP, CS, ISO});
}

TEST(MgAlloysP05_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(5); }

}  // namespace
