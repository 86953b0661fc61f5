// The gold-palladium, gold-platinum and gold-tin alloys against
// well-established values: room-temperature densities by the specific
// volumes of gold (19.32 g/cm3), palladium (12.02), platinum (21.45),
// nickel (8.90) and tin (7.29); Matthiessen's rule on gold's resistivity
// (2.21 uohm-cm at 293 K, 7.86 at 900 K) for the gold-rich alloys and on
// palladium's (10.54 and 29.4) for the palladium-richest; palladium's
// 0.72 W/cm-K; the gold-tin melts between liquid gold (31.2 uohm-cm at
// its melting point) and the 1966 thesis's 22 at % tin melt (75.4 at
// 1100 K).
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(7, 35);
  return f;
}

// Matthiessen's rule: the alloy's residual resistivity plus the pure
// metal's at T (its own residual is a hundredth of a uohm-cm).
double matthiessen(double residual, const PureMetal& m, double T) { return residual + resistivityOf(m, T); }

constexpr double AU = 19.32, PD = 12.02, PT = 21.45, NI = 8.90, SN = 7.29;

const Case CASES[] = {
    {15222, "Au - 5 Pd (wt %)", RHO, 0, -1, 293, mixtureDensity({{AU, 95}, {PD, 5}}), 0.01},
    {15225, "Au - 20 Pd (wt %)", RHO, 0, -1, 293, mixtureDensity({{AU, 80}, {PD, 20}}), 0.01},
    {15237, "Au - 80 Pd (wt %)", RHO, 0, -1, 293, mixtureDensity({{AU, 20}, {PD, 80}}), 0.01},
    {15363, "Au - 99.5 Pd (wt %)", RHO, 0, -1, 293, mixtureDensity({{AU, 0.5}, {PD, 99.5}}), 0.01},
    {2951, "Au - 5 Pd - 2 Ni (wt %) braze foil", RHO, 0, -1, 293, mixtureDensity({{AU, 93}, {PD, 5}, {NI, 2}}), 0.01},
    {9079, "Au - 1 Pt (wt %)", RHO, 0, -1, 293, mixtureDensity({{AU, 99}, {PT, 1}}), 0.01},
    {9082, "Au - 4 Pt (wt %)", RHO, 0, -1, 293, mixtureDensity({{AU, 96}, {PT, 4}}), 0.01},
    {9582, "Au - 16 Sn (at %)", RHO, 0, -1, 293, mixtureDensity({{AU, 89.70}, {SN, 10.30}}), 0.01},
    {9587, "Au - 20.8 Sn (at %)", RHO, 0, -1, 293, mixtureDensity({{AU, 86.33}, {SN, 13.67}}), 0.015},
    {15222, "Au - 5 Pd (wt %)", RES, 0, -1, 293, matthiessen(3.31e-8, gold(), 293), 0.04},
    {15223, "Au - 10 Pd (wt %)", RES, 0, -1, 293, matthiessen(6.17e-8, gold(), 293), 0.04},
    {15223, "Au - 10 Pd (wt %)", RES, 0, -1, 900, matthiessen(6.17e-8, gold(), 900), 0.04},
    {15227, "Au - 30 Pd (wt %)", RES, 0, -1, 293, matthiessen(15.68e-8, gold(), 293), 0.03},
    {15229, "Au - 40 Pd (wt %)", RES, 0, -1, 900, matthiessen(23.54e-8, gold(), 900), 0.04},
    {15242, "Au - 99 Pd (wt %)", RES, 0, -1, 293, matthiessen(0.36e-8, palladium(), 293), 0.04},
    {15242, "Au - 99 Pd (wt %)", RES, 0, -1, 900, matthiessen(0.36e-8, palladium(), 900), 0.04},
    {15363, "Au - 99.5 Pd (wt %)", RES, 0, -1, 293, matthiessen(0.18e-8, palladium(), 293), 0.04},
    {15363, "Au - 99.5 Pd (wt %)", K, 0, -1, 300, 0.70, 0.05},
    {15222, "Au - 5 Pd (wt %)", K, 0, -1, 300, 1.34, 0.05},
    {9079, "Au - 1 Pt (wt %)", RES, 0, 0, 293, 1.26 * 2.21e-8, 0.03},
    {9082, "Au - 4 Pt (wt %)", RES, 0, 0, 700, 1.91 * 5.82e-8, 0.03},
    {9582, "Au - 16 Sn (at %)", RES, 1, -1, 1100, 62.4e-8, 0.1},
    {9587, "Au - 20.8 Sn (at %)", RES, 1, -1, 1100, 72.8e-8, 0.1},
};

// The 1981 report's 5 % alloy runs 7 % under Matthiessen's rule at 900 K
// (its ideal part 0.93 of gold's): its own curve, kept.
const Case SOURCES_OWN[] = {
    {15222, "Au - 5 Pd (wt %)", RES, 0, -1, 900, matthiessen(3.31e-8, gold(), 900), 0.05,
     HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(PreciousMetalAlloysP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

TEST(PreciousMetalAlloysP07_HandbookValues, TheSourcesOwnDeviationsAreKept) {
  alloys().expectSourcesOwnOf(SOURCES_OWN);
}

// The solids' resistivities rise with temperature, and so do the
// gold-richer alloys' thermal conductivities; the palladium-richest level
// off near room temperature, as palladium's does (within 1 %), and the
// melts' resistivities stay within 2 % of their lowest, as the thesis's
// 22 at % tin melt does; nothing goes below zero.
TEST(PreciousMetalAlloysP07_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({K, RES, P::TRUE_STRESS_TRUE_STRAIN});
  std::vector<long> solid = {9079, 9080, 9081, 9082};
  for (long uid = 15222; uid <= 15242; ++uid) solid.push_back(uid);
  solid.push_back(15363);
  alloys().expectTrend(RES, +1, 1e-3, 2000, {}, solid);
  alloys().expectTrend(RES, +1, 2e-2, 2000);
  std::vector<long> rising;
  for (long uid = 15222; uid <= 15239; ++uid) rising.push_back(uid);
  alloys().expectTrend(K, +1, 1e-3, 2000, {}, rising);
  alloys().expectTrend(K, +1, 1e-2, 2000);
}
