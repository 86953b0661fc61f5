// The Mg-Gd-Y, die-cast rare-earth and Mg-Li alloys against well-established
// values of magnesium, lithium and their alloys, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest::Shorthand;

// Mg-Li: 1.69 g/cm3 at 5 at % Li, about 1.51 for the eutectic (8 wt % Li);
// magnesium's 25.2 ppm/K raised by lithium, about 27 ppm/K at 100 C for
// Mg - 5 Li; specific heat by Neumann-Kopp from Mg (1.023 J/g-K at 298 K,
// 1.135 at 600 K) and Li (3.58, 4.25): 1.22 and 1.38 J/g-K for the eutectic;
// its conductivity about 0.7 W/cm-K at room temperature, as Mg-Li alloys of
// 5 to 10 uohm-cm.  Die-cast magnesium: 45 GPa.  Sand-cast peak-aged GW103K:
// about 215 MPa yield.  Extruded Mg - 4 Li: about 95 MPa yield along the
// extrusion.
const Case CASES[] = {
    {18449, "Mg - 5 Li (at %)", RHO, 0, -1, 293, 1.69, 0.02},
    {18449, "Mg - 5 Li (at %)", MTE, 0, -1, 373, 27e-6, 0.06},
    {17368, "Mg - 23 Li (at %)", RHO, 0, -1, 293, 1.51, 0.03},
    {17368, "Mg - 23 Li (at %)", CP, 0, -1, 293, 1.22 / 4.184, 0.03},
    {17368, "Mg - 23 Li (at %)", CP, 0, -1, 600, 1.38 / 4.184, 0.03},
    {17368, "Mg - 23 Li (at %)", K, 0, -1, 293, 0.7, 0.15},
    {18937, "Mg + 5 wt% Rare earths", E, 0, -1, 293, 45, 0.05},
    {18926, "Mg - 10 Gd - 3 Y - 0.5 Zr (wt %)", YS, 0, 0, 293, 215, 0.1},
    {3293, "Mg - 12.7 Li (at %)", YS, 0, 0, 293, 95, 0.15},
};

TEST(MgAlloysP28_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, MgAlloysTest::auditOf(28).expectAgreeingUnsourced(CASES));
}

TEST(MgAlloysP28_HandbookValues, SuppliedCurvesArePositive) {
  MgAlloysTest::auditOf(28).expectNonNegative({K, DIF, CP, MTE, CTE, RHO, E, UTS, YS, EL, CYS, FLOW, EN, ISO});
}

// GW103K aged at 250 C gains strength to 125 C as the quoted 225 C ageing does.
TEST(MgAlloysP28_HandbookValues, SuppliedCurvesRunTheRightWay) {
  MgAlloysTest::expectSuppliedTrends(28, {{UTS, {18926}}});
}

}  // namespace
