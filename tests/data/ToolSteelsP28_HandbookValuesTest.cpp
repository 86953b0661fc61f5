// The YSS grades of zDefineToolSteelsP28 against well-established handbook
// values of their classes: densities, expansion, conductivity, modulus and
// strength, the sources' own values where they part from them, and the run
// of the curves with temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p28() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(28, 28), 12, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// 13-16 % chromium mould steels (420 class): 7.75 g/cm3, 10.5e-6 /K to 100
// C, 0.24 W/(cm K); 52 HRC is a tensile strength of about 1900 MPa.  P20
// and P21-class mould steels: 7.8-7.85 g/cm3, 11.5e-6 /K, 0.34 W/(cm K); 40
// HRC about 1260 MPa.  17-4 PH (630) steels: 7.8 g/cm3, 10.8e-6 /K, 0.17
// W/(cm K).  18 % nickel maraging steels: 8.0 g/cm3, 10.1e-6 /K, 0.25 W/(cm K).
// Cold-work steels of the D2 class: 7.7 g/cm3, 10.5e-6 /K, 0.2 W/(cm K),
// 210 GPa.  Matrix high-speed steels: 7.85 g/cm3, 10.5e-6 /K to 100 C, 210
// GPa.
const Case CASES[] = {
    {12743, "YSS HI-PM38", RHO, 0, -1, 293, 7.75, 0.015},
    {12743, "YSS HI-PM38", MTE, 0, -1, 373.15, 10.5e-6, 0.05},
    {12743, "YSS HI-PM38", UTS, 0, -1, 293.15, 1900, 0.05},
    {12745, "YSS HI-PM75", RHO, 0, -1, 293, 7.85, 0.015},
    {12746, "YSS HI-PM77", RHO, 0, -1, 293, 7.75, 0.015},
    {12746, "YSS HI-PM77", MTE, 0, -1, 373.15, 10.5e-6, 0.05},
    {12746, "YSS HI-PM77", K, 0, -1, 293, 0.24, 0.1},
    {12747, "YSS HI-PM MAGIC", RHO, 0, -1, 293, 7.8, 0.015},
    {12747, "YSS HI-PM MAGIC", MTE, 0, -1, 373.15, 11.5e-6, 0.05},
    {12747, "YSS HI-PM MAGIC", UTS, 0, -1, 293.15, 1260, 0.06},
    {12748, "YSS HI-PM PRO", RHO, 0, -1, 293, 7.85, 0.015},
    {12748, "YSS HI-PM PRO", MTE, 0, -1, 373.15, 11.5e-6, 0.05, Q},
    {12748, "YSS HI-PM PRO", UTS, 0, -1, 293.15, 1260, 0.06},
    {12749, "YSS PSL", RHO, 0, -1, 293, 7.8, 0.015},
    {12749, "YSS PSL", K, 0, -1, 293, 0.17, 0.1},
    {12736, "YSS SLD-MAGIC", RHO, 0, -1, 293, 7.7, 0.015},
    {12736, "YSS SLD-MAGIC", E, 0, -1, 293.15, 210, 0.03},
    {12750, "YSS YAG", RHO, 0, -1, 293, 8.0, 0.015},
    {12750, "YSS YAG", MTE, 0, -1, 373.15, 10.1e-6, 0.05},
    {12751, "YSS ZCD-M", RHO, 0, -1, 293, 7.7, 0.015},
    {12751, "YSS ZCD-M", MTE, 0, -1, 373.15, 10.5e-6, 0.05},
    {12740, "YSS YXR33", RHO, 0, 0, 293, 7.85, 0.015},
    {12740, "YSS YXR33", MTE, 0, 0, 373.15, 10.5e-6, 0.05},
    {12740, "YSS YXR33", E, 0, 0, 293, 210, 0.03},
};

}  // namespace

TEST(ToolSteelsP28_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, p28().expectAgreeingUnsourced(CASES));
}

// HI-PM PRO's expansion, 12.7e-6 /K to 100 C, lies above that of P21-class
// mould steels.
TEST(ToolSteelsP28_HandbookValues, TheSourcesOwnValuesStayRecorded) { p28().expectSourcesOwnOf(CASES); }

// Every curve of the class is a source's own; sampled over its range each
// stays positive.  Densities, moduli, tensile and fatigue strengths fall;
// linear expansions and mean coefficients rise; the coefficients rise to
// 700 K but PSL's, which peaks near 568 K with its linear expansion.
TEST(ToolSteelsP28_HandbookValues, TheCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p28(), [](long uid, int p, int) -> CurveRun {
    if (p == RHO || p == E || p == UTS || p == DefinePropNames::FATIGUE_S_N_CURVE) return {-1};
    if (p == DLL || p == MTE) return {1};
    if (p == CTE) return {1, uid == 12749 ? 560.0 : 700.0};
    return {0};
  });
}
