// The aluminium-lithium, aluminium-copper-lithium and aluminium-copper alloys
// (zDefineAlAlloysP79 onwards) against handbook values at room temperature
// and above, and their supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int VIS = DefinePropNames::VISCOSITY, ST = DefinePropNames::SURFACE_TENSION,
              EL = DefinePropNames::PERCENT_ELONGATION, SIG = DefinePropNames::ELECTRICAL_CONDUCTIVITY,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

// Binary aluminium-lithium alloys lose about 3% of aluminium's 2.70 g/cm3
// per wt % lithium: 2.47 g/cm3 for 2.8% and 2.43 for 3.37% at room
// temperature; their modulus rises about 6% per wt % lithium above
// aluminium's 69 GPa (80.6 and 83.0 GPa), at 400 F about 90% of that.  The
// 10 at % melt by the ideal mixing of the liquid metals' molar volumes
// (11.36 and 13.3 cm3 near 950 K): 2.16 g/cm3.  Copper adds about 0.0196
// g/cm3 per wt % to aluminium's 2.70 (2.71 for 0.5%, 2.76 for 3%) and out
// of solution about 0.03 uohm-cm per wt % to its 2.65 at 293 K (2.665 for
// 0.5%, 2.74 for 3%); a dilute alloy's thermal conductivity near pure
// aluminium's 2.37 W/(cm K) less its residual resistance, 2.3 for 0.5%
// copper; its melt's viscosity near liquid aluminium's 1.15 mPa s at 973 K.
const Case ALLOYS_P79[] = {
    {132, "Al - 2.8 Li (wt %) (10 a/o Li)", RHO, 0, -1, 293, 2.47, 0.015},
    {133, "Al - 3.37 Li (wt %) (12 a/o Li)", RHO, 0, -1, 293, 2.43, 0.015},
    {132, "Al - 2.8 Li (wt %) (10 a/o Li)", RHO, 1, -1, 950, 2.16, 0.015},
    {132, "Al - 2.8 Li (wt %) (10 a/o Li)", E, 0, -1, 293, 69 * (1 + 0.06 * 2.8), 0.015},
    {133, "Al - 3.37 Li (wt %) (12 a/o Li)", E, 0, -1, 293, 69 * (1 + 0.06 * 3.37), 0.015},
    {133, "Al - 3.37 Li (wt %) (12 a/o Li)", E, 0, -1, 477.59, 0.9 * 69 * (1 + 0.06 * 3.37), 0.03},
    {15354, "Al - 0.5 Cu (wt %)", RHO, 0, -1, 293.15, 2.71, 0.005},
    {15359, "Al - 3 Cu (wt %)", RHO, 0, -1, 293.15, 2.76, 0.005},
    {15354, "Al - 0.5 Cu (wt %)", RES, 0, -1, 293, 2.665e-8, 0.02},
    {15359, "Al - 3 Cu (wt %)", RES, 0, -1, 293, 2.74e-8, 0.06},
    {15354, "Al - 0.5 Cu (wt %)", K, 0, -1, 293, 2.3, 0.02},
    {15360, "Al - 1 Cu (wt %)", VIS, 1, -1, 973, 1.15e-3, 0.05},
};

// The aluminium-copper alloys: the elements' volume-weighted average of
// 2.80 g/cm3 for 5% copper and 2.90 for 10%; annealed 2014 and 2024 (4.4%
// copper) conduct 1.93 W/(cm K) at room temperature; liquid aluminium with
// a few per cent copper near 1.3 mPa s at 973 K; the 10.8 at % germanium
// alloy by the rule of mixtures of the moduli by volume (69 and 103 GPa,
// 14% germanium by volume): 73.8 GPa.
const Case ALLOYS_P80[] = {
    {15358, "Al - 5 Cu (wt %)", RHO, 0, -1, 293.15, 2.80, 0.005},
    {15357, "Al - 10 Cu (wt %)", RHO, 0, -1, 293.15, 2.90, 0.005},
    {138, "Al - 4 Cu (wt %)", K, 0, -1, 293, 1.93, 0.06},
    {138, "Al - 4 Cu (wt %)", VIS, 1, -1, 973, 1.3e-3, 0.05},
    {15358, "Al - 5 Cu (wt %)", VIS, 1, -1, 973, 1.3e-3, 0.05},
    {16329, "Al - 10 Ge (at %)", E, 0, -1, 293, 73.8, 0.05},
};

