// AE42, AE44, AJ62 and AM30 against well-established handbook values: room
// temperature and one elevated temperature of each alloy (or of the die-cast
// Mg-Al alloys where the grade has none), the deviations that are the
// sources' own, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Die-cast AE42: 1.78 g/cm3, mean expansion 26.1e-6/K from 20 to 100 C and
// about 27.5e-6/K to 300 C, specific heat 1.0 J/g-K at 20 C and 1.16 J/g-K
// at 300 C (magnesium), tensile strength 230 MPa and yield 145 MPa.
// Die-cast AE44: 1.82 g/cm3, 26e-6/K, conductivity 85 W/m-K, specific heat
// 1.0 J/g-K, 240 MPa and 140 MPa at 20 C, 160 MPa and 110 MPa at 175 C.
// AJ62: 1.80 g/cm3, 26e-6/K, die-cast tensile strength 240 MPa.  Extruded
// AM30: 1.78 g/cm3, tensile strength 240 MPa, yield 185 MPa, 12 %
// elongation, about 200 MPa tensile strength at 100 C.
const Case AGREEING[] = {
    {17391, "AE42", RHO, 0, -1, 293, 1.78, 0.015},
    {17391, "AE42", MTE, 0, -1, 373, 26.1e-6, 0.05},
    {17391, "AE42", MTE, 0, -1, 573, 27.5e-6, 0.06},
    {17391, "AE42", CP, 0, -1, 293, 1.0 / 4.184, 0.05},
    {17391, "AE42", CP, 0, -1, 573, 1.16 / 4.184, 0.05},
    {10215, "AE44", RHO, 0, -1, 293, 1.82, 0.01},
    {10215, "AE44", MTE, 0, -1, 373, 26.0e-6, 0.03},
    {10215, "AE44", MTE, 0, -1, 573, 27.5e-6, 0.05},
    {10215, "AE44", K, 0, 0, 293, 0.85, 0.05},
    {10215, "AE44", UTS, 1, -1, 293, 240, 0.08},
    {10215, "AE44", UTS, 1, -1, 448, 160, 0.10},
    {10215, "AE44", YS, 1, -1, 293, 140, 0.08},
    {10215, "AE44", YS, 1, -1, 448, 110, 0.10},
    {3376, "AJ62", RHO, 0, -1, 293, 1.80, 0.01},
    {3376, "AJ62", MTE, 0, 0, 373, 26.0e-6, 0.05},
    {3376, "AJ62", MTE, 0, 0, 573, 27.5e-6, 0.06},
    {3140, "AM30", UTS, 0, 0, 293, 240, 0.08},
    {3140, "AM30", UTS, 0, 0, 373, 200, 0.10},
    {3140, "AM30", YS, 0, 0, 293, 185, 0.10},
    {3140, "AM30", EL, 0, 0, 293, 12, 0.20},
};

const Case SOURCES_OWN[] = {
    // The porous die-cast plate of the fatigue study: 184 and 101 MPa.
    {17391, "AE42", UTS, 0, 0, 293, 230, 0.10, Source::STATED},
    {17391, "AE42", YS, 0, 0, 293, 145, 0.10, Source::STATED},
    // The specific heat follows the quoted conductivity and diffusivity:
    // 0.93 J/g-K at 20 C.
    {10215, "AE44", CP, 0, 0, 293, 1.0 / 4.184, 0.05, Source::FROM_QUOTED, K},
    // Gravity cast into a metal mold, 83 MPa against the die casting's 240.
    {3376, "AJ62", UTS, 0, 0, 293, 240, 0.10, Source::QUOTED},
    // The source gives 1.75 g/cm3.
    {3140, "AM30", RHO, 0, -1, 293, 1.78, 0.01, Source::STATED},
};

TEST(MgAlloysP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, MgAlloysTest::auditOf(0).expectAgreeing(AGREEING));
}

TEST(MgAlloysP00_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(0).expectSourcesOwn(c);
}

TEST(MgAlloysP00_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(0).expectNonNegative({RHO, MTE, CTE, K, DIF, CP, UTS, YS, EL, FLOW, COMP_FLOW, EN});
}

// Density and strength fall with temperature, the expansion coefficients
// and the specific heat rise, the flow stress rises with strain and the
// strain amplitude falls with the number of cycles.
TEST(MgAlloysP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::auditOf(0).expectTrend(RHO, -1, 0.0005, 1e9);
  MgAlloysTest::auditOf(0).expectTrend(MTE, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(0).expectTrend(CTE, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(0).expectTrend(CP, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(0).expectTrend(UTS, -1, 0.002, 1e9);
  MgAlloysTest::auditOf(0).expectTrend(YS, -1, 0.002, 1e9);
  MgAlloysTest::auditOf(0).expectTrend(FLOW, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(0).expectTrend(COMP_FLOW, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(0).expectTrend(EN, -1, 0.002, 1e12);
  MgAlloysTest::auditOf(0).expectYieldBelowTensile();
}

}  // namespace
