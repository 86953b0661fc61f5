// The Mg-Gd-Y-Zr alloys against well-established values of their class, and
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Wrought Mg-Gd-Y-Zn-Zr: about 340 MPa tensile strength and 290 MPa yield as
// rolled, about 500 MPa peak aged.  Hot compression of cast Mg-Gd-Y-Zr (the
// T below is the true strain): about 55 MPa at 400 C and 0.001/s, 160 MPa at
// 350 C and 0.01/s, 130 MPa at 500 C and 2/s, each near its peak.
const Case CASES[] = {
    {18918, "Mg - 8.3 Gd - 4 Y - 1 Zn - 0.4 Zr (wt %)", UTS, 0, 0, 293, 340, 0.05},
    {18918, "Mg - 8.3 Gd - 4 Y - 1 Zn - 0.4 Zr (wt %)", YS, 0, 0, 293, 290, 0.05},
    {18918, "Mg - 8.3 Gd - 4 Y - 1 Zn - 0.4 Zr (wt %)", UTS, 0, 3, 293, 500, 0.05},
    {18904, "Mg - 8.1 Gd - 4.5 Y - 0.3 Zr (wt %)", COMP_FLOW, 0, 2, 0.1, 55, 0.15},
    {18904, "Mg - 8.1 Gd - 4.5 Y - 0.3 Zr (wt %)", COMP_FLOW, 1, 1, 0.1, 160, 0.15},
    {18943, "Mg - 7 Gd - 4 Y - 1 Nd - 0.5 Zr (wt %)", COMP_FLOW, 0, 2, 0.1, 130, 0.15},
};

TEST(MgAlloysP27_HandbookValues, RoomTemperatureAndHotWorkingValuesAgree) {
  EXPECT_EQ(6, MgAlloysTest::auditOf(27).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP27_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(27).expectNonNegative({FLOW, COMP_FLOW});
}

TEST(MgAlloysP27_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(27); }

}  // namespace
