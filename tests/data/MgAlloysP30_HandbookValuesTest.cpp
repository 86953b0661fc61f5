// The Mg-Sn, Mg-Al-Sn-Y-Nd, Mg-Sn-Yb and Mg-Y alloys against well-established
// values of magnesium and its alloys, and every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Magnesium with 2.6 % Sn: about 1.77 g/cm3 by volume (tin 7.3 g/cm3).  Rolled
// Mg-Al-Sn sheet: about 260 MPa tensile strength.  Annealed dilute Mg-Y:
// about 135 MPa tensile strength at room temperature; extruded Mg - 3 Y about
// 160 to 190 MPa.
const Case CASES[] = {
    {18866, "Mg - 2.6 Sn (wt %)", RHO, 0, -1, 293, 1.77, 0.01},
    {18922, "Mg - 4 Al - 2 Sn - 0.5 Y - 0.4 Nd (wt %)", UTS, 0, 0, 293, 260, 0.05},
    {16804, "Mg - 1.1 Y (wt %)", UTS, 0, 0, 298, 135, 0.1},
    {18927, "Mg - 3 Y (wt %)", UTS, 0, 0, 293, 170, 0.1},
};

TEST(MgAlloysP30_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(4, MgAlloysTest::auditOf(30).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP30_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(30).expectNonNegative({UTS, YS, EL, CYS, FLOW, COMP_FLOW, EN});
}

// Mg - 2 Y's tensile notes give 10 % elongation at 4 K and 8 % at -195 C: its
// elongation curve through them falls before it rises.
TEST(MgAlloysP30_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::expectSuppliedTrends(30, {{EL, {16805}}});
}

}  // namespace
