// The Deutsche Edelstahlwerke Cryodur and Formadur grades of
// zDefineToolSteelsP21 against well-established handbook values: densities,
// expansion, conductivity, specific heat and modulus, and the run of the
// curves with temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p21() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(21, 21), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Low-alloy tool and spring steels (80CrV2, 61CrSiV5, 60WCrV8,
// 60NiCrMoV12-4): 7.85 g/cm3, 12e-6 /K to 100 C, 0.32-0.37 W/(cm K), 0.107
// cal/(g K) and 210 GPa.  12 % chromium ledeburitic X210CrW12: 7.7 g/cm3,
// 10.5e-6 /K, 0.18 W/(cm K); 8 % chromium X100CrMoV8-1-1: 7.7 g/cm3, 11e-6
// /K, 0.22 W/(cm K).  The mould steels: 1.7 % chromium pre-hardened 7.85
// g/cm3, 11.5e-6 /K, 0.34 W/(cm K); case-hardening 21MnCr5 7.85 g/cm3, 12e-6
// /K, 0.42 W/(cm K).
const Case CASES[] = {
    {2976, "Cryodur 2235", RHO, 0, -1, 293.15, 7.85, 0.01},
    {2976, "Cryodur 2235", K, 0, -1, 293, 0.37, 0.12},
    {2976, "Cryodur 2235", CP, 0, -1, 293, 0.107, 0.03},
    {2976, "Cryodur 2235", E, 0, -1, 293, 210, 0.02},
    {2977, "Cryodur 2243", RHO, 0, -1, 293.15, 7.85, 0.01},
    {2973, "Cryodur 2436", RHO, 0, -1, 293, 7.7, 0.01},
    {2973, "Cryodur 2436", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {2973, "Cryodur 2436", K, 0, -1, 293, 0.18, 0.12},
    {2978, "Cryodur 2550", RHO, 0, -1, 293, 7.85, 0.01},
    {2978, "Cryodur 2550", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {2978, "Cryodur 2550", K, 0, -1, 293, 0.35, 0.12},
    {2980, "Cryodur 2743", RHO, 0, -1, 293, 7.85, 0.01},
    {2980, "Cryodur 2743", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {2980, "Cryodur 2743", K, 0, -1, 293, 0.32, 0.12},
    {2984, "Cryodur 2990", RHO, 0, -1, 293, 7.7, 0.01},
    {2984, "Cryodur 2990", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2984, "Cryodur 2990", K, 0, -1, 293, 0.22, 0.12},
    {2995, "Formadur 320", RHO, 0, -1, 293, 7.85, 0.01},
    {2995, "Formadur 320", MTE, 0, -1, 373.15, 11.5e-6, 0.06},
    {2995, "Formadur 320", K, 0, -1, 293, 0.34, 0.1},
    {2965, "Formadur 2162", RHO, 0, -1, 293, 7.85, 0.01},
    {2965, "Formadur 2162", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {2965, "Formadur 2162", K, 0, -1, 293, 0.42, 0.1},
};

}  // namespace

TEST(ToolSteelsP21_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, p21().expectAgreeing(CASES));
}

// Every curve of the class is a sheet's own or the catalogue's; sampled over
// its range each stays positive.  Densities, moduli and diffusivities fall
// (the shared bulk modulus within 1 %, where its segments join at 300 K);
// linear expansions and mean coefficients rise, and the coefficients (the
// Formadur pair's from its low start at 20 C); the shared specific heat
// rises to its magnetic peak above 1000 K and the shared Poisson's ratio
// rises.
TEST(ToolSteelsP21_HandbookValues, TheCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p21(), [](long, int p, int) -> CurveRun {
    if (p == B) return {-1, NAN, 0.01};
    if (p == RHO || p == E || p == G || p == DIF) return {-1};
    if (p == DLL || p == MTE || p == CTE || p == NU) return {1};
    if (p == CP) return {1, 1000};
    return {0};
  });
}
