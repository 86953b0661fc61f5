// AZ31 against well-established handbook values of the wrought alloy, the
// deviations that are the sources' own, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// AZ31B: 1.77 g/cm3, mean expansion 26.0e-6/K from 20 to 100 C, thermal
// conductivity 96 W/m-K (wrought) and specific heat 1.0 J/g-K at 20 C, resistivity
// 92 nohm-m, modulus 45 GPa, shear modulus 17 GPa, Poisson's ratio 0.35.
// H24 sheet (ASTM B90 / design values): tensile 39-42 ksi, yield 29-32 ksi,
// at 150 C about 60 % of both.  Extruded bar: tensile 260 MPa, yield
// 200 MPa; annealed sheet: 255 MPa, 150 MPa, 21 % elongation.
const Case AGREEING[] = {
    {1684, "AZ31", RHO, 0, -1, 293, 1.77, 0.01},
    {1684, "AZ31", MTE, 1, 0, 373, 26.0e-6, 0.03},
    {1684, "AZ31", MTE, 2, 0, 373, 26.0e-6, 0.03},
    {1684, "AZ31", CP, 0, -1, 293, 1.0 / 4.184, 0.05},
    {1684, "AZ31", RES, 0, 0, 293, 9.2e-8, 0.03},
    {1684, "AZ31", E, 0, 0, 293, 45, 0.05},
    {1684, "AZ31", G, 0, 0, 293, 17, 0.05},
    {1684, "AZ31", UTS, 0, 0, 293, 39 * 6.894757, 0.08},
    {1684, "AZ31", UTS, 1, 0, 293, 40 * 6.894757, 0.08},
    {1684, "AZ31", UTS, 0, 1, 423, 0.6 * 38 * 6.894757, 0.15},
    {1684, "AZ31", YS, 0, 1, 293, 28 * 6.894757, 0.08},
    {1684, "AZ31", YS, 1, 0, 293, 31 * 6.894757, 0.08},
    {1684, "AZ31", YS, 0, 1, 423, 0.5 * 28 * 6.894757, 0.20},
    {1684, "AZ31", UTS, 2, 0, 293, 260, 0.08},
    {1684, "AZ31", YS, 2, 0, 293, 200, 0.05},
    {1684, "AZ31", UTS, 2, 2, 293, 255, 0.05},
    {1684, "AZ31", YS, 2, 2, 293, 150, 0.05},
    {1684, "AZ31", EL, 2, 2, 293, 21, 0.10},
    // Flow curves at 0 plastic strain: the yield of rolled AZ31B sheet
    // (150 MPa annealed to 200 MPa rolled) and of extruded bar across the
    // extrusion (150 MPa).
    {1684, "AZ31", FLOW, 8, 0, 0, 160, 0.10},
    {1684, "AZ31", FLOW, 6, 1, 0, 150, 0.10},
};

const Case SOURCES_OWN[] = {
    // The twin-roll cast strip of the thermophysics study: 0.84 W/cm-K.
    {1684, "AZ31", K, 0, 0, 293, 0.96, 0.05, Source::QUOTED},
    // The study's extruded bar: 12.4 % along the extrusion.
    {1684, "AZ31", EL, 0, 0, 293, 16, 0.15, Source::STATED},
    // The hot-rolled plate's yield curve of the low-temperature compilation
    // holds ksi values: 34 at 293 K.
    {1684, "AZ31", YS, 2, 1, 293, 220, 0.10, Source::QUOTED},
    // The hot-rolled plate of the low-temperature compilation: 7.5 %.
    {1684, "AZ31", EL, 2, 1, 293, 12, 0.20, Source::QUOTED},
};

TEST(MgAlloysP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, MgAlloysTest::auditOf(3).expectAgreeing(AGREEING));
}

TEST(MgAlloysP03_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(3).expectSourcesOwn(c);
}

// dL/L starts from 0 at 293 K (within rounding) and is not sampled for sign.
TEST(MgAlloysP03_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(3).expectNonNegative({MTE, CTE, UTS, YS, CYS, EL, FLOW, COMP_FLOW, SN, RUP, CS, ISO});
}

// The expansion coefficients rise with temperature; the strengths fall;
// the annealed elongation rises towards room temperature; the flow stress
// in tension rises with strain (the hot compression curves soften past
// their peak and are not sampled for trend); fatigue and rupture strength
// fall with cycles and time, the creep strength with time; the isochronous
// stress rises with the strain.
TEST(MgAlloysP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::auditOf(3).expectTrend(MTE, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectTrend(CTE, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectTrend(UTS, -1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectTrend(YS, -1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectTrend(CYS, -1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectTrend(EL, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectTrend(FLOW, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectTrend(SN, -1, 0.002, 1e12);
  MgAlloysTest::auditOf(3).expectTrend(RUP, -1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectTrend(CS, -1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectTrend(ISO, 1, 0.002, 1e9);
  MgAlloysTest::auditOf(3).expectYieldBelowTensile();
}

}  // namespace
