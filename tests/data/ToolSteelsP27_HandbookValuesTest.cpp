// The YSS grades of zDefineToolSteelsP27 against well-established handbook
// values of their classes: densities, expansion, conductivity, modulus and
// strength at a stated hardness, the sources' own values where they part
// from them, and the run of the curves with temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p27() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(27, 27), 12, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// H13-class (SKD61) die-casting die steels: 7.8 g/cm3, 10.8e-6 /K to 100 C
// and 12.6e-6 to 500 C, 210 GPa and 0.25-0.27 W/(cm K) at 20 C, 0.30 at
// 400 C.  Nickel-chromium-molybdenum die steels (SKT4 class): 7.85 g/cm3,
// 11.5e-6 /K to 100 C, 0.34 W/(cm K).  P20 and P21-class mould steels: 7.85
// g/cm3, 11.5e-6 /K to 100 C, 0.34 W/(cm K), 205 GPa; 37, 32 and 40 HRC are
// tensile strengths of about 1160, 1000 and 1260 MPa.  8 % chromium steels:
// 7.75 g/cm3, 11.5e-6 /K to 100 C.
const Case CASES[] = {
    {12758, "YSS CENA-V", RHO, 0, -1, 293, 7.85, 0.015},
    {12758, "YSS CENA-V", E, 0, -1, 293.15, 205, 0.03},
    {12758, "YSS CENA-V", K, 0, -1, 293, 0.34, 0.1},
    {12758, "YSS CENA-V", UTS, 0, -1, 293.15, 1160, 0.05},
    {12758, "YSS CENA-V", MTE, 0, -1, 373.15, 11.5e-6, 0.05, Q},
    {12753, "YSS DAC3", RHO, 0, 0, 293, 7.8, 0.015},
    {12753, "YSS DAC3", MTE, 0, 0, 373.15, 10.8e-6, 0.05},
    {12753, "YSS DAC3", MTE, 0, 0, 773.15, 12.6e-6, 0.05},
    {12753, "YSS DAC3", E, 0, 0, 293, 210, 0.03},
    {12753, "YSS DAC3", K, 0, 0, 293, 0.26, 0.1},
    {12753, "YSS DAC3", K, 0, 0, 673.15, 0.30, 0.1},
    {12752, "YSS DAC10", RHO, 0, 0, 293, 7.8, 0.015},
    {12752, "YSS DAC10", MTE, 0, 0, 773.15, 12.6e-6, 0.05},
    {12752, "YSS DAC10", E, 0, 0, 293, 210, 0.03},
    {12752, "YSS DAC10", K, 0, 0, 293, 0.26, 0.1},
    {12760, "YSS DAC45", RHO, 0, 0, 293, 7.8, 0.015},
    {12760, "YSS DAC45", MTE, 0, 0, 773.15, 12.6e-6, 0.05},
    {12760, "YSS DAC45", K, 0, 0, 293, 0.26, 0.1},
    {12760, "YSS DAC45", MTE, 0, 0, 373.15, 10.8e-6, 0.05, Q},
    {12754, "YSS DAC55", RHO, 0, 0, 293, 7.8, 0.015},
    {12754, "YSS DAC55", MTE, 0, 0, 373.15, 10.8e-6, 0.05},
    {12754, "YSS DAC55", E, 0, 0, 293, 210, 0.03},
    {12754, "YSS DAC55", K, 0, 0, 293, 0.26, 0.1},
    {12755, "YSS DAC-MAGIC", RHO, 0, 0, 293, 7.8, 0.015},
    {12755, "YSS DAC-MAGIC", MTE, 0, 0, 773.15, 12.6e-6, 0.05},
    {12755, "YSS DAC-MAGIC", E, 0, 0, 293, 210, 0.03},
    {12755, "YSS DAC-MAGIC", K, 0, 0, 293, 0.26, 0.1},
    {12756, "YSS DM", RHO, 0, 0, 293, 7.85, 0.015},
    {12756, "YSS DM", MTE, 0, 0, 373.15, 11.5e-6, 0.05},
    {12756, "YSS DM", E, 0, 0, 293, 210, 0.03},
    {12756, "YSS DM", K, 0, 0, 293, 0.34, 0.1},
    {12741, "YSS HI-PM1", RHO, 0, -1, 293, 7.85, 0.015},
    {12741, "YSS HI-PM1", MTE, 0, -1, 373.15, 11.5e-6, 0.05},
    {12741, "YSS HI-PM1", K, 0, -1, 293, 0.34, 0.1},
    {12741, "YSS HI-PM1", UTS, 0, 0, 293.15, 1260, 0.05},
    {12742, "YSS HI-PM7", RHO, 0, -1, 293, 7.85, 0.015},
    {12742, "YSS HI-PM7", MTE, 0, -1, 373.15, 11.5e-6, 0.05},
    {12742, "YSS HI-PM7", K, 0, -1, 293, 0.34, 0.1},
    {12742, "YSS HI-PM7", UTS, 0, -1, 293.15, 1000, 0.05},
    {12744, "YSS HI-PM31", RHO, 0, -1, 293, 7.75, 0.015},
    {12744, "YSS HI-PM31", MTE, 0, -1, 373.15, 11.5e-6, 0.05, Q},
};

}  // namespace

TEST(ToolSteelsP27_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(38, p27().expectAgreeingUnsourced(CASES));
}

// The expansion of CENA-V, 10.6e-6 /K to 100 C, and of DAC45, 9.5e-6 /K,
// lie below those of their classes, HI-PM31's 12.4e-6 /K above that of 8 %
// chromium steels.
TEST(ToolSteelsP27_HandbookValues, TheSourcesOwnValuesStayRecorded) { p27().expectSourcesOwnOf(CASES); }

// Every curve of the class is a source's own; sampled over its range each
// stays positive.  Densities, moduli and the fatigue strengths fall; linear
// expansions and mean coefficients rise; the coefficients rise to 700 K.
TEST(ToolSteelsP27_HandbookValues, TheCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p27(), [](long, int p, int) -> CurveRun {
    if (p == RHO || p == E || p == DefinePropNames::FATIGUE_S_N_CURVE) return {-1};
    if (p == DLL || p == MTE) return {1};
    if (p == CTE) return {1, 700};
    return {0};
  });
}
