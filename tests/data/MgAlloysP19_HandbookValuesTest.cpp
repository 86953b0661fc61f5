// W7, WE43, WE54 and ZE10 against well-established handbook values of the
// grades, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// W7: the volume average of 93.2 wt% Mg (1.738 g/cm3) and 6.8 wt% Y (4.47),
// 1.81 g/cm3.  WE43: 1.84 g/cm3, 51 W/m-K, 0.966 J/g-K (about 1.0 for Mg
// alloys), mean expansion 26.7e-6/K, resistivity 14.8 uohm-cm; T6 extrusions
// 270 MPa tensile strength, 240 at 200 C; T6 sand castings 190 MPa yield at
// room temperature and 175 at 200 C, 7 % elongation.  WE54: 1.85 g/cm3, 44
// GPa, 52 W/m-K, 24.6e-6/K; T6 plate 240 MPa tensile strength at 250 C.
// ZE10A sheet: 44.8 GPa, about 5.3 uohm-cm.
const Case CASES[] = {
    {15101, "W7", RHO, 0, -1, 293, 1.81, 0.01},
    {1712, "WE43", RHO, 0, -1, 293, 1.84, 0.01},
    {1712, "WE43", K, 0, -1, 293, 0.51, 0.03},
    {1712, "WE43", CP, 0, -1, 293, 1.0 / 4.184, 0.05},
    {1712, "WE43", MTE, 0, -1, 373, 26.7e-6, 0.01},
    {1712, "WE43", RES, 0, -1, 293, 14.8e-8, 0.02},
    {1712, "WE43", UTS, 0, 0, 293, 270, 0.05},
    {1712, "WE43", UTS, 0, 0, 473, 240, 0.05},
    {1712, "WE43", YS, 1, 0, 293, 190, 0.05},
    {1712, "WE43", YS, 1, 0, 473, 175, 0.05},
    {1712, "WE43", EL, 1, 0, 293, 7, 0.1},
    {1713, "WE54", RHO, 0, -1, 293, 1.85, 0.01},
    {1713, "WE54", E, 0, -1, 293, 44, 0.02},
    {1713, "WE54", K, 0, -1, 293, 0.52, 0.03},
    {1713, "WE54", MTE, 0, -1, 373, 24.6e-6, 0.01},
    {1713, "WE54", UTS, 0, 4, 523, 240, 0.05},
    {1698, "ZE10", E, 0, 1, 293, 44.8, 0.05},
    {1698, "ZE10", RES, 0, 0, 293, 5.3e-8, 0.05},
    // The handbook's sand-cast modulus is 44.2 GPa; the quoted curve, whose
    // note says its error may be 10 %, gives 49.6.  The quoted castings reach
    // 281 MPa against the 250 MPa typical of T6 sand castings.  ZE10A is 1.76
    // g/cm3 in the handbook; the stated value is 1.82.
    {1712, "WE43", E, 0, -1, 293, 44.2, 0.1, Q},
    {1712, "WE43", UTS, 1, 0, 293, 250, 0.1, Q},
    {1698, "ZE10", RHO, 0, -1, 293, 1.76, 0.02, S},
};

TEST(MgAlloysP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, MgAlloysTest::auditOf(19).expectAgreeingUnsourced(CASES));
  MgAlloysTest::auditOf(19).expectSourcesOwnOf(CASES);
}

TEST(MgAlloysP19_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(19).expectNonNegative({FLOW, COMP_FLOW, YS, EL, SN, EN, CS, ISO});
}

TEST(MgAlloysP19_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(19); }

}  // namespace
