// S4, S5, S7, T1, T4, T5, T15 and T42 of zDefineToolSteelsP12 against
// well-established handbook values: densities, expansion, conductivity and
// modulus, the source's own low density of S4, and the trends of the
// supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& s4ToT42() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(12, 12), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// S5 7.76 and S7 7.83 g/cm3, about 12e-6 /K to 100 C, S7 about 0.29
// W/(cm K) and 207 GPa; the tungsten high-speed steels T1 8.67, T4 8.70,
// T5 8.75, T15 8.19 and T42 about 8.2 g/cm3, 10-10.5e-6 /K to 100 C, T1
// about 0.21 W/(cm K) hardened.
const Case CASES[] = {
    {11669, "S5", RHO, 0, -1, 293, 7.76, 0.01},       {11669, "S5", MTE, 0, -1, 373.15, 12.0e-6, 0.06},
    {2884, "S7", RHO, 0, -1, 293, 7.83, 0.01},        {2884, "S7", MTE, 0, -1, 373.15, 12.0e-6, 0.06},
    {2884, "S7", K, 0, -1, 293, 0.29, 0.1},           {2884, "S7", E, 0, -1, 293, 207, 0.03},
    {2885, "T1", RHO, 0, -1, 293, 8.67, 0.01},        {2885, "T1", MTE, 0, -1, 373.15, 10.4e-6, 0.06},
    {2885, "T1", K, 0, -1, 293, 0.21, 0.1},           {11646, "T4", RHO, 0, -1, 293, 8.70, 0.01},
    {2886, "T5", RHO, 0, -1, 293, 8.75, 0.01},        {2887, "T15", RHO, 0, -1, 293, 8.19, 0.01},
    {2887, "T15", MTE, 0, -1, 373.15, 10.0e-6, 0.06}, {11648, "T42", RHO, 0, -1, 293, 8.2, 0.015},
};

}  // namespace

TEST(ToolSteelsP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, s4ToT42().expectAgreeing(CASES));
}

// S4's stated density, 7.7 g/cm3 ("estimated value"), lies under the 7.8
// of a 0.6 C - 0.8 Si - 1.1 Mn steel.
TEST(ToolSteelsP12_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  s4ToT42().expectSourcesOwn({2982, "S4", RHO, 0, -1, 293.15, 7.80, 0.01, S});
}

// The supplied thermal and elastic curves run as a hardened steel's do;
// the compressive yields fall with temperature.
TEST(ToolSteelsP12_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = s4ToT42();
  ToolSteelsTest::expectThermalTrends(f, 1000);
  f.expectNonNegative({DefinePropNames::COMP_YIELD_STRENGTH});
  f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.002, 1000);
}
