// Elektron 21 and Elektron 43 (WE43C) against the well-established values of
// the two alloys, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Elektron 21 T6 castings: 145 MPa yield at room temperature.  Elektron 43
// (WE43C) T5 extrusions: 300 MPa tensile, 230 MPa yield, 12 % elongation.
const Case AGREEING[] = {
    {8986, "Elektron 21", YS, 0, 0, 293, 145, 0.05},
    {8987, "Elektron 43 (WE43C)", UTS, 0, 0, 293, 300, 0.05},
    {8987, "Elektron 43 (WE43C)", YS, 0, 0, 293, 230, 0.05},
    {8987, "Elektron 43 (WE43C)", EL, 0, 0, 293, 12, 0.10},
};

TEST(MgAlloysP11_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(4, MgAlloysTest::auditOf(11).expectAgreeing(AGREEING));
}

TEST(MgAlloysP11_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(11).expectNonNegative({UTS, YS, EL, SN});
}

TEST(MgAlloysP11_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(11); }

}  // namespace
