// Casting alloys from A319 on (zDefineAlAlloysP72 onwards) against handbook
// values at room temperature and above, and their supplied curves against
// their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP, FSN = DefinePropNames::FATIGUE_S_N_CURVE,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

// ASM Handbook vol. 2 for 319.0: density 2.79 g/cm3 (the casting alloys'
// article's own solid density is 2.73), mean expansion from 20 C to 100 C
// of 21.5e-6 1/K, thermal conductivity of 109 W/(m K) and specific heat of
// 0.963 J/(g K) at room temperature, 27% IACS (a resistivity of 6.39e-8
// ohm-m, the article's own is 5.1e-8), the modulus of 74 GPa and at 400 F
// about 90% of that.  For 355.0 and A355.0: density 2.71 g/cm3, mean
// expansion of 22.4e-6 1/K from 20 C to 100 C, the modulus of 70 GPa,
// sand-cast T51 195 MPa tensile and 160 MPa yield strength at room
// temperature (the source's opening yield quadratics give 165 MPa), which the
// holds keep there; a solution-treated casting's conductivity somewhat
// below the aged 355.0's 151 W/(m K).
const Case ALLOYS_A319_AND_A355[] = {
    {117, "A319", RHO, 0, -1, 293, 2.79, 0.01, Q},
    {117, "A319", MTE, 0, -1, 373, 21.5e-6, 0.03},
    {117, "A319", K, 0, -1, 293, 1.09, 0.01},
    {117, "A319", CP, 0, -1, 293, 0.963 / 4.184, 0.01},
    {117, "A319", RES, 0, -1, 293, 6.39e-8, 0.1, Q},
    {117, "A319", E, 0, -1, 293, 74.0, 0.01},
    {117, "A319", E, 0, -1, 477.59, 0.9 * 74.0, 0.03},
    {118, "A355.0", RHO, 0, -1, 293, 2.71, 0.01},
    {118, "A355.0", MTE, 0, -1, 373, 22.4e-6, 0.01},
    {118, "A355.0", E, 0, -1, 293, 70.0, 0.01},
    {118, "A355.0", E, 0, -1, 477.59, 0.9 * 70.0, 0.03},
    {118, "A355.0", UTS, 0, 0, 293, 195.0, 0.01},
    {118, "A355.0", UTS, 0, 4, 293, 195.0, 0.01},
    {118, "A355.0", UTS, 0, 1, 293, 195.0, 0.01},
    {118, "A355.0", YS, 0, 1, 293, 160.0, 0.035},
    {118, "A355.0", K, 0, 0, 293, 1.40, 0.05},
};

// ASM Handbook vol. 2 for A356.0: density 2.685 g/cm3, mean expansion from
// 20 C to 100 C of 21.5e-6 1/K, thermal conductivity of 151 W/(m K) and
// specific heat of 0.963 J/(g K) of the T6 casting at room temperature, a
// resistivity near 4.3e-8 ohm-m (40% IACS) and the modulus of 72.4 GPa,
// at 400 F about 90% of that.
const Case ALLOY_A356[] = {
    {119, "A356.0", RHO, 0, -1, 293, 2.685, 0.005},      {119, "A356.0", MTE, 0, -1, 373, 21.5e-6, 0.01},
    {119, "A356.0", K, 0, 0, 293, 1.51, 0.01},           {119, "A356.0", CP, 0, 0, 293, 0.963 / 4.184, 0.01},
    {119, "A356.0", RES, 0, -1, 293, 4.3e-8, 0.1},       {119, "A356.0", E, 0, -1, 293, 72.4, 0.015},
    {119, "A356.0", E, 0, -1, 477.59, 0.9 * 72.4, 0.03},
};

