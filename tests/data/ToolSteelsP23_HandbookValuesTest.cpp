// The SIHARD grades of zDefineToolSteelsP23 against well-established
// handbook values: densities, expansion, conductivity, resistivity and
// modulus, the source's own low mean coefficient of SIHARD 2631, and the
// run of the curves with temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p23() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(23, 23), 13, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// 12 % chromium ledeburitic steels (X210CrW12, 1.2601): 7.7 g/cm3, 10.5e-6
// /K to 100 C, 0.18 W/(cm K), 0.6 uohm-m.  Tungsten-vanadium and
// manganese-chromium-vanadium tool steels (120WV4, 110WCrV5, 80WCrV8,
// 90MnCrV8): 7.85 g/cm3, 11-12e-6 /K, 0.33 W/(cm K), 0.35 uohm-m.  8 %
// chromium grades (K561, S460): 7.7-7.8 g/cm3, 11e-6 /K, 0.2-0.25 W/(cm K),
// 0.6 uohm-m.  Nickel-chromium-molybdenum X45NiCrMo4: 7.85 g/cm3, 12e-6 /K,
// 0.3 W/(cm K).  Tool steels 210 GPa.
const Case CASES[] = {
    {11667, "SIHARD 2436", RHO, 0, -1, 293, 7.7, 0.015},
    {11667, "SIHARD 2436", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {11667, "SIHARD 2436", K, 0, -1, 293, 0.18, 0.12},
    {11667, "SIHARD 2436", RES, 0, -1, 293.15, 6e-7, 0.12},
    {11677, "SIHARD 2516", RHO, 0, -1, 293, 7.85, 0.01},
    {11677, "SIHARD 2516", K, 0, -1, 293.15, 0.33, 0.1},
    {11678, "SIHARD 2519", RHO, 0, -1, 293, 7.85, 0.01},
    {11678, "SIHARD 2519", MTE, 0, -1, 373.15, 11.0e-6, 0.05},
    {11676, "SIHARD 2552", RHO, 0, -1, 293, 7.85, 0.015},
    {11676, "SIHARD 2552", E, 0, -1, 293.15, 210, 0.02},
    {11666, "SIHARD 2601", RHO, 0, -1, 293, 7.7, 0.01},
    {11666, "SIHARD 2601", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {11666, "SIHARD 2601", K, 0, -1, 293.15, 0.18, 0.12},
    {11666, "SIHARD 2601", RES, 0, -1, 293.15, 6e-7, 0.12},
    {11649, "SIHARD 2631", RHO, 0, -1, 293, 7.8, 0.01},
    {11634, "SIHARD 2838", RHO, 0, -1, 293, 7.8, 0.01},
    {11658, "SIHARD 2842", RHO, 0, -1, 293, 7.85, 0.01},
    {11658, "SIHARD 2842", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {11658, "SIHARD 2842", K, 0, -1, 293.15, 0.33, 0.12},
    {11658, "SIHARD 2842", RES, 0, -1, 293.15, 3.5e-7, 0.1},
    {11693, "SIHARD K561", RHO, 0, -1, 293, 7.8, 0.01},
    {11693, "SIHARD K561", K, 0, -1, 293, 0.23, 0.12},
    {11693, "SIHARD K561", RES, 0, -1, 293.15, 6e-7, 0.12},
    {11670, "SIHARD S150", RHO, 0, -1, 293, 7.85, 0.01},
    {11670, "SIHARD S150", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {11670, "SIHARD S150", K, 0, -1, 293.15, 0.3, 0.1},
    {11672, "SIHARD S460", RHO, 0, -1, 293, 7.7, 0.01},
    {11672, "SIHARD S460", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {11672, "SIHARD S460", K, 0, -1, 293, 0.2, 0.15},
};

}  // namespace

TEST(ToolSteelsP23_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(29, p23().expectAgreeing(CASES));
}

// SIHARD 2631's mean coefficient, 9.8e-6 /K to 100 C from the sheet's
// sixth-degree fit, lies under the 11e-6 of 8 % chromium steels.
TEST(ToolSteelsP23_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  p23().expectSourcesOwn({11649, "SIHARD 2631", MTE, 0, -1, 373.15, 11.0e-6, 0.06, Q});
}

// Every curve of the class is a source's own; sampled over its range each
// stays positive.  Densities fall and linear expansions rise; the mean and
// instantaneous coefficients rise to 700 K (K561's mean coefficient levels
// off near 650 K, short of its segments' join at 673 K).
TEST(ToolSteelsP23_HandbookValues, TheCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p23(), [](long uid, int p, int) -> CurveRun {
    if (p == RHO) return {-1};
    if (p == DLL) return {1};
    if (p == MTE && uid == 11693) return {1, 640};
    if (p == MTE || p == CTE) return {1, 700};
    return {0};
  });
}
