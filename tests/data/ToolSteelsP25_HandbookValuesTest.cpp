// The SIMOLD, SIRAPID and SITHERM grades of zDefineToolSteelsP25 against
// well-established handbook values of their classes: densities, expansion,
// conductivity, specific heat, resistivity and modulus, the sources' own
// conductivities where they part from them, and the run of the curves with
// temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p25() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(25, 25), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int CON = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

// Nickel-aluminium-copper age-hardening mould steels (P21 class): 7.8
// g/cm3, 11.5e-6 /K to 100 C, 205 GPa; P20-class mould steels conduct 0.34
// W/(cm K).  M3 class 2 powder high-speed steels: 8.0 g/cm3, 12e-6 /K to
// 500 C, 0.24 W/(cm K) at 20 C and 0.28 at 400 C.  5 % chromium hot-work
// steels (H13, H10 classes): 7.8-7.85 g/cm3, 11-11.5e-6 /K to 100 C and
// 12.8-13e-6 to 500 C, 0.25-0.27 W/(cm K) at 20 C and 0.29 at 400 C, 0.5
// uohm-m, 210 GPa.  Nickel-chromium-molybdenum hot-work steels (L6 class,
// 55NiCrMoV7): 7.85 g/cm3, 12e-6 /K to 100 C and 14e-6 to 500 C, 0.34
// W/(cm K), 0.3 uohm-m, 0.46 J/(g K) at 20 C and 0.57 at 500 C, 210 GPa.
// 13-18 % chromium, 13-10 % nickel austenitic steels: 7.95 g/cm3,
// 16.5e-6 /K to 100 C and 18e-6 to 500 C, 0.145 W/(cm K) at 300 K and
// 0.215 at 500 C.
const Case CASES[] = {
    {11702, "SIMOLD S150", RHO, 0, -1, 293, 7.8, 0.015},
    {11702, "SIMOLD S150", MTE, 0, -1, 373.15, 11.5e-6, 0.05},
    {11702, "SIMOLD S150", E, 0, -1, 293.15, 205, 0.03},
    {11702, "SIMOLD S150", K, 0, -1, 293, 0.34, 0.15, Q},
    {11644, "SIRAPID 3344 PM", RHO, 0, -1, 293, 8.0, 0.015},
    {11644, "SIRAPID 3344 PM", MTE, 0, -1, 773.15, 12.0e-6, 0.05},
    {11644, "SIRAPID 3344 PM", K, 0, -1, 293, 0.24, 0.1},
    {11644, "SIRAPID 3344 PM", K, 0, -1, 673.15, 0.28, 0.1},
    {11698, "SITHERM 2345", RHO, 0, -1, 293, 7.8, 0.015},
    {11698, "SITHERM 2345", MTE, 0, -1, 373.15, 11.0e-6, 0.08},
    {11698, "SITHERM 2345", E, 0, -1, 293.15, 210, 0.03},
    {11698, "SITHERM 2345", K, 0, -1, 293.15, 0.25, 0.1},
    {11698, "SITHERM 2345", RES, 0, -1, 293.15, 5.0e-7, 0.15},
    {11698, "SITHERM 2345", CON, 0, -1, 293.15, 2.0e6, 0.15},
    {11700, "SITHERM 2367", RHO, 0, -1, 293, 7.85, 0.015},
    {11700, "SITHERM 2367", MTE, 0, -1, 373.15, 11.5e-6, 0.05},
    {11700, "SITHERM 2367", MTE, 0, -1, 773.15, 13.0e-6, 0.05},
    {11700, "SITHERM 2367", K, 0, -1, 293, 0.27, 0.1},
    {11700, "SITHERM 2367", K, 0, -1, 673.15, 0.29, 0.1},
    {11697, "SITHERM 2714", RHO, 0, -1, 293, 7.85, 0.01},
    {11697, "SITHERM 2714", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {11697, "SITHERM 2714", MTE, 0, -1, 773.15, 14.0e-6, 0.05},
    {11697, "SITHERM 2714", E, 0, -1, 293.15, 210, 0.03},
    {11697, "SITHERM 2714", K, 0, -1, 293, 0.34, 0.1},
    {11697, "SITHERM 2714", RES, 0, -1, 293, 3.0e-7, 0.1},
    {11697, "SITHERM 2714", CP, 0, -1, 293, 0.46 * 0.2390057, 0.05},
    {11697, "SITHERM 2714", CP, 0, -1, 773.15, 0.57 * 0.2390057, 0.08},
    {11685, "SITHERM 2731", RHO, 0, -1, 293, 7.95, 0.015},
    {11685, "SITHERM 2731", MTE, 0, -1, 373.15, 16.5e-6, 0.05},
    {11685, "SITHERM 2731", MTE, 0, -1, 773.15, 18.0e-6, 0.05},
    {11685, "SITHERM 2731", K, 0, 0, 300, 0.145, 0.12},
    {11685, "SITHERM 2731", K, 0, 0, 773.15, 0.215, 0.1, Q},
    {11699, "SITHERM R460", RHO, 0, -1, 293, 7.8, 0.015},
    {11699, "SITHERM R460", MTE, 0, -1, 473.15, 11.5e-6, 0.05},
    {11699, "SITHERM R460", MTE, 0, -1, 773.15, 12.8e-6, 0.05},
    {11699, "SITHERM R460", E, 0, -1, 293.15, 210, 0.03},
};

}  // namespace

TEST(ToolSteelsP25_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(34, p25().expectAgreeingUnsourced(CASES));
}

// SIMOLD S150's conductivity, 0.41 W/(cm K) at 20 C, lies above the 0.34 of
// P20-class mould steels; the 1983 report's hot-forged SITHERM 2731, 0.19
// W/(cm K) at 500 C, below the 0.215 of austenitic chromium-nickel steels.
TEST(ToolSteelsP25_HandbookValues, TheSourcesOwnValuesStayRecorded) { p25().expectSourcesOwnOf(CASES); }

// Every curve of the class is a source's own; sampled over its range each
// stays positive.  Densities, diffusivities, strengths and electrical
// conductivities fall; linear expansions, specific heat and resistivities
// rise, and the austenitic
// SITHERM 2731's conductivity; the mean and instantaneous coefficients
// rise to 700 K but SITHERM 2731's, which peaks near 520 K, and SITHERM
// R460's coefficient first dips by 0.5 % to 350 K with its linear expansion.
TEST(ToolSteelsP25_HandbookValues, TheCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p25(), [](long uid, int p, int) -> CurveRun {
    if (p == RHO || p == DIF || p == UTS || p == YS || p == CON) return {-1};
    if (p == DLL || p == CP || p == RES) return {1};
    if (p == K && uid == 11685) return {1};
    if (p == CTE && uid == 11699) return {1, 700, 0.005};
    if (p == MTE || p == CTE) return {1, uid == 11685 ? 520.0 : 700.0};
    return {0};
  });
}