// ASM Handbook vol. 2 for A357.0: density 2.67 g/cm3, mean expansion from
// 20 C to 100 C of 21.5e-6 1/K, specific heat of 0.963 J/(g K) at room
// temperature, 40% IACS (4.3e-8 ohm-m) in the T6 temper of a commercial,
// titanium-bearing casting, the modulus of 72.4 GPa and at 400 F about 90%
// of that.
const Case ALLOY_A357[] = {
    {120, "A357", RHO, 0, 0, 293, 2.67, 0.005},        {120, "A357", MTE, 0, 0, 373.15, 21.5e-6, 0.01},
    {120, "A357", CP, 0, 0, 293, 0.963 / 4.184, 0.01}, {120, "A357", RES, 1, 1, 293, 4.3e-8, 0.05},
    {120, "A357", E, 0, -1, 293, 72.4, 0.015},         {120, "A357", E, 0, -1, 477.59, 0.9 * 72.4, 0.03},
};

// AlSi7Mg0.6: the solid density of 2.68 g/cm3 of the 7% silicon-magnesium
// casting alloys, and the melt's viscosity near 1.1 mPa s a little above
// the liquidus, the melt's resistivity near 2.7e-7 ohm-m; AlSi8Cu3's melt
// a little denser (2.5 g/cm3 near 850 K) and more resistive.  ASM Handbook
// vol. 2 for A360.0: density 2.63 g/cm3, thermal conductivity 113 W/(m K)
// of the die casting, the modulus of 71 GPa (about 90% of it at 400 F),
// die-cast F temper 317 MPa tensile and 165 MPa yield strength at room
// temperature (the holds' curves keep 303 and 170 MPa, near the 360.0
// alloy's), and a mean expansion near 21.5e-6 1/K from 20 C to 100 C.
const Case ALLOYS_ALSI7MG_TO_A360[] = {
    {15124, "AlSi7Mg0.6", RHO, 0, -1, 293.15, 2.68, 0.005},
    {15124, "AlSi7Mg0.6", DefinePropNames::VISCOSITY, 1, -1, 953, 1.1e-3, 0.05},
    {15124, "AlSi7Mg0.6", RES, 1, -1, 970, 2.7e-7, 0.02},
    {17397, "AlSi8Cu3", RHO, 1, -1, 850, 2.51, 0.01},
    {17397, "AlSi8Cu3", RES, 1, -1, 970, 2.92e-7, 0.02},
    {121, "A360.0", RHO, 0, -1, 293, 2.63, 0.005},
    {121, "A360.0", K, 0, -1, 293.15, 1.13, 0.01},
    {121, "A360.0", MTE, 0, -1, 373.15, 21.5e-6, 0.015},
    {121, "A360.0", E, 0, -1, 293, 71.0, 0.01},
    {121, "A360.0", E, 0, -1, 477.59, 0.9 * 71.0, 0.03},
    {121, "A360.0", UTS, 0, 0, 293, 317.0, 0.05},
    {121, "A360.0", YS, 0, 0, 293, 165.0, 0.035},
};

// ASM Handbook vol. 2: A380.0 density 2.71 g/cm3, thermal conductivity of
// 96 W/(m K) as cast (the die caster's resistivity of 7.50e-8 ohm-m is
// 23% IACS, the handbook's 27%), F temper die castings 324 MPa tensile and
// 160 MPa yield strength, the modulus of 71 GPa and at 400 F about 90% of
// that; 383.0 density 2.74 g/cm3 and 96 W/(m K); 390.0 density 2.73 g/cm3,
// mean expansion of 18.0e-6 1/K from 20 C to 100 C and the modulus of 81.2
// GPa; A444.0 density 2.68 g/cm3; the maker's 2.64 g/cm3 for Silafont 36.
const Case ALLOYS_A380_TO_SILAFONT36[] = {
    {122, "A380.0", RHO, 0, -1, 293, 2.71, 0.005},
    {122, "A380.0", K, 0, 0, 293, 0.96, 0.01},
    {122, "A380.0", UTS, 0, 0, 293, 324.0, 0.02},
    {122, "A380.0", YS, 0, 0, 293, 160.0, 0.02},
    {122, "A380.0", E, 0, -1, 293, 71.0, 0.01},
    {122, "A380.0", E, 0, -1, 477.59, 0.9 * 71.0, 0.03},
    {15104, "A383", RHO, 0, -1, 293, 2.74, 0.005},
    {15104, "A383", K, 0, -1, 293.15, 0.96, 0.01},
    {123, "A390", RHO, 0, -1, 293, 2.73, 0.005},
    {123, "A390", MTE, 0, -1, 373.15, 18.0e-6, 0.01},
    {123, "A390", E, 0, -1, 293, 81.2, 0.01},
    {123, "A390", E, 0, -1, 477.59, 0.9 * 81.2, 0.03},
    {8930, "A444.0 (formerly A344.0)", RHO, 0, 0, 293, 2.68, 0.005},
    {124, "Silafont 36", RHO, 0, -1, 293, 2.64, 0.005},
};

