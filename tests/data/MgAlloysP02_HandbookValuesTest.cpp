// AS21, AT51 to AT73 and AX61 against well-established handbook values, the
// deviations that are the sources' own, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// AS21: 1.78 g/cm3, die-cast tensile strength 240 MPa, yield 130 MPa, 9 %
// elongation.  Extruded Mg - 6 Al alloys (AZ61 class): tensile strength
// 300 MPa, yield 180 MPa at room temperature, yield about 130 MPa at 180 C
// (the yield at the start of a flow curve, x = 0).
const Case AGREEING[] = {
    {18901, "AS21", RHO, 0, -1, 293, 1.78, 0.01}, {18911, "AT61", UTS, 1, 0, 293, 300, 0.10},
    {18911, "AT61", YS, 1, 0, 293, 180, 0.10},    {18911, "AT61", FLOW, 1, 0, 0, 180, 0.10},
    {18911, "AT61", FLOW, 0, 1, 0, 130, 0.10},    {18957, "AX61", FLOW, 0, 1, 0, 130, 0.10},
};

const Case SOURCES_OWN[] = {
    // The porous die-cast plate of the fatigue study: 131 and 84 MPa, 2.1 %.
    {18901, "AS21", UTS, 0, 0, 293, 240, 0.10, Source::STATED},
    {18901, "AS21", YS, 0, 0, 293, 130, 0.10, Source::STATED},
    {18901, "AS21", EL, 0, 0, 293, 9, 0.20, Source::STATED},
};

TEST(MgAlloysP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, MgAlloysTest::auditOf(2).expectAgreeing(AGREEING));
}

TEST(MgAlloysP02_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(2).expectSourcesOwn(c);
}

TEST(MgAlloysP02_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(2).expectNonNegative({FLOW, COMP_FLOW, ISO, CS});
}

// The flow stress rises with strain, the isochronous stress with the creep
// strain, and the creep strength falls with time.
TEST(MgAlloysP02_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::auditOf(2).expectTrend(FLOW, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(2).expectTrend(COMP_FLOW, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(2).expectTrend(ISO, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(2).expectTrend(CS, -1, 0.002, 1e9);
}

}  // namespace
