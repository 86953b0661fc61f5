// ZK62 to the dilute Mg-Ca alloys against well-established handbook values
// of the grades or their class, and every supplied curve sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Thorium-zinc castings of the ZH62 kind: about 1.08 W/cm-K.  ZM21 sheet:
// 1.78 to 1.80 g/cm3, about 240 MPa tensile strength.  Magnesium: 4.45
// uohm-cm at room temperature, about 1.56 W/cm-K; its dilute aluminium alloys
// add their residual resistivity (0.94 uohm-cm at 0.5 % Al) and lose
// conductivity accordingly.  Cast Mg - 9 to 10 Al: mean expansion about
// 26e-6/K near 100 C.  Mg-Al-Zn sheet of 3 % Al: 1.77 g/cm3.
const Case CASES[] = {
    {1706, "ZK62", K, 0, 0, 293, 1.08, 0.03},
    {1714, "ZM21", RHO, 0, -1, 293, 1.79, 0.01},
    {1714, "ZM21", UTS, 0, 0, 293, 240, 0.05},
    {15335, "Mg - 0.5 Al (wt %)", RES, 0, -1, 293, 5.4e-8, 0.03},
    {15335, "Mg - 0.5 Al (wt %)", K, 0, -1, 293, 1.30, 0.03},
    {15339, "Mg - 10 Al (wt %)", MTE, 0, -1, 373, 26e-6, 0.05},
    {15337, "Mg - 3 Al (wt %)", RHO, 0, -1, 293, 1.77, 0.015},
};

TEST(MgAlloysP24_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, MgAlloysTest::auditOf(24).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP24_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(24).expectNonNegative({K, RES, DLL, MTE, CTE, RHO, UTS, YS, FLOW, SN});
}

// AXM1104's extrusions strain soften, as their notes say.
TEST(MgAlloysP24_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::expectSuppliedTrends(24, {{FLOW, {18940}}});
}

}  // namespace
