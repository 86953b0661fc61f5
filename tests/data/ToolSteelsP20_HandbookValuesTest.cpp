// The Boehler high-speed, hot-work and hot-stamping steels, Corroplast and
// Cryodur 2101 of zDefineToolSteelsP20 against well-established handbook
// values: densities, expansion, conductivity, specific heat, resistivity
// and modulus of the solid, density and surface tension of molten W360,
// the sources' own densities that part from them, and the run of the
// curves with temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p20() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(20, 20), 14, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Powder high-speed steel HS6-5-3C (S790) 8.05 g/cm3, 230 GPa, 0.22
// W/(cm K).  5 % chromium hot-work steels (W350 to W460, the H11 and H13
// class): 7.8 g/cm3, 11e-6 /K to 100 C, 0.28 W/(cm K), 0.46 J/(g K), 0.55
// uohm-m and 215 GPa at 20 C, about 165 GPa at 600 C; the melt about 7.0
// g/cm3 and 1.8 N/m near its liquidus.  Molybdenum-tungsten hot-stamping
// steels about 7.9 g/cm3.  A 12.5 % chromium steel (Corroplast) 7.7
// g/cm3, 10.5e-6 /K and 0.25 W/(cm K); the silicon-manganese spring steel
// 62SiMnCr4 7.8 g/cm3, 12e-6 /K, 0.35 W/(cm K), 0.107 cal/(g K) and 210
// GPa.
const Case CASES[] = {
    {2924, "Boehler S790", RHO, 0, -1, 293, 8.05, 0.015},
    {2924, "Boehler S790", E, 0, -1, 293.15, 230, 0.03},
    {2924, "Boehler S790", K, 0, -1, 293.15, 0.22, 0.12},
    {2925, "Boehler W350", RHO, 0, -1, 293, 7.8, 0.01},
    {2925, "Boehler W350", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2925, "Boehler W350", K, 0, -1, 293, 0.28, 0.12},
    {2925, "Boehler W350", CP, 0, -1, 293.15, 0.46 / 4.184, 0.03},
    {2925, "Boehler W350", E, 0, -1, 293.15, 215, 0.03},
    {2926, "Boehler W360", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2926, "Boehler W360", RES, 0, -1, 293.15, 5.5e-7, 0.12},
    {2926, "Boehler W360", RHO, 1, -1, 1749, 7.0, 0.03},
    {2926, "Boehler W360", DefinePropNames::SURFACE_TENSION, 1, -1, 1749, 1.8, 0.06},
    {2927, "Boehler W400", RHO, 0, -1, 293, 7.8, 0.01},
    {2927, "Boehler W400", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2927, "Boehler W400", K, 0, 0, 293, 0.28, 0.12},
    {2927, "Boehler W400", CP, 0, 0, 293, 0.46 / 4.184, 0.03},
    {2927, "Boehler W400", RES, 0, -1, 293, 5.5e-7, 0.1},
    {2927, "Boehler W400", E, 0, -1, 293, 215, 0.02},
    {2927, "Boehler W400", E, 0, -1, 873.15, 165, 0.05},
    {2928, "Boehler W403", RHO, 0, -1, 293, 7.8, 0.01},
    {2928, "Boehler W403", K, 0, -1, 293, 0.28, 0.12},
    {2929, "Boehler W460", RHO, 0, -1, 293, 7.8, 0.015},
    {2929, "Boehler W460", K, 0, -1, 293, 0.28, 0.12},
    {2930, "Boehler W600", RHO, 0, -1, 293.15, 7.9, 0.02},
    {2931, "Boehler W620", RHO, 0, -1, 293.15, 7.9, 0.02},
    {2994, "Corroplast", RHO, 0, -1, 293, 7.7, 0.01},
    {2994, "Corroplast", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {2994, "Corroplast", K, 0, -1, 293, 0.25, 0.12},
    {2974, "Cryodur 2101", RHO, 0, -1, 293, 7.8, 0.01},
    {2974, "Cryodur 2101", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {2974, "Cryodur 2101", K, 0, -1, 293, 0.35, 0.15},
    {2974, "Cryodur 2101", CP, 0, -1, 293, 0.107, 0.03},
    {2974, "Cryodur 2101", E, 0, -1, 293, 210, 0.02},
};

}  // namespace

TEST(ToolSteelsP20_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(33, p20().expectAgreeing(CASES));
}

// S705's density, the text of S690's (7.90 g/cm3 at 20 C), lies under the
// 8.1 of a 5 % cobalt high-speed steel; W360's, 7.60 g/cm3, under the 7.8
// of the 5 % chromium hot-work steels.  Both sheets' diffusivities are
// figured with them.
TEST(ToolSteelsP20_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  p20().expectSourcesOwn({2923, "Boehler S705", RHO, 0, -1, 293, 8.1, 0.015, Q});
  p20().expectSourcesOwn({2926, "Boehler W360", RHO, 0, -1, 293, 7.8, 0.015, Q});
}

// Every curve of the class is a source's own, the shared steel curves of
// Cryodur 2101 the catalogue's; sampled over its range each stays positive.
// Densities and moduli fall, solid and molten, and so does the surface
// tension; linear expansions, specific heats (the shared steel curve to
// its magnetic peak above 1000 K) and resistivities rise (the
// conductivities, their reciprocals, fall), the mean coefficients (S705's
// and S790's shared text to 900 K) and the coefficients (to 700 K, that
// text to 800 K), the melt's too.  The hot-stamping steels' conductivities
// fall, the hot-work steels' peak between 500 and 650 K.
TEST(ToolSteelsP20_HandbookValues, TheCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p20(), [](long uid, int p, int q) -> CurveRun {
    const bool sharedText = uid == 2923 || uid == 2924;
    if (p == RHO || p == E || p == DefinePropNames::SURFACE_TENSION || p == DefinePropNames::ELECTRICAL_CONDUCTIVITY)
      return {-1};
    if (p == DLL || p == RES) return {1};
    if (p == CP) return {1, 1000};
    if (p == MTE) return {1, sharedText && q == 0 ? 900.0 : NAN};
    if (p == CTE) return {1, q == 1 ? NAN : (sharedText ? 800.0 : 700.0)};
    if (p == K) return {uid == 2930 || uid == 2931 ? -1 : 0};
    return {0};
  });
}