// ASM Handbook vol. 2 for B443.0: density 2.69 g/cm3, mean expansion of
// 22.1e-6 1/K from 20 C to 100 C, the modulus of 71 GPa and at 400 F about
// 90% of that, F temper sand castings 130 MPa tensile and 55 MPa yield
// strength at room temperature.
const Case ALLOY_B443[] = {
    {125, "B443.0", RHO, 0, -1, 293, 2.69, 0.005}, {125, "B443.0", MTE, 0, -1, 373.15, 22.1e-6, 0.01},
    {125, "B443.0", E, 0, -1, 293, 71.0, 0.01},    {125, "B443.0", E, 0, -1, 477.59, 0.9 * 71.0, 0.03},
    {125, "B443.0", UTS, 0, 1, 293, 130.0, 0.01},  {125, "B443.0", YS, 0, 1, 293, 55.0, 0.01},
};

// ASM Handbook vol. 2 for C355.0: density 2.71 g/cm3, mean expansion of
// 22.4e-6 1/K from 20 C to 100 C, the modulus of 70 GPa and at 400 F about
// 90% of that; its melt near 1.2 mPa s above the liquidus.
const Case ALLOY_C355[] = {
    {126, "C355.0", RHO, 0, -1, 293, 2.71, 0.005},
    {126, "C355.0", MTE, 0, -1, 373.15, 22.4e-6, 0.01},
    {126, "C355.0", E, 0, -1, 293, 70.0, 0.01},
    {126, "C355.0", E, 0, -1, 477.59, 0.9 * 70.0, 0.03},
    {126, "C355.0", DefinePropNames::VISCOSITY, 1, -1, 935, 1.2e-3, 0.1},
};

// 2A12, the 2024-type alloy: density 2.78 g/cm3 and, annealed, a
// conductivity below annealed 2024's 1.93 W/(cm K) of the handbook, near
// 1.75; a specific heat of 0.875 J/(g K) at room temperature.  2A50: density
// 2.75 g/cm3, the annealed alloy near 1.8 W/(cm K).  E319: 319.0's
// density of 2.79 g/cm3 and modulus of 74 GPa, at 400 F about 90% of that.
// Al - 0.6 Li: binary aluminium-lithium alloys lose about 3% of
// aluminium's 2.70 g/cm3 per wt % lithium, 2.651 g/cm3 at room
// temperature, and at 500 C, like aluminium, about 3.6% less; Al - 1 Li
// 2.618 g/cm3 at room temperature, as much less at 500 C; Al - 1.3 Li
// 2.594 g/cm3, its modulus about 6% per wt % lithium above aluminium's 69
// GPa, and at 400 F about 90% of that; Al - 2.1 Li 2.529 g/cm3.
const Case ALLOYS_2A12_AND_2A50[] = {
    {17365, "2A12", RHO, 0, -1, 293.15, 2.78, 0.005},
    {17365, "2A12", K, 0, 1, 293, 1.75, 0.05},
    {17365, "2A12", CP, 0, -1, 293, 0.875 / 4.184, 0.02},
    {17366, "2A50", RHO, 0, -1, 293.15, 2.75, 0.005},
    {17366, "2A50", K, 0, 1, 293, 1.80, 0.05},
    {127, "E319", RHO, 0, -1, 293.15, 2.79, 0.005},
    {127, "E319", E, 0, -1, 293, 74.0, 0.015},
    {127, "E319", E, 0, -1, 477.59, 0.9 * 74.0, 0.03},
    {10234, "Al - 0.6 Li (2.3 a/o Li)", RHO, 0, -1, 293, 2.651, 0.005},
    {10234, "Al - 0.6 Li (2.3 a/o Li)", RHO, 0, -1, 773.16, 0.964 * 2.651, 0.005},
    {10235, "Al - 1 Li (3.8 a/o Li)", RHO, 0, -1, 293, 2.618, 0.005},
    {10235, "Al - 1 Li (3.8 a/o Li)", RHO, 0, -1, 773.16, 0.964 * 2.618, 0.005},
    {131, "Al - 1.3 Li (4.9 a/o Li)", RHO, 0, -1, 293, 2.594, 0.005},
    {10236, "Al - 2.1 Li (7.7 a/o Li)", RHO, 0, -1, 293, 2.529, 0.005},
    {10236, "Al - 2.1 Li (7.7 a/o Li)", RHO, 0, -1, 773.16, 0.964 * 2.529, 0.005},
    {131, "Al - 1.3 Li (4.9 a/o Li)", E, 0, -1, 293, 69 * (1 + 0.06 * 1.3), 0.015},
    {131, "Al - 1.3 Li (4.9 a/o Li)", E, 0, -1, 477.59, 0.9 * 69 * (1 + 0.06 * 1.3), 0.03},
};

