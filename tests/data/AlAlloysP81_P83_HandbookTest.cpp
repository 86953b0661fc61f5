// Binary aluminium-magnesium and aluminium-silicon alloys (zDefineAlAlloysP81
// onwards) against handbook values at room temperature and above, and their
// supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int SIG = DefinePropNames::ELECTRICAL_CONDUCTIVITY, VIS = DefinePropNames::VISCOSITY;

// Magnesium in solid solution adds about 0.54 uohm-cm per percent to
// aluminium's 2.65 at 293 K and 6.13 at 600 K (ASM Handbook vol. 2): 4.27
// and 7.75 uohm-cm for 3% magnesium, 5.35 for 5% and 8.05 for 10%.  Thermal
// conductivity at room temperature: 5005 (0.8% Mg) 2.00 W/(cm K), 5754
// (3.1% Mg) 1.47, 5056-O (5.0% Mg) 1.17.  4043 (5.2% Si): 2.69 g/cm3 and
// 1.63 W/(cm K) annealed; A356.0 (7% Si): about 4.3 uohm-cm (40% IACS).
// Liquid aluminium's density near 2.375 g/cm3 at its melting point and
// 2.356 at 1000 K; an Al-7% Si melt's resistivity near 2.8e-7 ohm-m at 970
// K.
const Case BINARY_ALLOYS[] = {
    {15343, "Al - 1 Mg (wt %)", K, 0, -1, 293, 2.00, 0.04},
    {15342, "Al - 3 Mg (wt %)", RES, 0, -1, 293, 4.27e-8, 0.03},
    {15342, "Al - 3 Mg (wt %)", RES, 0, -1, 600, 7.75e-8, 0.03},
    {15342, "Al - 3 Mg (wt %)", K, 0, -1, 293, 1.47, 0.04},
    {15341, "Al - 5 Mg (wt %)", RES, 0, 1, 293, 5.35e-8, 0.03},
    {15341, "Al - 5 Mg (wt %)", K, 0, -1, 293, 1.17, 0.08},
    {15340, "Al - 10 Mg (wt %)", RES, 0, -1, 293, 8.05e-8, 0.06},
    {16731, "Al - 1 Si (wt %)", RHO, 1, -1, 930, 2.375, 0.005},
    {16735, "Al - 5 Si (wt %)", RHO, 0, -1, 293.15, 2.69, 0.005},
    {16735, "Al - 5 Si (wt %)", RHO, 1, -1, 1000, 2.356, 0.005},
    {16735, "Al - 5 Si (wt %)", K, 0, -1, 293, 1.63, 0.015},
    {9043, "Al - 7 Si (wt %)", RES, 0, -1, 293, 4.3e-8, 0.06},
    {9043, "Al - 7 Si (wt %)", RES, 1, -1, 970, 2.8e-7, 0.03},
};

// The 10% to 90% silicon alloys: A413.0 (12% Si) 2.66 g/cm3; the cast
// eutectic alloys' modulus near 4032's 79 GPa, at 400 F about 90% of that;
// the mean expansion from 20 C to 100 C of the eutectic alloys about
// 19.9e-6 1/K (4032's 19.4e-6, A413.0's 20.4e-6) and of 390.0 (17% Si)
// 18.0e-6; the silicon-rich melt's surface tension near liquid silicon's
// 0.75 N/m at 1700 K.
const Case ALLOYS_10_TO_90_SI[] = {
    {16201, "Al - 90 Si (wt %)", DefinePropNames::SURFACE_TENSION, 1, -1, 1700, 0.75, 0.04},
    {16742, "Al - 12.6 Si (wt %)", MTE, 0, -1, 373.15, 19.9e-6, 0.03},
    {9045, "Al - 17 Si (wt %)", MTE, 0, -1, 373.15, 18.0e-6, 0.01},
    {16741, "Al - 12 Si (wt %)", RHO, 0, -1, 293.15, 2.66, 0.01},
    {16352, "Al - 11.5 Si (wt %)", E, 0, -1, 293, 79.0, 0.05},
    {16352, "Al - 11.5 Si (wt %)", E, 0, -1, 477.59, 0.9 * 79.0, 0.05},
};

