// The SIHARD and SIMOLD grades of zDefineToolSteelsP24 against
// well-established handbook values: densities, expansion, conductivity,
// resistivity and modulus, the source's own high conductivity of SIHARD
// S471, and the run of the curves with temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p24() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(24, 24), 12, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// 8-10 % chromium cold-work steels: 7.7 g/cm3, 11e-6 /K to 100 C, 0.2
// W/(cm K).  13-16 % chromium mould steels (X40Cr14, X33CrS16): 7.7 g/cm3,
// 10.5-11e-6 /K, 0.2-0.25 W/(cm K), 0.65 uohm-m, 215 GPa.  P20-class mould
// steels (1.2312, 1.2738, S131, S133): 7.85 g/cm3, 12e-6 /K, 0.3-0.34
// W/(cm K), 205-210 GPa.  Tungsten-chromium-vanadium S1-class steels
// (45WCrV7, 60WCrV8): 7.85 g/cm3, 11.5e-6 /K, 210 GPa.
const Case CASES[] = {
    {11665, "SIHARD S471", RHO, 0, -1, 293, 7.7, 0.01},
    {11665, "SIHARD S471", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {11692, "SIHARD S671", RHO, 0, -1, 293, 7.7, 0.015},
    {11692, "SIHARD S671", K, 0, -1, 293, 0.2, 0.15},
    {11679, "SIMOLD 2083", RHO, 0, -1, 293, 7.7, 0.015},
    {11679, "SIMOLD 2083", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {11679, "SIMOLD 2083", K, 0, -1, 293, 0.25, 0.15},
    {11679, "SIMOLD 2083", E, 0, -1, 293.15, 215, 0.03},
    {11680, "SIMOLD 2085", RHO, 0, -1, 293, 7.7, 0.01},
    {11680, "SIMOLD 2085", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {11680, "SIMOLD 2085", K, 0, -1, 293.15, 0.2, 0.12},
    {11680, "SIMOLD 2085", RES, 0, -1, 293.15, 6.5e-7, 0.1},
    {11701, "SIMOLD 2312", RHO, 0, -1, 293, 7.85, 0.01},
    {11701, "SIMOLD 2312", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {11701, "SIMOLD 2312", K, 0, -1, 293.15, 0.34, 0.1},
    {11674, "SIMOLD 2542", RHO, 0, -1, 293, 7.85, 0.01},
    {11674, "SIMOLD 2542", MTE, 0, -1, 373.15, 11.5e-6, 0.06},
    {11675, "SIMOLD 2550", RHO, 0, -1, 293, 7.85, 0.015},
    {11675, "SIMOLD 2550", E, 0, -1, 293.15, 210, 0.05},
    {11703, "SIMOLD 2738", RHO, 0, -1, 293, 7.85, 0.01},
    {11703, "SIMOLD 2738", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {11703, "SIMOLD 2738", K, 0, -1, 293.15, 0.3, 0.1},
    {11703, "SIMOLD 2738", E, 0, -1, 293.15, 205, 0.02},
    {11629, "SIMOLD S131", RHO, 0, -1, 293, 7.85, 0.01},
    {11629, "SIMOLD S131", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {11694, "SIMOLD S133", RHO, 0, -1, 293, 7.85, 0.01},
};

}  // namespace

TEST(ToolSteelsP24_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(26, p24().expectAgreeing(CASES));
}

// SIHARD S471's conductivity, 0.30 W/(cm K) at 20 C, lies well above the
// 0.2 of 8 % chromium cold-work steels.
TEST(ToolSteelsP24_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  p24().expectSourcesOwn({11665, "SIHARD S471", K, 0, -1, 293, 0.2, 0.15, Q});
}

// Every curve of the class is a source's own; sampled over its range each
// stays positive.  Densities fall and linear expansions rise; the mean and
// instantaneous coefficients rise to 700 K.
TEST(ToolSteelsP24_HandbookValues, TheCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p24(), [](long, int p, int) -> CurveRun {
    if (p == RHO) return {-1};
    if (p == DLL) return {1};
    if (p == MTE || p == CTE) return {1, 700};
    return {0};
  });
}
