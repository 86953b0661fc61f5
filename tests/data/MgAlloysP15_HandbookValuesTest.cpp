// GW92K and HM11 against well-established values of their classes, and every
// supplied curve sampled for trend (the class supplies none).
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Mg-Th-Mn wrought alloys (HM21A, HM31A): 1.78 g/cm3; extruded Mg-9Gd-2Y
// rod: about 300 MPa tensile.
const Case AGREEING[] = {
    {1692, "HM11", RHO, 0, -1, 293, 1.78, 0.01},
    {18919, "GW92K", UTS, 0, 0, 293, 300, 0.10},
};

// The quoted specific heat, 0.95 J/g-K at room temperature, lies under the
// 1.02 J/g-K of magnesium and its alloys.
const Case SOURCES_OWN[] = {
    {1692, "HM11", CP, 0, -1, 293, 1.02 / 4.184, 0.05, Q},
};

TEST(MgAlloysP15_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(2, MgAlloysTest::auditOf(15).expectAgreeing(AGREEING));
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(15).expectSourcesOwn(c);
}

TEST(MgAlloysP15_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(15); }

}  // namespace