// The cast Al-Si-Mg alloys: A357.0 (7% Si, 0.55% Mg) 2.67 g/cm3 and about
// 4.3 uohm-cm (40% IACS) in the T6 temper.  The Al-12Si-CuNiMg piston
// alloys with 4% to 5% copper and 2% to 3% nickel: about 2.77 g/cm3, the
// mean expansion from 20 C to 100 C near 4032's 19.4e-6 1/K, the modulus
// near 4032's 79 GPa and at 400 F about 90% of that.  Al-3% Ti by the
// rule of mixtures of the elements' specific volumes: 2.73 g/cm3.
// FVS-0812 (8009) extrusions and planar flow cast sheet: 3.02 g/cm3, 88 GPa,
// 462 MPa tensile and 414 MPa yield strength at room temperature, about
// 255 and 225 MPa at 315 C.  Scalmalloy heat treated 4 h at 325 C: 2.67
// g/cm3, 70 GPa, about 520 MPa tensile and 480 MPa yield strength at room
// temperature; a 4.5% magnesium alloy's thermal conductivity (5083-O 1.17
// W/(cm K)) at room temperature.
const Case CAST_ALLOYS[] = {
    {17194, "Al - 7 Si - 0.6 Mg (wt %)", RHO, 0, -1, 293.15, 2.67, 0.005},
    {17194, "Al - 7 Si - 0.6 Mg (wt %)", RES, 0, -1, 293, 4.3e-8, 0.06},
    {10315, "Al - 12 Si - 5 Cu - 3 Ni - 1 Mg (wt %)", RHO, 0, 0, 293.15, 2.77, 0.01},
    {10315, "Al - 12 Si - 5 Cu - 3 Ni - 1 Mg (wt %)", MTE, 0, 0, 373.15, 19.4e-6, 0.04},
    {10315, "Al - 12 Si - 5 Cu - 3 Ni - 1 Mg (wt %)", E, 0, -1, 293, 79.0, 0.03},
    {10315, "Al - 12 Si - 5 Cu - 3 Ni - 1 Mg (wt %)", E, 0, -1, 477.59, 0.9 * 79.0, 0.03},
    {141, "Al - 3 Ti (wt %)", RHO, 0, -1, 293.15, 2.73, 0.005},
    {3219, "FVS-0812", RHO, 0, -1, 293.15, 3.02, 0.005},
    {3219, "FVS-0812", E, 0, -1, 293, 88.0, 0.03},
    {3219, "FVS-0812", UTS, 0, -1, 293, 462.0, 0.03},
    {3219, "FVS-0812", UTS, 0, -1, 588.15, 255.0, 0.06},
    {3219, "FVS-0812", YS, 0, -1, 293, 414.0, 0.03},
    {3219, "FVS-0812", YS, 0, -1, 588.15, 225.0, 0.06},
    {15127, "Scalmalloy", RHO, 0, 0, 293.15, 2.67, 0.005},
    {15127, "Scalmalloy", E, 0, -1, 293.15, 70.0, 0.03},
    {15127, "Scalmalloy", UTS, 0, 0, 293, 520.0, 0.04},
    {15127, "Scalmalloy", YS, 0, 0, 293, 480.0, 0.05},
    {15127, "Scalmalloy", K, 0, 0, 293, 1.17, 0.05},
};

const HandbookCheck::Family& p81() { return AlAlloysTest::handbookClass(81); }
const HandbookCheck::Family& p82() { return AlAlloysTest::handbookClass(82); }
// The last class holds 27 records, more than the family's 20 spare ones.
const HandbookCheck::Family& p83() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(83, 83), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

TEST(AlAlloysP81_P83Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(p81(), BINARY_ALLOYS); }

TEST(AlAlloysP81_P83Handbook, TheSiliconRichAlloysAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(p82(), ALLOYS_10_TO_90_SI);
}

TEST(AlAlloysP81_P83Handbook, TheCastAlloysAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(p83(), CAST_ALLOYS);
}

// The binary alloys' supplied curves, the 10% to 90% silicon alloys' and
// the cast alloys' too: resistivities rise with temperature, conductivities fall; the
// magnesium alloys' thermal conductivity (Scalmalloy's too) rises from room temperature to
// their solidus (within 0.5% per step near it, as the 0.5% alloy's quoted
// curve falls there), the silicon alloys' solid conductivity falls as
// dissolving silicon raises the resistivity and their melt's rises;
// specific heats rise, the melts' density and viscosity fall, dL/L rises
// from zero at the liquidus, the cast alloys' modulus and the melts'
// surface tension fall; none goes
// negative.
TEST(AlAlloysP81_P83Handbook, TheTrendsOfTheBinaryAlloys) {
  for (const HandbookCheck::Family* fp : {&p81(), &p82(), &p83()}) {
    const HandbookCheck::Family& f = *fp;
    const std::vector<long> magnesium = {15343, 15342, 15341, 15340, 16100, 16101, 15127};
    f.expectNonNegative({RHO, MTE, CTE, K, CP, DIF, RES, SIG, VIS, E});
    f.expectTrend(RES, 1, 0.0, 2000);
    f.expectTrend(SIG, -1, 0.0, 2000);
    f.expectTrend(CP, 1, 0.0, 900);
    f.expectTrend(VIS, -1, 0.0, 2500);
    f.expectTrend(RHO, -1, 0.0, 1700);
    f.expectTrend(DLL, 1, 0.0, 1700);
    f.expectTrend(DIF, -1, 0.0, 800);
    f.expectTrend(E, -1, 0.0, 800);
    f.expectTrend(DefinePropNames::SURFACE_TENSION, -1, 0.0, 2000);
    f.forEachSuppliedCurve({K}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
      const bool isMagnesium = std::find(magnesium.begin(), magnesium.end(), m.getUniqueID()) != magnesium.end();
      const int direction = isMagnesium || q == 1 ? 1 : -1;
      const double lo = std::max(273.0, d.getTemperature(0)), hi = d.getTemperature(d.getNumOfEqu());
      double last = DataChecker::value(d, p, lo);
      for (int k = 1; k <= 100; ++k) {
        const double x = lo + (hi - lo) * k / 100, v = DataChecker::value(d, p, x);
        if (direction * (v - last) < -0.005 * last) {
          ADD_FAILURE() << m.getUniqueID() << " phase " << q << " orientation " << r << ": " << v << " at " << x
                        << " K after " << last;
          break;
        }
        last = v;
      }
    });
  }
}
