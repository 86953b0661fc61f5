// The SITHERM, Thermodur and YSS grades of zDefineToolSteelsP26 against
// well-established handbook values of their classes: densities, expansion,
// conductivity, specific heat, resistivity, modulus and strength, the
// sources' own conductivities where they part from them, and the run of
// the curves with temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p26() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(26, 26), 14, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int CON = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr double J_TO_CAL = 0.2390057;

// Hot-work tool steels (H11, H13, H10 and molybdenum classes): 7.8-7.85
// g/cm3, 11-11.5e-6 /K to 100 C and 12.8-13e-6 to 500 C, 0.25-0.3 W/(cm K)
// at 20 C, 0.46 J/(g K), 0.5 uohm-m, 210 GPa; P20-class mould steels
// conduct 0.34 W/(cm K).  25 % chromium, 20 % nickel austenitic steels
// (310 class): 7.9 g/cm3, 15.9e-6 /K to 100 C and 17e-6 to 500 C, 0.14
// W/(cm K) at 20 C and 0.187 at 500 C.  17 % chromium, 2 % nickel
// martensitic steels (431 class): 7.7 g/cm3, 10.2e-6 /K to 100 C.  P21-class
// mould steels: 7.8 g/cm3, 12.5e-6 /K to 400 C, 205 GPa; 40 HRC is a
// tensile strength of about 1260 MPa.
const Case CASES[] = {
    {11695, "SITHERM S140R", RHO, 0, -1, 293, 7.85, 0.015},
    {11695, "SITHERM S140R", MTE, 0, -1, 373.15, 11.0e-6, 0.05},
    {11695, "SITHERM S140R", E, 0, -1, 293, 210, 0.03},
    {11695, "SITHERM S140R", CP, 0, -1, 293, 0.46 * J_TO_CAL, 0.05},
    {11695, "SITHERM S140R", RES, 0, -1, 293, 5.0e-7, 0.1},
    {11695, "SITHERM S140R", K, 0, -1, 293, 0.34, 0.15, Q},
    {11690, "SITHERM S360R", RHO, 0, -1, 293, 7.8, 0.015},
    {11690, "SITHERM S360R", MTE, 0, -1, 473.15, 11.5e-6, 0.05},
    {11690, "SITHERM S360R", E, 0, -1, 293.15, 210, 0.03},
    {11690, "SITHERM S360R", RES, 0, -1, 293, 5.0e-7, 0.1},
    {11690, "SITHERM S360R", CON, 0, -1, 293, 2.0e6, 0.1},
    {11690, "SITHERM S360R", K, 0, -1, 293, 0.27, 0.1, Q},
    {11691, "SITHERM S361R", RHO, 0, -1, 293, 7.85, 0.015},
    {11691, "SITHERM S361R", CP, 0, -1, 293, 0.46 * J_TO_CAL, 0.05},
    {11691, "SITHERM S361R", K, 0, -1, 293, 0.27, 0.1, Q},
    {2985, "Thermodur 2342 EFS", RHO, 0, -1, 293, 7.8, 0.015},
    {2985, "Thermodur 2342 EFS", MTE, 0, -1, 373.15, 11.0e-6, 0.05},
    {2985, "Thermodur 2342 EFS", MTE, 0, -1, 773.15, 12.8e-6, 0.05},
    {2985, "Thermodur 2342 EFS", K, 0, -1, 293, 0.25, 0.1},
    {2986, "Thermodur 2367 EFS / 2367 EFS Superclean", RHO, 0, -1, 293, 7.85, 0.015},
    {2986, "Thermodur 2367 EFS / 2367 EFS Superclean", MTE, 0, -1, 373.15, 11.5e-6, 0.05},
    {2986, "Thermodur 2367 EFS / 2367 EFS Superclean", MTE, 0, -1, 773.15, 13.0e-6, 0.05},
    {2986, "Thermodur 2367 EFS / 2367 EFS Superclean", K, 0, 1, 293, 0.27, 0.12},
    {2991, "Thermodur 2383 Supercool", RHO, 0, -1, 293, 7.85, 0.015},
    {2991, "Thermodur 2383 Supercool", MTE, 0, -1, 373.15, 12.0e-6, 0.05},
    {2991, "Thermodur 2383 Supercool", K, 0, -1, 293, 0.34, 0.15, Q},
    {2987, "Thermodur 2782 Superclean", RHO, 0, -1, 293, 7.9, 0.015},
    {2987, "Thermodur 2782 Superclean", MTE, 0, -1, 373.15, 15.9e-6, 0.05},
    {2987, "Thermodur 2782 Superclean", MTE, 0, -1, 773.15, 17.0e-6, 0.05},
    {2987, "Thermodur 2782 Superclean", K, 0, -1, 293, 0.14, 0.1},
    {2987, "Thermodur 2782 Superclean", K, 0, -1, 773.15, 0.187, 0.1},
    {2988, "Thermodur 2787 / 2787 Superclean", RHO, 0, -1, 293, 7.7, 0.015},
    {2988, "Thermodur 2787 / 2787 Superclean", MTE, 0, -1, 373.15, 10.2e-6, 0.05},
    {2989, "Thermodur 2999 EFS Superclean", RHO, 0, -1, 293, 7.85, 0.015},
    {2989, "Thermodur 2999 EFS Superclean", MTE, 0, -1, 373.15, 11.5e-6, 0.05},
    {2989, "Thermodur 2999 EFS Superclean", MTE, 0, -1, 773.15, 12.8e-6, 0.05},
    {2989, "Thermodur 2999 EFS Superclean", K, 0, 1, 293, 0.3, 0.1},
    {2990, "Thermodur E 38 K", RHO, 0, -1, 293, 7.8, 0.015},
    {2990, "Thermodur E 38 K", MTE, 0, -1, 373.15, 11.0e-6, 0.05},
    {2990, "Thermodur E 38 K", MTE, 0, -1, 773.15, 12.8e-6, 0.05},
    {2990, "Thermodur E 38 K", K, 0, 1, 293, 0.27, 0.1},
    {12739, "YSS CENA1", RHO, 0, -1, 293, 7.8, 0.015},
    {12739, "YSS CENA1", MTE, 0, -1, 673.15, 12.5e-6, 0.05},
    {12739, "YSS CENA1", E, 0, -1, 293.15, 205, 0.03},
    {12739, "YSS CENA1", UTS, 0, -1, 293.15, 1260, 0.05},
    {12739, "YSS CENA1", K, 0, -1, 293, 0.34, 0.15, Q},
};

}  // namespace