const HandbookCheck::Family& p72() { return AlAlloysTest::handbookClass(72); }
const HandbookCheck::Family& p73() { return AlAlloysTest::handbookClass(73); }
const HandbookCheck::Family& p74() { return AlAlloysTest::handbookClass(74); }
const HandbookCheck::Family& p75() { return AlAlloysTest::handbookClass(75); }
const HandbookCheck::Family& p76() { return AlAlloysTest::handbookClass(76); }
const HandbookCheck::Family& p77() { return AlAlloysTest::handbookClass(77); }

}  // namespace

TEST(AlAlloysP72_P83Handbook, ValuesAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(p72(), ALLOYS_A319_AND_A355);
  AlAlloysTest::expectHandbookCases(p73(), ALLOY_A356);
  AlAlloysTest::expectHandbookCases(p73(), ALLOY_A357);
  AlAlloysTest::expectHandbookCases(p74(), ALLOYS_ALSI7MG_TO_A360);
  AlAlloysTest::expectHandbookCases(p75(), ALLOYS_A380_TO_SILAFONT36);
  AlAlloysTest::expectHandbookCases(p76(), ALLOY_B443);
  AlAlloysTest::expectHandbookCases(p77(), ALLOY_C355);
  AlAlloysTest::expectHandbookCases(AlAlloysTest::handbookClass(78), ALLOYS_2A12_AND_2A50);
}

// A319 and A355.0: strength after a hold falls with temperature to 370 C
// (the source's 10 h tensile strength is quoted and left out), rupture and
// creep strength with time, the S-N curves with cycles; the true stress
// rises with strain, the isochronous curves rise with strain and every
// yield lies below the tensile strength of its hold; the solid's
// conductivity, diffusivity and specific heat rise, the density falls and
// the coefficient of expansion rises as the metal warms (A319's, the slope
// of the article's dL/L, peaks at 548 K and is left out); the moduli fall.
TEST(AlAlloysP72_P83Handbook, TheTrendsOfA319AndA355) {
  const HandbookCheck::Family& f = p72();
  f.expectTrend(UTS, -1, 1e-5, 643.16);
  f.expectTrend(YS, -1, 0.0, 643.16);
  f.expectTrend(SR, -1, 0.0, 1000);
  f.expectTrend(CS, -1, 0.0, 1000);
  f.expectTrend(FSN, -1, 0.0, 1e9);
  f.expectTrend(TSS, 1, 0.0, 0.0125);
  f.expectTrend(K, 1, 0.0, 770);
  f.expectTrend(CP, 1, 0.0, 770);
  f.expectTrend(RHO, -1, 0.0, 850);
  f.expectTrend(CTE, 1, 0.0, 573.16, {117});
  f.expectTrend(E, -1, 0.001, 773.16);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({UTS, YS, SR, CS, FSN, TSS, K, CP, DIF, RHO, CTE, MTE, E, G, B});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 8);
}

