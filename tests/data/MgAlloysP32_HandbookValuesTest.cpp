// The Mg-Zn-Sn-Sc, Mg-Y-Zn, Mg-Zn-Y-Ca, Mg-Zr and Mg-Zr-Sr-Ho alloys against
// well-established values of magnesium and its alloys, and every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Cast Mg-Y-Zn: about 1.87 g/cm3 with 2 % Y and 8 % Zn (the elements by
// volume), an expansion coefficient of about 26 ppm/K at room temperature and
// 30 at 400 C (magnesium 25 and 30), a thermal conductivity of about 1.2
// W/cm-K with little yttrium.  Rolled Mg-Zn-Sn sheet: about 285 MPa tensile
// strength; extruded Mg-Zn-Y(-Ca) bars about 290 MPa at room temperature and
// 100 MPa or less at 200 C; Mg-Zr-Sr-Ho extrusions about 230 MPa.
const Case CASES[] = {
    {18973, "Mg - 2 Y - 8 Zn (wt %)", RHO, 0, 0, 293, 1.87, 0.01},
    {18973, "Mg - 2 Y - 8 Zn (wt %)", CTE, 0, 0, 293, 26e-6, 0.05},
    {18973, "Mg - 2 Y - 8 Zn (wt %)", CTE, 0, 0, 673, 30e-6, 0.05},
    {18973, "Mg - 2 Y - 8 Zn (wt %)", K, 0, 0, 293, 1.2, 0.1},
    {18924, "Mg - 5 Zn - 4.5 Sn - x Sc (wt %)", FLOW, 0, 1, 0, 175, 0.05},
    {18934, "Mg - 1 Y - 6 Zn (wt %)", UTS, 0, -1, 293, 290, 0.05},
    {18935, "Mg - 6 Zn - 1 Y - 1 Ca (wt %)", UTS, 0, -1, 473, 100, 0.1},
    {18949, "Mg - 1 Zr - 0.5 Sr - 1.5 Ho (wt %)", UTS, 0, 0, 293, 230, 0.05},
};

TEST(MgAlloysP32_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, MgAlloysTest::auditOf(32).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP32_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(32).expectNonNegative({RHO, CTE, MTE, K, RES, CP, DIF, UTS, YS, EL, FLOW, COMP_FLOW});
}

// The extruded Mg-1Y-6Zn bar's notes give its yield rising from 9 to 10 MPa
// and its elongation falling from 309 % to 205 % between 300 and 350 C: its
// yield and elongation curves through them turn.
TEST(MgAlloysP32_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::expectSuppliedTrends(32, {{YS, {18934}}, {EL, {18934}}});
}

}  // namespace
