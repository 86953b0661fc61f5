// The Formadur grades, Marlock C1650, Rovalma HTCS 130 and the SIHARD grades
// of zDefineToolSteelsP22 against well-established handbook values:
// densities, expansion, conductivity, resistivity, modulus and strength,
// the source's own values of SIHARD 2243, and the run of the curves with
// temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p22() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(22, 22), 17, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// 13 % chromium X37Cr13: 7.7 g/cm3, 10.5e-6 /K to 100 C, 0.23 W/(cm K);
// 18 % chromium X91CrMoV18 7.7 g/cm3, 10.4e-6 /K; nickel-chromium
// case-hardening and nitriding steels 7.85 g/cm3, 11.5-12e-6 /K, 0.35
// W/(cm K); precipitation-hardening nickel-aluminium mould steel 7.85
// g/cm3, 12.5e-6 /K, 0.28 W/(cm K); 15-5 PH 7.8 g/cm3, 10.8e-6 /K, 0.17
// W/(cm K).  Cobalt-nickel maraging steels 8.05 g/cm3, 185 GPa, about 1650
// MPa tensile strength.  Molybdenum-tungsten hot-work steel 8.0 g/cm3 and
// 12e-6 /K.  Carbon tool steels (C110W, C105W1, C70W2) 7.85 g/cm3, 11e-6
// /K, 0.48 W/(cm K) and 0.19 uohm-m; 86CrMoV7 and 105WCr6 7.85 g/cm3, 12e-6
// /K, 0.32-0.35 W/(cm K), 0.3-0.35 uohm-m; tool steels 210 GPa.
const Case CASES[] = {
    {2966, "Formadur 2190 Superclean", RHO, 0, -1, 293, 7.7, 0.01},
    {2966, "Formadur 2190 Superclean", MTE, 0, -1, 373.15, 10.5e-6, 0.06},
    {2966, "Formadur 2190 Superclean", K, 0, -1, 293, 0.23, 0.1},
    {2969, "Formadur 2361", RHO, 0, -1, 293, 7.7, 0.01},
    {2969, "Formadur 2361", MTE, 0, -1, 373.15, 10.4e-6, 0.06},
    {2971, "Formadur 2764", RHO, 0, -1, 293, 7.85, 0.01},
    {2971, "Formadur 2764", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {2971, "Formadur 2764", K, 0, -1, 293, 0.35, 0.1},
    {2972, "Formadur 2891", RHO, 0, -1, 293, 7.85, 0.01},
    {2972, "Formadur 2891", MTE, 0, -1, 373.15, 11.5e-6, 0.06},
    {2992, "Formadur PH 42 Superclean", RHO, 0, -1, 293, 7.85, 0.01},
    {2992, "Formadur PH 42 Superclean", MTE, 0, -1, 373.15, 12.5e-6, 0.05},
    {2992, "Formadur PH 42 Superclean", K, 0, -1, 293, 0.28, 0.12},
    {2993, "Formadur PH X Superclean", RHO, 0, -1, 293, 7.8, 0.01},
    {2993, "Formadur PH X Superclean", MTE, 0, -1, 373.15, 10.8e-6, 0.06},
    {2993, "Formadur PH X Superclean", K, 0, -1, 293, 0.17, 0.1},
    {15114, "Marlock C1650", RHO, 0, -1, 293.15, 8.05, 0.015},
    {15114, "Marlock C1650", E, 0, -1, 293.15, 185, 0.04},
    {15114, "Marlock C1650", UTS, 0, -1, 293, 1650, 0.06},
    {17505, "Rovalma HTCS 130", RHO, 0, -1, 293, 8.0, 0.01},
    {17505, "Rovalma HTCS 130", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {11663, "SIHARD 1554", RHO, 0, -1, 293, 7.85, 0.01},
    {11663, "SIHARD 1554", MTE, 0, -1, 373.15, 11.0e-6, 0.05},
    {11663, "SIHARD 1554", K, 0, -1, 293.15, 0.48, 0.1},
    {11663, "SIHARD 1554", RES, 0, -1, 293.15, 1.9e-7, 0.1},
    {11660, "SIHARD 1620", RHO, 0, -1, 293, 7.85, 0.01},
    {11673, "SIHARD 2327", RHO, 0, -1, 293, 7.85, 0.01},
    {11673, "SIHARD 2327", MTE, 0, -1, 373.15, 12.0e-6, 0.06},
    {11673, "SIHARD 2327", K, 0, -1, 293.15, 0.35, 0.1},
    {11673, "SIHARD 2327", RES, 0, -1, 293.15, 3e-7, 0.12},
    {11659, "SIHARD 2419", RHO, 0, -1, 293, 7.85, 0.01},
    {11659, "SIHARD 2419", MTE, 0, -1, 373.15, 12.0e-6, 0.06},
    {11659, "SIHARD 2419", K, 0, -1, 293.15, 0.32, 0.1},
    {11659, "SIHARD 2419", E, 0, -1, 293.15, 210, 0.02},
};

}  // namespace

TEST(ToolSteelsP22_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(34, p22().expectAgreeing(CASES));
}

// SIHARD 2243 (61CrSiV5): the Ravne sheet's 0.2 W/(cm K) and 7.70 g/cm3
// lie well under the 0.335 and 7.87 that Deutsche Edelstahlwerke's sheet
// gives for the same steel (Cryodur 2243) and the handbook's for a
// silicon-chromium spring steel.
TEST(ToolSteelsP22_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  p22().expectSourcesOwn({11671, "SIHARD 2243", K, 0, -1, 293.15, 0.335, 0.15, S});
  p22().expectSourcesOwn({11671, "SIHARD 2243", RHO, 0, -1, 293, 7.87, 0.015, Q});
}

// Every curve of the class is a source's own; sampled over its range each
// stays positive.  Densities fall, linear expansions and mean coefficients
// rise, and the coefficients to 700 K (Formadur 2361's and 2764's, slopes
// of quartic fits, dip a little near 420 K); Marlock's strengths and
// elongation and HTCS 130's conductivity and diffusivity fall, its
// specific heat rises.
TEST(ToolSteelsP22_HandbookValues, TheCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p22(), [](long uid, int p, int) -> CurveRun {
    if (p == RHO || p == UTS || p == YS) return {-1};
    if (p == DLL || p == MTE) return {1};
    if (p == CTE) return {uid == 2969 || uid == 2971 ? 0 : 1, 700};
    if (uid == 17505 && (p == K || p == DIF)) return {-1};
    if (uid == 17505 && p == CP) return {1};
    return {0};
  });
}
