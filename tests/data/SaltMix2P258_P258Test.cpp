// zDefine2SaltMixP258: the lithium chloride - zinc chloride melts from
// 20.4 to 70.6 mol % LiCl, going on with the group the class before opens
// and continued by the class after.  Its table of counts, the group across
// both bounds, notes, sources and identifiers, ranges, values worked from
// the quoted texts, the way the melts run with lithium chloride and the
// expansion derived from each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

using namespace SaltMix2P258Test;

namespace {

const Mixtures& p258() {
  static const Mixtures m(258, 258, 23);
  return m;
}

// The melts the correlations measured the density of (their viscosity
// estimated), and those they measured the viscosity of (their density
// estimated).
const std::vector<long> MEASURED_DENSITY = {5273, 5274, 5275, 5276, 5277, 5278, 5279};
const std::vector<long> MEASURED_VISCOSITY = {8846, 8847, 8848, 8849, 8850, 8851};
const std::vector<long> ALL = {5273, 8846, 5274, 5275, 8847, 5276, 8848, 8849, 5277, 8850, 5278, 8851, 5279};

}  // namespace

TEST(SaltMix2P258, AppendsItsRecordsInOrder) {
  expectClassCounts(258, std::vector<int>(ALL.size(), 5));
  expectIds(p258(), ALL);
  expectHoldsAll(p258(), std::vector<std::string>(ALL.size(), "DV"));
  expectSeparatorsBetweenGroups(p258());
  expectNoSetsOf(p258(), ALL, {RES, SIGMA, ST, TC, VP});
}

// No separator at either bound: the group opens in the class before and
// closes in the class after.
TEST(SaltMix2P258, ItsGroupRunsAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(258, 17);
  expectEndsWithTheGroupAfter(258);
}

// Every melt holds one estimate from its neighbours: the viscosity where
// the density was measured, the density where the viscosity was.
TEST(SaltMix2P258, NotesSourcesAndVersions) {
  expectNotedSets(p258(), RHO, {MEASURED_VISCOSITY.begin(), MEASURED_VISCOSITY.end()});
  expectNotedSets(p258(), VIS, {MEASURED_DENSITY.begin(), MEASURED_DENSITY.end()});
  expectExpansionFromDensity(p258(), {ALL.begin(), ALL.end()});
  expectMeasuredOn(p258(), {});
  expectEutectics(p258(), {});
  expectVersionsAndSources(p258(), {{"878", 65}}, {{"1988", 65}});
  expectLiquidIdentifiers(p258());
}

// The density and viscosity ranges of one melt stand apart: the viscosity
// of 20.4 mol % LiCl wholly below its density, that of 65.5 mol % starting
// where its density ends; the hundredths of a kelvin kept.
TEST(SaltMix2P258, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p258(), {5273, 5275, 8847, 8848, 8849, 5277, 8850}, p, 760, 850);
    expectOneRange(p258(), {8846, 5274}, p, 780, 850);
    expectOneRange(p258(), {5276}, p, 750, 880);
    expectOneRange(p258(), {5278}, p, 760, 880);
    expectOneRange(p258(), {8851, 5279}, p, 800, 860);
  }
  expectRanges(p258(), {{5273, VIS, 568, 707},      {8846, VIS, 566, 696},     {5274, VIS, 565, 689},
                        {5275, VIS, 559, 658.16},   {8847, VIS, 557, 646},     {5276, VIS, 570, 626},
                        {8848, VIS, 574, 618.16},   {8849, VIS, 633, 888.16},  {5277, VIS, 651, 902},
                        {8850, VIS, 694, 938.16},   {5278, VIS, 763, 943.16},  {8851, VIS, 860, 950},
                        {5279, VIS, 862, 970}});
}

TEST(SaltMix2P258, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p258(), {{5273, VIS, LIQUID, 568, 0.2080759, 1e-6},
                              {8851, VIS, LIQUID, 950, 1.464545e-3, 1e-6},
                              {8846, RHO, LIQUID, 800, 2.3230311, 1e-7},
                              {8848, RHO, LIQUID, 850, 2.1738648, 1e-7},
                              {5276, DLL, LIQUID, 880, 0.01224827, 1e-5}});
}

// The melts grow lighter as LiCl takes the place of ZnCl2, and flow more
// easily toward the zinc chloride-poor side at 600 K and at 900 K.  Between
// 47.7 and 56.3 mol % LiCl the correlations' viscosities rise at 880 K
// (1.48 to 2.17 mPa s), the measured 47.7 mol % melt flowing far more easily
// than the 43 mol % one beside it (4.6 mPa s at 633 K against 15 mPa s at
// 618 K): their own, kept as quoted.
TEST(SaltMix2P258, TheMeltsRunWithLithiumChloride) {
  expectRunsAlong(p258(), ALL, RHO, 800, -1);
  expectRunsAlong(p258(), {5273, 8846, 5274, 5275, 8847, 5276, 8848}, VIS, 600, -1);
  expectRunsAlong(p258(), {8850, 5278, 8851, 5279}, VIS, 900, -1);
  expectRunsAlong(p258(), {8849, 5277, 8850}, VIS, 880, 1);
}

// The expansion derived from each density line sampled every 5 K, as the
// correlations' own for 40.2 mol % LiCl (quoted) comes out: cubic dL/L,
// quadratic mean coefficient and coefficient, the mean printed to six
// decimals on the estimated densities printed to eight.
TEST(SaltMix2P258, ExpansionFollowsEachDensity) {
  expectExpansionSampledEvery(p258(), ALL, 5);
  expectExpansionWithinItsBounds(p258());
  expectCubicsAndQuartics(p258(), ALL, {});
  std::map<long, int> eightDecimals, sixDecimals;
  for (long uid : MEASURED_VISCOSITY) eightDecimals[uid] = 8, sixDecimals[uid] = 6;
  expectDecimals(p258(), RHO, 6, eightDecimals);
  expectDecimals(p258(), MTE, 8, sixDecimals);
  for (int p : {DLL, CTE, VIS}) expectDecimals(p258(), p, 8);
}
