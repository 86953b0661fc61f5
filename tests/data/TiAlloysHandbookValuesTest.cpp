// The titanium data against well-established handbook values: room
// temperature and one elevated temperature of each grade (or of unalloyed
// titanium where the set is the element's), the deviations that are the
// sources' own, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int EMIS = DefinePropNames::HEMI_TOTAL_EMISSIVITY;

const HandbookCheck::Family& titanium() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const G1 = "Ti Grade 1";

// Unalloyed titanium: density 4.51 g/cm3, mean expansion 8.6e-6/K from 0 to
// 100 C, conductivity 21.9 W/m-K at 300 K and 19.7 at 800 K, specific heat
// 0.523 J/g-K at 300 K and 29.4 J/mol-K at 800 K, diffusivity 9.3e-6 m2/s,
// Young's modulus 116 GPa (about 90 GPa at 500 C), shear modulus 44 GPa,
// Poisson's ratio 0.32.  Grade 1 (annealed, typical): tensile strength
// 330 MPa, yield 240 MPa, elongation 30 %; about 150 and 100 MPa at 600 F.
const Case CASES[] = {
    {2831, G1, RHO, 0, -1, 293, 4.51, 0.01},
    {2831, G1, MTE, 0, -1, 373, 8.6e-6, 0.08},
    {2831, G1, K, 0, 0, 300, 0.219, 0.05},
    {2831, G1, K, 0, 0, 800, 0.197, 0.05},
    {2831, G1, CP, 0, -1, 300, 0.125, 0.03},
    {2831, G1, CP, 0, -1, 800, 29.4 / 4.184 / 47.867, 0.03},
    {2831, G1, DIF, 0, 0, 300, 0.093, 0.06},
    {2831, G1, E, 0, -1, 293, 116, 0.05},
    {2831, G1, E, 0, -1, 773, 90, 0.06},
    {2831, G1, G, 0, -1, 293, 44, 0.05},
    {2831, G1, G, 0, -1, 773, 35, 0.06},
    {2831, G1, NU, 0, -1, 293, 0.32, 0.05},
    {2831, G1, UTS, 0, -1, 293, 330, 0.10},
    {2831, G1, UTS, 0, -1, 589, 150, 0.15},
    {2831, G1, YS, 0, -1, 293, 240, 0.15},
    {2831, G1, YS, 0, -1, 589, 100, 0.20},
    {2831, G1, EL, 0, -1, 293, 30, 0.20},
    {2831, G1, RHO, 1, -1, 1941, 4.15, 0.04},
    // Liquid titanium 33.7 J/mol-K (levitation calorimetry); the quoted
    // constant of the source is 0.138 cal/g-K, 18 % lower.
    {2831, G1, CP, 1, -1, 1950, 33.7 / 4.184 / 47.867, 0.10, Source::QUOTED},
};

}  // namespace

TEST(TiAlloysHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && titanium().expectAgrees(c)) ++checked;
  EXPECT_EQ(18, checked);
}

TEST(TiAlloysHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) titanium().expectSourcesOwn(c);
}

TEST(TiAlloysHandbookValues, SuppliedCurvesArePositive) {
  titanium().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, E, G, NU, B, UTS, YS, EL, EMIS,
                                DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::FATIGUE_S_N_CURVE});
}

// Below the alpha-beta change (1156 K) density and moduli fall and the
// specific heat rises; strength falls with temperature, the elongation
// rises, the flow stress rises with strain and the S-N stress falls with
// the number of cycles.
TEST(TiAlloysHandbookValues, SuppliedCurvesRunTheRightWay) {
  titanium().expectTrend(RHO, -1, 0.0005, 1150);
  titanium().expectTrend(E, -1, 0.002, 1150);
  titanium().expectTrend(G, -1, 0.002, 1150);
  titanium().expectTrend(B, -1, 0.01, 1150);
  titanium().expectTrend(CP, 1, 0.002, 1150);
  titanium().expectTrend(YS, -1, 0.002, 1e9);
  titanium().expectTrend(EL, 1, 0.002, 1e9);
  titanium().expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.002, 1e9);
  titanium().expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.002, 1e12);
  titanium().expectYieldBelowTensile();
}
