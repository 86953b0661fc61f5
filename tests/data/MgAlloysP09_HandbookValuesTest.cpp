// BA53 and EK30 against well-established handbook values (EK30A for EK30;
// BA53 holds only its tested values, checked by the class test), and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// EK30A: 1.79 g/cm3, expansion 26.6e-6/K near room temperature, thermal
// conductivity near 100 W/m-K (T6); T6 sand castings 160 MPa tensile and
// 105 MPa yield at room temperature.
const Case AGREEING[] = {
    {1707, "EK30", RHO, 0, -1, 293, 1.79, 0.01}, {1707, "EK30", CTE, 0, -1, 293, 26.6e-6, 0.03},
    {1707, "EK30", K, 0, 0, 293, 1.00, 0.05},    {1707, "EK30", UTS, 0, 0, 293, 160, 0.05},
    {1707, "EK30", YS, 0, 0, 293, 105, 0.05},
};

TEST(MgAlloysP09_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(5, MgAlloysTest::auditOf(9).expectAgreeing(AGREEING));
}

TEST(MgAlloysP09_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(9).expectNonNegative({K, RHO, UTS, FLOW, COMP_FLOW, CS, ISO});
}

TEST(MgAlloysP09_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(9); }

}  // namespace
