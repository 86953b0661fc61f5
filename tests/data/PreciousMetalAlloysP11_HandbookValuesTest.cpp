// The palladium-copper alloys of 0.5 to 20 wt % copper against
// well-established values: room-temperature densities by the specific
// volumes of palladium (12.02 g/cm3) and copper (8.96); Matthiessen's rule
// on palladium's resistivity (10.54 uohm-cm at 293 K, 29.4 at 900 K) for
// the dilute alloys (the copper lowers palladium's share a little: within
// 6 % at 3 %); palladium's 0.72 W/cm-K at room temperature.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(11, 13);
  return f;
}

double palladiumCopper(double copper) { return mixtureDensity({{12.02, 100 - copper}, {8.96, copper}}); }
double matthiessen(double residual, double T) { return residual + resistivityOf(palladium(), T); }

const Case CASES[] = {
    {15362, "Pd - 0.5 Cu (wt %)", RHO, 0, -1, 293, palladiumCopper(0.5), 0.01},
    {15205, "Pd - 3 Cu (wt %)", RHO, 0, -1, 293, palladiumCopper(3), 0.01},
    {15201, "Pd - 20 Cu (wt %)", RHO, 0, -1, 293, palladiumCopper(20), 0.01},
    {15362, "Pd - 0.5 Cu (wt %)", RES, 0, -1, 293, matthiessen(1.1e-8, 293), 0.03},
    {15362, "Pd - 0.5 Cu (wt %)", RES, 0, -1, 900, matthiessen(1.1e-8, 900), 0.04},
    {15204, "Pd - 1 Cu (wt %)", RES, 0, -1, 293, matthiessen(2.1e-8, 293), 0.04},
    {15204, "Pd - 1 Cu (wt %)", RES, 0, -1, 900, matthiessen(2.1e-8, 900), 0.04},
    {15205, "Pd - 3 Cu (wt %)", RES, 0, -1, 293, matthiessen(6.2e-8, 293), 0.06},
    {15362, "Pd - 0.5 Cu (wt %)", K, 0, 0, 300, 0.63, 0.04},
    {15204, "Pd - 1 Cu (wt %)", K, 0, 0, 300, 0.56, 0.06},
};

}  // namespace

TEST(PreciousMetalAlloysP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// Resistivities and thermal conductivities rise with temperature (the 5 %
// alloy's quartic below 120 K ripples by 0.4 %); nothing goes below zero.
TEST(PreciousMetalAlloysP11_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RES, K});
  alloys().expectTrend(RES, +1, 5e-3, 2000);
  alloys().expectTrend(K, +1, 1e-3, 2000);
}