/// A property's plain trend: its direction (1 rising, -1 falling) with
/// temperature, strain or time up to `upTo`, within `slack`.
struct Trend {
  int property, direction;
  double slack, upTo;
};

// The aluminium-lithium and dilute aluminium-copper alloys' trends, then the
// aluminium-copper and aluminium-germanium alloys'.
const Trend TRENDS_P79[] = {{RHO, -1, 0.0, 1200}, {DLL, 1, 0.0, 1200},    {MTE, 1, 0.0, 1200},    {VIS, -1, 0.0, 1200},
                            {ST, -1, 0.0, 1200},  {E, -1, 0.001, 773.16}, {G, -1, 0.001, 773.16}, {UTS, -1, 0.0, 900},
                            {YS, -1, 0.0, 900},   {EL, 1, 0.0, 900},      {RES, 1, 0.0, 1000},    {SIG, -1, 0.0, 1000},
                            {TSS, 1, 0.0, 1.0},   {CSS, 1, 0.0, 1.1}};
const Trend TRENDS_P80[] = {{RHO, -1, 0.0, 2100}, {DLL, 1, 0.0, 2100},  {MTE, 1, 0.0, 2100}, {VIS, -1, 0.0, 2100},
                            {ST, -1, 0.0, 2100},  {E, -1, 0.0, 573.16}, {RES, 1, 0.0, 1300}, {SIG, -1, 0.0, 1300}};

template <std::size_t N>
void expectTrends(const HandbookCheck::Family& f, const Trend (&trends)[N]) {
  for (const Trend& t : trends) f.expectTrend(t.property, t.direction, t.slack, t.upTo);
}

// The last two classes before the binary alloys hold 12 and 21 records.
const HandbookCheck::Family& p79() { return AlAlloysTest::handbookClass(79); }
const HandbookCheck::Family& p80() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(80, 80), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

TEST(AlAlloysP79_P80Handbook, ValuesAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(p79(), ALLOYS_P79);
  AlAlloysTest::expectHandbookCases(p80(), ALLOYS_P80);
}

// The aluminium-lithium and dilute aluminium-copper alloys' supplied
// curves: the density falls and dL/L rises through the solid and the melt,
// the melts' viscosity and surface tension fall, the moduli fall to 500 C,
// strength falls and elongation rises with temperature, every yield below
// its tensile strength; the resistivity rises from 1 K and the conductivity
// falls; the thermal conductivity, past its peak below 100 K, falls to 150 K
// and stays within 15% of its room-temperature value above (pure
// aluminium's shallow fall, rise and fall); the true stress-strain curves
// in tension and compression rise with strain; none goes negative.
TEST(AlAlloysP79_P80Handbook, TheTrendsOfTheLithiumAndCopperAlloys) {
  const HandbookCheck::Family& f = p79();
  f.expectNonNegative({RHO, MTE, CTE, K, RES, SIG, VIS, ST, E, G, B, UTS, YS, EL, TSS, CSS});
  expectTrends(f, TRENDS_P79);
  f.expectYieldBelowTensile();
  f.forEachSuppliedCurve({K}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    const double room = DataChecker::value(d, p, 293);
    for (double t = 110; t <= 150; t += 10) {
      if (DataChecker::value(d, p, t) >= DataChecker::value(d, p, t - 10)) {
        ADD_FAILURE() << m.getUniqueID() << " phase " << q << " orientation " << r << " rises at " << t << " K";
        break;
      }
    }
    for (double t = 150; t <= d.getTemperature(d.getNumOfEqu()); t += 10) {
      EXPECT_NEAR(room, DataChecker::value(d, p, t), 0.15 * room) << m.getUniqueID() << " at " << t << " K";
    }
  });
}

// The aluminium-copper and aluminium-germanium alloys' supplied curves: the
// melts' density falls and dL/L rises, their viscosity and surface tension
// fall; the resistivity of the solid and the melt rises and the
// conductivity falls; the germanium alloys' moduli fall to 300 C; the
// solid's thermal conductivity stays positive (its course, peaking low for
// the dilute alloys and near 500 K for the rich ones, is the records
// test's); none goes negative (dL/L, zero at its first breakpoint but for
// the rounding of its coefficients, is left out).
TEST(AlAlloysP79_P80Handbook, TheTrendsOfTheCopperAndGermaniumAlloys) {
  const HandbookCheck::Family& f = p80();
  f.expectNonNegative({RHO, MTE, CTE, K, RES, SIG, VIS, ST, E});
  expectTrends(f, TRENDS_P80);
}
