// AZ41 and AZ61 against well-established handbook values of the wrought
// alloys (AZ41 against its class, Mg-Al-Zn sheet with 3 to 4 % Al), and
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// AZ61A: 1.80 g/cm3, mean expansion 26.0e-6/K from 20 to 100 C, thermal
// conductivity 80 W/m-K and specific heat 1.0 J/g-K at 20 C, diffusivity
// k / (rho cp) 0.44 cm2/s.  F-temper extrusions: tensile 310 MPa, yield
// 230 MPa, 16 % elongation; at 150 C about 215 MPa and 150 MPa; at 77 K
// about 400 MPa tensile.  Rotating-beam fatigue strength near 130 MPa at
// 1E7 cycles.  Mg-Al-Zn sheet (AZ31B-O to H24): tensile 255 to 290 MPa,
// yield 150 to 220 MPa at room temperature.
const Case AGREEING[] = {
    {1685, "AZ61", RHO, 0, -1, 293, 1.80, 0.01},
    {1685, "AZ61", MTE, 0, -1, 373, 26.0e-6, 0.03},
    {1685, "AZ61", K, 0, 0, 293, 0.80, 0.05},
    {1685, "AZ61", CP, 0, -1, 293, 1.0 / 4.184, 0.05},
    {1685, "AZ61", DIF, 0, -1, 293, 0.44, 0.05},
    {1685, "AZ61", UTS, 0, -1, 293, 310, 0.05},
    {1685, "AZ61", YS, 0, -1, 293, 230, 0.05},
    {1685, "AZ61", EL, 0, -1, 293, 16, 0.10},
    {1685, "AZ61", UTS, 0, -1, 423, 215, 0.10},
    {1685, "AZ61", YS, 0, -1, 423, 150, 0.15},
    {1685, "AZ61", UTS, 0, -1, 77, 400, 0.08},
    {1685, "AZ61", SN, 1, 1, 1e7, 130, 0.10},
    {10260, "AZ41", UTS, 0, 0, 293, 270, 0.08},
    {10260, "AZ41", YS, 0, 0, 293, 185, 0.20},
    // Flow curves at 0 plastic strain: the yield of the sheet and of the
    // slowly loaded rod.
    {10260, "AZ41", FLOW, 0, 0, 0, 180, 0.10},
    {10260, "AZ41", FLOW, 1, 0, 0, 165, 0.10},
};

TEST(MgAlloysP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, MgAlloysTest::auditOf(4).expectAgreeing(AGREEING));
}

// dL/L starts from 0 at 293 K and is not sampled for sign.
TEST(MgAlloysP04_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(4).expectNonNegative(
      {MTE, CTE, K, DIF, RHO, UTS, YS, EL, FLOW, COMP_FLOW, SN, EN, RUP, CS, ISO});
}

TEST(MgAlloysP04_HandbookValues, SuppliedCurvesRunTheRightWay) { MgAlloysTest::expectSuppliedTrends(4); }

}  // namespace
