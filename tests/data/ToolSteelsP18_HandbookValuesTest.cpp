// TLS 2714, the VANADIS grades and the Boehler cold-work and plastic-mould
// steels of zDefineToolSteelsP18 against well-established handbook values:
// densities, expansion, conductivity, specific heat, resistivity and
// modulus, the source's own low conductivity of K360, and the run of the
// sheets' curves with temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p18() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(18, 18), 13, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// 1.2714 (55NiCrMoV7): 7.85 g/cm3, 12.2e-6 /K to 100 C and 13.6e-6 to
// 400 C, 0.36 W/(cm K) and 215 GPa at 20 C, about 190 GPa at 400 C.
// High-vanadium powder cold-work steels: 7.55 (8-10 % V) to 7.7 g/cm3
// (4 % V), 10.3-10.9e-6 /K to 100-200 C, 205-225 GPa.  8 % chromium
// cold-work steels (K340, K353, K360): 7.7 g/cm3, about 11e-6 /K to 100 C,
// 0.2 W/(cm K), 0.46 J/(g K), 0.6 uohm-m and 210 GPa; the cobalt high-speed
// K890 7.85 g/cm3, 10.5e-6 /K to 100 C, 0.22 W/(cm K) and 220 GPa.  The
// nickel-aluminium precipitation-hardening mould steel M261 7.75 g/cm3,
// 12.5e-6 /K to 100 C and 0.3 W/(cm K); the 16 % chromium mould steel M300
// (1.4122 class) 7.7 g/cm3, 10.4e-6 /K to 100 C and 11.6e-6 to 400 C,
// 0.15 W/(cm K), 0.43 J/(g K), 0.8 uohm-m, 215 GPa at 20 C and 190 at 400 C.
const Case CASES[] = {
    {2895, "TLS 2714", RHO, 0, -1, 293, 7.85, 0.01},
    {2895, "TLS 2714", MTE, 0, -1, 373.15, 12.2e-6, 0.06},
    {2895, "TLS 2714", MTE, 0, -1, 673.15, 13.6e-6, 0.06},
    {2895, "TLS 2714", K, 0, -1, 293, 0.36, 0.1},
    {2895, "TLS 2714", E, 0, -1, 293, 215, 0.03},
    {2895, "TLS 2714", E, 0, -1, 673.15, 190, 0.05},
    {2902, "VANADIS 4", RHO, 0, -1, 293, 7.7, 0.015},
    {2902, "VANADIS 4", MTE, 0, -1, 473.15, 10.9e-6, 0.06},
    {2902, "VANADIS 4", E, 0, -1, 293, 215, 0.05},
    {2903, "VANADIS 6", RHO, 0, -1, 293, 7.65, 0.015},
    {2903, "VANADIS 6", E, 0, -1, 293, 215, 0.05},
    {2904, "Boehler K353", RHO, 0, -1, 293, 7.7, 0.01},
    {2904, "Boehler K353", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2904, "Boehler K353", K, 0, -1, 293, 0.2, 0.15},
    {2904, "Boehler K353", CP, 0, -1, 293.15, 0.46 / 4.184, 0.05},
    {2904, "Boehler K353", E, 0, -1, 293.15, 210, 0.03},
    {2905, "Boehler K340 ECOSTAR", RHO, 0, -1, 293, 7.7, 0.01},
    {2905, "Boehler K340 ECOSTAR", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2905, "Boehler K340 ECOSTAR", K, 0, -1, 293.15, 0.2, 0.15},
    {2905, "Boehler K340 ECOSTAR", RES, 0, -1, 293.15, 6e-7, 0.15},
    {2906, "Boehler K360", RHO, 0, -1, 293, 7.7, 0.01},
    {2906, "Boehler K360", CP, 0, -1, 293.15, 0.46 / 4.184, 0.05},
    {2907, "Boehler K390", RHO, 0, -1, 293, 7.55, 0.015},
    {2907, "Boehler K390", MTE, 0, -1, 373.15, 10.4e-6, 0.06},
    {2908, "Boehler K490", RHO, 0, -1, 293, 7.8, 0.01},
    {2908, "Boehler K490", E, 0, -1, 293.15, 215, 0.05},
    {2909, "Boehler K890", RHO, 0, -1, 293, 7.85, 0.015},
    {2909, "Boehler K890", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {2909, "Boehler K890", K, 0, -1, 293.15, 0.22, 0.1},
    {2909, "Boehler K890", E, 0, -1, 293.15, 220, 0.04},
    {2910, "Boehler M261", RHO, 0, -1, 293, 7.75, 0.015},
    {2910, "Boehler M261", MTE, 0, -1, 373.15, 12.5e-6, 0.06},
    {2910, "Boehler M261", K, 0, -1, 293, 0.3, 0.1},
    {2911, "Boehler M300", RHO, 0, -1, 293, 7.7, 0.01},
    {2911, "Boehler M300", MTE, 0, -1, 373.15, 10.4e-6, 0.05},
    {2911, "Boehler M300", MTE, 0, -1, 673.15, 11.6e-6, 0.05},
    {2911, "Boehler M300", K, 0, -1, 293.15, 0.15, 0.1},
    {2911, "Boehler M300", CP, 0, -1, 293.15, 0.43 / 4.184, 0.03},
    {2911, "Boehler M300", RES, 0, -1, 293.15, 8e-7, 0.1},
    {2911, "Boehler M300", E, 0, -1, 293, 215, 0.05},
    {2911, "Boehler M300", E, 0, -1, 673.15, 190, 0.05},
};

}  // namespace

TEST(ToolSteelsP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(41, p18().expectAgreeing(CASES));
}

// K360's quoted conductivity, 0.163 W/(cm K) at 20 C, lies under the 0.2
// of the 8 % chromium cold-work steels (it reaches 0.22 at 300 C).
TEST(ToolSteelsP18_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  p18().expectSourcesOwn({2906, "Boehler K360", K, 0, -1, 293, 0.2, 0.15, Q});
}

// Every curve of the class is a sheet's own; sampled over its range each
// stays positive, the densities and moduli fall and the linear expansions
// and mean coefficients rise.  The instantaneous coefficients rise to 700 K (K340's and M300's
// level off above 750 K); the conductivities of the hardened cold-work
// steels rise to their ends, while those of the hot-work steel TLS 2714
// and the mould steel M261 peak near 640 K and 530 K and fall a little, as
// lower-alloyed steels' do.
TEST(ToolSteelsP18_HandbookValues, TheSheetsCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p18(), [](long uid, int p, int) -> CurveRun {
    if (p == RHO || p == E) return {-1};
    if (p == DLL || p == MTE) return {1};
    if (p == CTE) return {1, 700};
    if (p == K) return {uid == 2895 || uid == 2910 ? 0 : 1};
    return {0};
  });
}
