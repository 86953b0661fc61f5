// ZE20, ZE41 RZ5, ZEK100 and ZH60 against well-established handbook values
// of the grades, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// ZE41A-T5 sand castings: 1.84 g/cm3, 44.8 GPa at room temperature and about
// 0.89 of it at 200 C, 0.96 J/g-K, mean expansion 27e-6/K from 20 C to
// 200 C, resistivity 5.6 uohm-cm; typical tensile strength 205 MPa (155 at
// 200 C), 0.2 % proof stress 140 MPa (110 at 200 C), elongation 3.5 %;
// rotating-beam fatigue strength about 100 MPa at 1E7 cycles.  ZEK100 rolled
// sheet: 1.78 g/cm3, about 240 MPa tensile strength in the rolling
// direction.  Mg-Zn-Zr alloys of the ZH60 kind: about 1.2 W/cm-K and 5.7
// uohm-cm at room temperature.
const Case CASES[] = {
    {1699, "ZE41 RZ5", RHO, 0, -1, 293, 1.84, 0.01},
    {1699, "ZE41 RZ5", E, 0, 0, 293, 44.8, 0.02},
    {1699, "ZE41 RZ5", E, 0, 0, 473, 0.89 * 44.8, 0.03},
    {1699, "ZE41 RZ5", CP, 0, -1, 293, 0.96 / 4.184, 0.03},
    {1699, "ZE41 RZ5", MTE, 0, -1, 373, 27e-6, 0.02},
    {1699, "ZE41 RZ5", RES, 0, 0, 293, 5.6e-8, 0.05},
    {1699, "ZE41 RZ5", UTS, 0, -1, 293, 205, 0.05},
    {1699, "ZE41 RZ5", UTS, 0, -1, 473, 155, 0.08},
    {1699, "ZE41 RZ5", YS, 0, -1, 293, 140, 0.05},
    {1699, "ZE41 RZ5", YS, 0, -1, 473, 110, 0.08},
    {1699, "ZE41 RZ5", EL, 0, -1, 293, 3.5, 0.15},
    {1699, "ZE41 RZ5", SN, 0, 0, 1e7, 100, 0.08},
    {1715, "ZEK100", RHO, 0, -1, 293, 1.78, 0.01},
    {1715, "ZEK100", UTS, 0, 0, 293, 240, 0.05},
    {1700, "ZH60", K, 0, 0, 293, 1.2, 0.05},
    {1700, "ZH60", RES, 0, 0, 293, 5.7e-8, 0.05},
    // The handbooks give ZE41 RZ5 about 1.13 W/cm-K; the quoted line of the
    // products book gives 1.22.  ZH60's stated 1.86 g/cm3 is that of the
    // thorium alloy ZH62; Mg - 3.7 Zn - 0.4 Zr is about 1.83.
    {1699, "ZE41 RZ5", K, 0, -1, 293, 1.13, 0.05, Q},
    {1700, "ZH60", RHO, 0, -1, 293, 1.83, 0.01, S},
};

TEST(MgAlloysP20_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, MgAlloysTest::auditOf(20).expectAgreeingUnsourced(CASES));
  MgAlloysTest::auditOf(20).expectSourcesOwnOf(CASES);
}

TEST(MgAlloysP20_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(20).expectNonNegative({COMP_FLOW, FLOW, E, UTS, YS, EL, SN, CS, ISO});
}

TEST(MgAlloysP20_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(20); }

}  // namespace
