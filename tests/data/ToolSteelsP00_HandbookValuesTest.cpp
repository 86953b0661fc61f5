// The air-hardening tool steels of zDefineToolSteelsP00 against
// well-established handbook values: density, mean expansion, conductivity,
// modulus and A8's elevated-temperature strength, and the trends of the
// supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& airHardening() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(0, 0), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// A2 7.86 g/cm3, A6 7.84, A8 7.87, an 8 % Cr cold-work steel about 7.75;
// mean expansion to 100 C about 10.7-11.7e-6 /K, to 500 C 12.9-13.8e-6;
// hardened A2 about 0.26 W/(cm K) and 203 GPa at room temperature, 0.27 and
// about 185 GPa at 400 C; the 8 % Cr steels about 0.22 W/(cm K) and 200
// GPa; A8 near 52 HRC about 1650 MPa tensile and 1400 MPa yield at 425 C.
const Case CASES[] = {
    {2852, "A2", RHO, 0, -1, 293, 7.86, 0.01},
    {2853, "A6", RHO, 0, -1, 293, 7.84, 0.01},
    {2854, "A8", RHO, 0, -1, 293, 7.87, 0.01},
    {11668, "A8 mod.", RHO, 0, -1, 293, 7.75, 0.015},
    {2852, "A2", MTE, 0, -1, 373.15, 11.0e-6, 0.08},
    {2852, "A2", DLL, 0, -1, 773.15, 13.3e-6 * 480, 0.08},
    {2853, "A6", MTE, 0, -1, 373.15, 11.5e-6, 0.06},
    {2853, "A6", MTE, 0, -1, 773.15, 13.5e-6, 0.05},
    {2854, "A8", MTE, 0, -1, 811.15, 13.1e-6, 0.05},
    {11668, "A8 mod.", MTE, 0, -1, 373.15, 11.5e-6, 0.06},
    {11668, "A8 mod.", MTE, 0, -1, 773.15, 12.9e-6, 0.05},
    {2852, "A2", K, 0, -1, 293, 0.26, 0.1},
    {2852, "A2", K, 0, -1, 673.15, 0.27, 0.1},
    {2852, "A2", E, 0, -1, 293, 203, 0.03},
    {2852, "A2", E, 0, -1, 673.15, 185, 0.05},
    {11668, "A8 mod.", K, 0, -1, 293, 0.22, 0.15},
    {11668, "A8 mod.", E, 0, -1, 293, 205, 0.04},
    {2854, "A8", UTS, 0, -1, 700, 1650, 0.08},
    {2854, "A8", YS, 0, -1, 700, 1400, 0.08},
};

}  // namespace

TEST(ToolSteelsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, airHardening().expectAgreeing(CASES));
}

// The supplied curves stay positive; below the ferrite-austenite change the
// density and modulus fall and the expansion coefficients rise, the
// conductivity of the hardened steels rises a little to 400 C, and A8's
// strength falls from 588 K on with its yield strength under its tensile
// strength.
TEST(ToolSteelsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = airHardening();
  ToolSteelsTest::expectThermalTrends(f, 1100);
  f.expectNonNegative({UTS, YS});
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.001, 900);
  f.expectYieldBelowTensile();
}
