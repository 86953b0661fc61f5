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

}  // namespace

TEST(AlAlloysP79_P80Handbook, ValuesAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(AlAlloysTest::handbookClass(79), ALLOYS_P79);
}

// The aluminium-lithium and dilute aluminium-copper alloys' supplied
// curves: the density falls and dL/L rises through the solid and the melt,
// the melts' viscosity and surface tension fall, the moduli fall to 500 C,
// strength falls and elongation rises with temperature, every yield below
// its tensile strength; the resistivity rises from 1 K and the conductivity
// falls; the thermal conductivity, past its peak below 100 K, falls to 150 K
// and stays within 15% of its room-temperature value above (pure
// aluminium's shallow fall, rise and fall); the
// true stress-strain curves in tension and compression rise with strain;
// none goes negative.
TEST(AlAlloysP79_P80Handbook, TheTrendsOfTheLithiumAndCopperAlloys) {
  const HandbookCheck::Family& f = AlAlloysTest::handbookClass(79);
  f.expectNonNegative({RHO, MTE, CTE, K, RES, SIG, VIS, ST, E, G, B, UTS, YS, EL, TSS, CSS});
  f.expectTrend(RHO, -1, 0.0, 1200);
  f.expectTrend(DLL, 1, 0.0, 1200);
  f.expectTrend(MTE, 1, 0.0, 1200);
  f.expectTrend(VIS, -1, 0.0, 1200);
  f.expectTrend(ST, -1, 0.0, 1200);
  f.expectTrend(E, -1, 0.001, 773.16);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(UTS, -1, 0.0, 900);
  f.expectTrend(YS, -1, 0.0, 900);
  f.expectTrend(EL, 1, 0.0, 900);
  f.expectTrend(RES, 1, 0.0, 1000);
  f.expectTrend(SIG, -1, 0.0, 1000);
  f.expectTrend(TSS, 1, 0.0, 1.0);
  f.expectTrend(CSS, 1, 0.0, 1.1);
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