TEST(ToolSteelsP26_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(41, p26().expectAgreeingUnsourced(CASES));
}

// The sheets' own conductivities at 20 C: SITHERM S140R's 0.50 W/(cm K) and
// Thermodur 2383 Supercool's 0.45, high-conductivity hot-work grades, and
// the Ravnex grades' 0.32, above those of 5 % chromium hot-work steels;
// YSS CENA1's 0.20, below that of P20-class mould steels.
TEST(ToolSteelsP26_HandbookValues, TheSourcesOwnValuesStayRecorded) { p26().expectSourcesOwnOf(CASES); }

// Every curve of the class is a source's own; sampled over its range each
// stays positive.  Densities, diffusivities, electrical conductivities and
// SITHERM S140R's modulus fall; linear expansions, specific heats and
// resistivities rise (SITHERM S140R's to 820 K, beyond which its sheet's
// upper piece bows back by 4.5 % to 873 K); the mean and instantaneous
// coefficients rise to 700 K but Thermodur E 38 K's coefficient, which dips between 413 K and
// 600 K.
TEST(ToolSteelsP26_HandbookValues, TheCurvesRunAsASteelsDo) {
  using ToolSteelsTest::CurveRun;
  ToolSteelsTest::expectEveryCurveRuns(p26(), [](long uid, int p, int) -> CurveRun {
    if ((p == RES || p == CON) && uid == 11695) return {p == RES ? 1 : -1, 820};
    if (p == RHO || p == DIF || p == CON || p == E) return {-1};
    if (p == DLL || p == CP || p == RES) return {1};
    if (p == CTE && uid == 2990) return {0};
    if (p == MTE || p == CTE) return {1, 700};
    return {0};
  });
}
