// The Boehler plastic-mould and high-speed steels of zDefineToolSteelsP19
// against well-established handbook values: densities, expansion,
// conductivity, resistivity and modulus of the solid, density,
// conductivity and resistivity of the melt, the sources' own values that
// part from them, and the run of the sheets' curves with temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p19() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(19, 19), 12, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// 13-15 % chromium martensitic steels (M303, M315, M333's annealed lot):
// 7.7 g/cm3, 10.5e-6 /K to 100 C, 0.25 W/(cm K), 215 GPa, about 1.2
// uohm-m near 1300 K and 1.3 in the melt.  17 % chromium steels (M340):
// 7.7 g/cm3, 10.4e-6 /K, 0.17 W/(cm K), 0.8 uohm-m, 215 GPa; the powder
// 20 % chromium grade M390 7.54 g/cm3 and 0.165 W/(cm K).  High-speed
// steels: S290 (14 W - 11 Co) 8.3 g/cm3 and 240 GPa; S390 and S590 (8 Co)
// 8.1 and 8.05 g/cm3, 10-10.5e-6 /K to 100 C, 230 GPa; S600 (M2) 8.1
// g/cm3, 11e-6 /K, 0.22 W/(cm K), 215 GPa, its melt 7.2 g/cm3 at 1688 K,
// 0.28 W/(cm K) and 1.47 uohm-m; S690 (M4 class) 7.95 g/cm3, 225 GPa.
const Case CASES[] = {
    {2912, "Boehler M303", RHO, 0, -1, 293, 7.7, 0.01},       {2912, "Boehler M303", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {2912, "Boehler M303", K, 0, -1, 293, 0.25, 0.12},        {2912, "Boehler M303", E, 0, -1, 293, 215, 0.03},
    {2913, "Boehler M315", RHO, 0, -1, 293, 7.7, 0.01},       {2913, "Boehler M315", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {2913, "Boehler M315", K, 0, -1, 293, 0.25, 0.12},        {2913, "Boehler M315", RES, 0, -1, 1313, 1.2e-6, 0.08},
    {2913, "Boehler M315", RES, 1, -1, 1806, 1.3e-6, 0.08},   {2914, "Boehler M333", RHO, 0, 0, 293, 7.7, 0.01},
    {2914, "Boehler M333", MTE, 0, 0, 373.15, 10.5e-6, 0.06}, {2914, "Boehler M333", K, 0, -1, 293, 0.25, 0.12},
    {2915, "Boehler M340", RHO, 0, -1, 293, 7.7, 0.01},       {2915, "Boehler M340", MTE, 0, -1, 373.15, 10.4e-6, 0.06},
    {2915, "Boehler M340", K, 0, -1, 293.15, 0.17, 0.12},     {2915, "Boehler M340", RES, 0, -1, 293.15, 8e-7, 0.1},
    {2915, "Boehler M340", E, 0, -1, 293, 215, 0.05},         {2916, "Boehler M368", RHO, 0, -1, 293, 7.7, 0.01},
    {2917, "Boehler M390", RHO, 0, -1, 293, 7.54, 0.01},      {2917, "Boehler M390", K, 0, -1, 293.15, 0.165, 0.1},
    {2918, "Boehler S290", RHO, 0, -1, 293, 8.3, 0.015},      {2918, "Boehler S290", E, 0, -1, 293.15, 240, 0.04},
    {2919, "Boehler S390", RHO, 0, -1, 293, 8.1, 0.015},      {2919, "Boehler S390", MTE, 0, -1, 373.15, 10.2e-6, 0.06},
    {2919, "Boehler S390", E, 0, -1, 293.15, 230, 0.04},      {2920, "Boehler S590", RHO, 0, -1, 293, 8.05, 0.01},
    {2920, "Boehler S590", E, 0, -1, 293.15, 230, 0.05},      {2920, "Boehler S590", K, 0, -1, 293.15, 0.21, 0.1},
    {2921, "Boehler S600", RHO, 0, -1, 293, 8.1, 0.01},       {2921, "Boehler S600", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2921, "Boehler S600", K, 0, -1, 293.15, 0.22, 0.1},      {2921, "Boehler S600", E, 0, -1, 293.15, 215, 0.03},
    {2921, "Boehler S600", RHO, 1, -1, 1688, 7.2, 0.03},      {2921, "Boehler S600", K, 1, -1, 1688, 0.28, 0.2},
    {2921, "Boehler S600", RES, 1, -1, 1688, 1.45e-6, 0.1},   {2922, "Boehler S690", RHO, 0, -1, 293, 7.95, 0.015},
    {2922, "Boehler S690", E, 0, -1, 293.15, 225, 0.03},
};

}  // namespace

TEST(ToolSteelsP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(37, p19().expectAgreeing(CASES));
}

// M368's quoted conductivity, 0.223 W/(cm K) at 20 C, lies well above the
// 0.15-0.18 of 17 % chromium mould steels (M300's and M340's); the
// expansion coefficient of the S600, S690, S705 and S790 text turns down
// above 800 K to 10.2e-6 /K at 973 K, where a high-speed steel's is about
// 14e-6, the fit's end and not the steel.
TEST(ToolSteelsP19_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  p19().expectSourcesOwn({2916, "Boehler M368", K, 0, -1, 293, 0.17, 0.15, Q});
  for (long uid : {2921, 2922})
    p19().expectSourcesOwn({uid, uid == 2921 ? "Boehler S600" : "Boehler S690", CTE, 0, -1, 973.16, 14e-6, 0.15, Q});
}

// Every curve of the class is a source's own; sampled over its range each
// stays positive.  The densities and moduli fall, solid and molten; the
// linear expansions, specific heats and resistivities rise (the electrical
// conductivities, their reciprocals, fall), and the solid
// expansion coefficients (S600's and S690's text to 800 K and 900 K, where
// it turns down) and conductivities (M303's levels off above 700 K); the
// solid diffusivities fall and the melt's rise with its conductivity, its
// expansion coefficients falling.
TEST(ToolSteelsP19_HandbookValues, TheSourcesCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p19(), [](long uid, int p, int q) -> CurveRun {
    const bool turnsDown = uid == 2921 || uid == 2922;
    if (p == RHO || p == E || p == DefinePropNames::ELECTRICAL_CONDUCTIVITY) return {-1};
    if (p == DLL || p == CP || p == RES) return {1};
    if (p == CTE || p == MTE) {
      if (q == 1) return {-1};
      return {1, turnsDown ? (p == CTE ? 800.0 : 900.0) : NAN};
    }
    if (p == K) return {uid == 2912 ? 0 : 1};
    if (p == DIF) return {q == 0 ? -1 : 1};
    return {0};
  });
}