namespace {

/// A trend of a supplied curve: property, direction (1 rising, -1 falling),
/// slack, the upper end of the range checked and the unique IDs left out
/// (`skip`, their own tests follow them) or alone checked (`only`).
struct Trend {
  int property, direction;
  double slack, upTo;
  std::vector<long> skip = {}, only = {};
};

/// The trends of a class's supplied curves, the properties that stay
/// non-negative and the number of its supplied isochronous curves (which
/// rise with strain; -1: none).
struct ClassTrends {
  int part;
  std::vector<Trend> trends;
  std::vector<int> nonNegative;
  int isochronous;
};

constexpr int EL = DefinePropNames::PERCENT_ELONGATION, CY = DefinePropNames::COMP_YIELD_STRENGTH,
              FEN = DefinePropNames::FATIGUE_E_N_CURVE, VIS = DefinePropNames::VISCOSITY,
              ST = DefinePropNames::SURFACE_TENSION, SEE = DefinePropNames::SEEBECK_COEFF;

// A356.0 and A357 (P73): A356.0's T6 casting conducts better as it warms
// (A357's titanium-free lot follows the article's resistivity), the
// specific heat rises and the diffusivity stays near 0.58 cm2/s or falls;
// the density falls (by fit ripple of 1e-5 near 22 K), the mean
// coefficient rises to 523 K; moduli and strengths fall, the elongation
// rises, the compressive yields fall; rupture and creep strength fall with
// time, the S-N and e-N curves with cycles.  AlSi7Mg0.6 to A360.0 (P74):
// the melts' density falls, their conductivity and resistivity rise and
// their viscosity falls, the n-type Seebeck coefficients grow in
// magnitude; A360.0's moduli and strengths after every hold fall, the true
// stress rises with strain.  A380.0 to Silafont 36 (P75): the densities
// fall (but A390's through its freezing range, where the source's sample
// grows denser), the die castings conduct better as they warm (A444.0's
// lots follow the article's resistivity), the melt's surface tension
// falls.  B443.0 (P76) and C355.0 (P77): density, moduli, holds,
// rupture, creep and fatigue as the others, C355.0's water-quenched casting
// conducting better as it warms.  2A12 and 2A50 (P78): the lots conduct
// better and hold more heat as they warm, their diffusivity falls; E319's
// moduli and T7 strengths fall, its elongation rises, its S-N curves fall;
// AlCu4TiMg's melt grows lighter, more resistive and more fluid; Al - 0.6
// Li's solid grows lighter and its mean coefficient rises, the aged
// sheet's true stress rises with strain.
const ClassTrends CLASS_TRENDS[] = {
    {73,
     {{K, 1, 0.0, 723.16, {}, {119}},
      {CP, 1, 0.0, 723.16},
      {DIF, -1, 0.002, 723.16},
      {RHO, -1, 1e-5, 1000},
      {MTE, 1, 0.0, 523},
      {E, -1, 0.001, 773.16},
      {G, -1, 0.001, 773.16},
      {B, -1, 0.001, 773.16},
      {UTS, -1, 0.0, 573.16},
      {YS, -1, 0.0, 573.16},
      {EL, 1, 0.0, 523.16},
      {CY, -1, 0.0, 866.16},
      {SR, -1, 0.0, 1000},
      {CS, -1, 0.0, 1000},
      {FSN, -1, 0.0, 1e9},
      {FEN, -1, 0.0, 1e9}},
     {K, CP, DIF, RHO, MTE, E, G, B, UTS, YS, CY, SR, CS, FSN},
     4},
    {74,
     {{RHO, -1, 0.0, 1100},
      {K, 1, 0.0, 1300},
      {RES, 1, 0.0, 1300},
      {VIS, -1, 0.0, 1300},
      {SEE, -1, 0.0, 1300},
      {MTE, 1, 0.0, 1100},
      {E, -1, 0.001, 773.16},
      {G, -1, 0.001, 773.16},
      {UTS, -1, 0.0, 643.16},
      {YS, -1, 0.0, 643.16},
      {FSN, -1, 0.0, 1e10},
      {TSS, 1, 0.0, 0.1}},
     {RHO, K, RES, VIS, MTE, CTE, E, G, B, UTS, YS, FSN, TSS},
     -1},
    {75,
     {{RHO, -1, 0.0, 1700, {123}},
      {K, 1, 0.0, 800, {8930}},
      {RES, 1, 0.0, 800},
      {MTE, 1, 0.0, 1700},
      {E, -1, 0.001, 773.16},
      {G, -1, 0.001, 773.16},
      {UTS, -1, 0.0, 643.16},
      {YS, -1, 0.0, 643.16},
      {SR, -1, 0.0, 1000},
      {CS, -1, 0.0, 1000},
      {FEN, -1, 0.0, 1e8},
      {TSS, 1, 0.0, 0.1},
      {ST, -1, 0.0, 1700}},
     {RHO, K, RES, E, G, B, UTS, YS, SR, CS, TSS, DIF, CP, ST},
     4},
    {76,
     {{RHO, -1, 0.0, 573.16},
      {MTE, 1, 0.0, 573.16},
      {E, -1, 0.001, 773.16},
      {G, -1, 0.001, 773.16},
      {UTS, -1, 0.0, 643.16},
      {YS, -1, 0.0, 643.16},
      {SR, -1, 0.0, 1000},
      {CS, -1, 0.0, 1000}},
     {RHO, MTE, E, G, B, UTS, YS, SR, CS},
     4},
    {77,
     {{RHO, -1, 0.0, 573.16},
      {MTE, 1, 0.0, 573.16},
      {K, 1, 0.0, 623.16},
      {VIS, -1, 0.0, 1200},
      {ST, -1, 0.0, 1200},
      {E, -1, 0.001, 773.16},
      {UTS, -1, 0.0, 643.16},
      {YS, -1, 0.0, 643.16},
      {CY, -1, 0.0, 643.16},
      {EL, 1, 0.0, 643.16},
      {SR, -1, 0.0, 1000},
      {CS, -1, 0.0, 1000},
      {FSN, -1, 0.0, 1e7}},
     {RHO, MTE, K, E, G, B, UTS, YS, SR, CS, FSN},
     15},
    {78,
     {{K, 1, 0.001, 673.16},
      {CP, 1, 0.0, 673.16},
      {DIF, -1, 0.0, 673.16},
      {E, -1, 0.001, 773.16},
      {UTS, -1, 0.0, 573.16},
      {YS, -1, 0.0, 573.16},
      // the hydro-extruded 1 Li bars' elongation has its minimum near room
      // temperature, the last strains of their curves (AlAlloysP78.AlLi1)
      {EL, 1, 0.0, 573.16, {10235}},
      {FSN, -1, 0.0, 1e8},
      {RHO, -1, 0.0, 1200},
      {RES, 1, 0.0, 1200},
      {VIS, -1, 0.0, 1200},
      {MTE, 1, 0.0, 840},
      {TSS, 1, 0.0, 1.0}},
     {K, CP, DIF, E, G, B, UTS, YS, FSN, RHO, RES, VIS, MTE, TSS},
     -1},
};

/// Expects a class's supplied curves to follow their trends and stay
/// non-negative where their property must, every yield below its tensile
/// strength and the supplied isochronous curves rising with strain.
void expectClassTrends(const ClassTrends& c) {
  SCOPED_TRACE(c.part);
  const HandbookCheck::Family& f = AlAlloysTest::handbookClass(c.part);
  for (const Trend& t : c.trends) f.expectTrend(t.property, t.direction, t.slack, t.upTo, t.skip, t.only);
  f.expectNonNegative(c.nonNegative);
  if (c.isochronous >= 0) {
    AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, c.isochronous);
  } else {
    f.expectYieldBelowTensile();
  }
}

}  // namespace

TEST(AlAlloysP72_P83Handbook, TheTrendsOfA356) { expectClassTrends(CLASS_TRENDS[0]); }

// The classes after A356.0 and A357, each by its row of the table.
TEST(AlAlloysP72_P83Handbook, SuppliedCurvesFromAlSi7MgOnFollowTheirTrends) {
  for (size_t i = 1; i < sizeof CLASS_TRENDS / sizeof CLASS_TRENDS[0]; ++i) expectClassTrends(CLASS_TRENDS[i]);
}
