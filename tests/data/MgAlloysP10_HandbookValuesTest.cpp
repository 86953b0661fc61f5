// EK41 against well-established handbook values of EK41A castings, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// EK41A: thermal conductivity near 100 W/m-K; T6 sand castings 180 MPa
// tensile, 120 MPa yield and 3 % elongation at room temperature.
const Case AGREEING[] = {
    {1708, "EK41", K, 0, 1, 293, 1.00, 0.05},
    {1708, "EK41", UTS, 1, 0, 293, 180, 0.05},
    {1708, "EK41", YS, 1, 0, 293, 120, 0.05},
    {1708, "EK41", EL, 1, 0, 293, 3, 0.10},
};

TEST(MgAlloysP10_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(4, MgAlloysTest::auditOf(10).expectAgreeing(AGREEING));
}

TEST(MgAlloysP10_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(10).expectNonNegative({K, UTS, YS, EL, CS, ISO});
}

TEST(MgAlloysP10_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(10); }

}  // namespace
