// HK31 against well-established handbook values of HK31A (H24 sheet and T6
// castings), and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// HK31A: 1.79 g/cm3; modulus 44.8 GPa, about 41 GPa at 200 C; thermal
// conductivity 114 W/m-K (H24) and 92 W/m-K (T6); resistivity 61 nohm-m
// (H24) and 77 nohm-m (T6); specific heat about 1.09 J/g-K at 200 C;
// H24 sheet 255 MPa tensile and 200 MPa yield, 160 MPa compressive yield;
// T6 castings 105 MPa yield in tension and compression.
const Case AGREEING[] = {
    {1695, "HK31", RHO, 0, -1, 293, 1.79, 0.01}, {1695, "HK31", E, 0, 0, 293, 44.8, 0.02},
    {1695, "HK31", E, 0, 0, 473, 41.0, 0.04},    {1695, "HK31", K, 0, 2, 293, 1.14, 0.05},
    {1695, "HK31", K, 0, 1, 293, 0.92, 0.05},    {1695, "HK31", RES, 0, 2, 293, 61e-9, 0.05},
    {1695, "HK31", RES, 0, 3, 293, 77e-9, 0.05}, {1695, "HK31", CP, 0, -1, 473, 1.09 / 4.184, 0.05},
    {1695, "HK31", UTS, 1, 0, 293, 255, 0.03},   {1695, "HK31", YS, 0, 2, 293, 200, 0.05},
    {1695, "HK31", CYS, 0, 2, 293, 160, 0.08},   {1695, "HK31", YS, 2, 0, 293, 105, 0.08},
    {1695, "HK31", CYS, 1, 0, 293, 105, 0.05},
};

// The quoted mean expansion, 27.5e-6/K, lies above the handbook's 26.1e-6/K
// from 20 to 100 C.
const Case SOURCES_OWN[] = {
    {1695, "HK31", MTE, 0, -1, 373, 26.1e-6, 0.03, Q},
};

TEST(MgAlloysP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, MgAlloysTest::auditOf(14).expectAgreeing(AGREEING));
  for (const Case& c : SOURCES_OWN) MgAlloysTest::auditOf(14).expectSourcesOwn(c);
}

TEST(MgAlloysP14_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(14).expectNonNegative({K, UTS, YS, CYS, EL, FLOW, RUP, CS, ISO});
}

// The T6 tensile strength after 100 h at temperature rises from 257 MPa at
// 293 K to 277 MPa at 480 K in its quoted segment; the curves that follow it
// (100 h and 500 h or 1,000 h) are passed over.
TEST(MgAlloysP14_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::expectSuppliedTrends(14, {{UTS, {1695}}});
}

}  // namespace
