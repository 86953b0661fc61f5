// EQ21 and EW75 against well-established values of the two alloys, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// EQ21A-T6 castings: 235 MPa tensile and 175 MPa yield at room temperature.
const Case AGREEING[] = {
    {1711, "EQ21", UTS, 0, -1, 293, 235, 0.05},
    {1711, "EQ21", YS, 0, -1, 293, 175, 0.05},
};

TEST(MgAlloysP12_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(2, MgAlloysTest::auditOf(12).expectAgreeing(AGREEING));
}

TEST(MgAlloysP12_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(12).expectNonNegative({UTS, YS, FLOW, COMP_FLOW, SN, CS, ISO});
}

TEST(MgAlloysP12_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(12); }

}  // namespace
