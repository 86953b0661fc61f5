// zDefine2SaltMixP278: the lithium sulfate - rubidium chloride melts from
// 70 to 99.75 mol % Li2SO4, closing the group the class before opens, the
// lithium sulfate melts with rubidium, thallium(I), zinc and zirconium
// sulfate and the first two lithium tungstate - sodium tungstate melts,
// continued by the class after.  Its table of counts, the groups across
// both bounds, the separators, the atoms of the sulfate melts, notes and
// sources, ranges, values worked from the quoted texts, the way the melts
// run with lithium sulfate and the correlations' expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P274_Support.h"

using namespace p274;

namespace {

const Mixtures& p278() {
  static const Mixtures m(278, 278, 23);
  return m;
}

const std::vector<long> CHLORIDE = {6575, 6576, 6577, 6578, 6579, 6580, 6581, 6582, 6583, 6584};
const std::vector<long> RUBIDIUM = {8180, 8181, 8182, 8183};
const std::vector<long> ZINC = {8184, 8185, 8186, 8187, 8188};
const std::vector<long> TUNGSTATE = {5408, 5409};

}  // namespace

TEST(SaltMix2P278, AppendsItsRecordsInOrder) {
  expectClassCounts(278, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 2, 2, 2, 2, -1, 6, -1, 2, 2, 2, 2, 2, -1, 4, -1, 7, 7});
  expectIds(p278(), joined({CHLORIDE, {-1}, RUBIDIUM, {-1, 5406, -1}, ZINC, {-1, 5407, -1}, TUNGSTATE}));
  std::vector<std::string> holds(CHLORIDE.size(), "S");
  for (const char* h : {"-", "P", "P", "P", "P", "-", "DP", "-", "P", "P", "P", "P", "P", "-", "D", "-", "DPS", "DPS"})
    holds.push_back(h);
  expectHoldsAll(p278(), holds);
  // The last separator names the zirconium sulfate melt before it and
  // sodium tungstate after it, not lithium tungstate: the compilation's
  // own text.
  expectSeparatorsBetweenGroups(p278(), {25});
  expectSeparatorNaming(p278().record(25), {"Li2SO4", "ZrSO4", "Na2WO4", " Zr "});
  expectSeparatorLeavingOut(p278().record(25), {"Li2WO4"});
  expectNoSetsOf(p278(), joined({CHLORIDE, RUBIDIUM, ZINC, TUNGSTATE, {5406, 5407}}), {VIS, VP, TC});
  expectNoSetsOf(p278(), {5407}, {RES, SIGMA, ST});
}

TEST(SaltMix2P278, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(278, 28);
  expectEndsWithTheGroupAfter(278);
}

// Zirconium sulfate counted as ZrSO4, as its name is written; both
// sulfates summed.
TEST(SaltMix2P278, TheAtomsOfTheMelts) {
  expectAtomsPer100Mol(p278(), {{5407, {{"Li", 100}, {"S", 100}, {"O", 400}, {"Zr", 50}}},
                                {8181, {{"Li", 186.98}, {"S", 100}, {"O", 400}, {"Rb", 13.02}}},
                                {6582, {{"Li", 198.5}, {"S", 99.25}, {"O", 397}, {"Rb", 0.75}, {"Cl", 0.75}}},
                                {5408, {{"Li", 30}, {"W", 100}, {"O", 400}, {"Na", 170}}}});
}

TEST(SaltMix2P278, NotesSourcesAndVersions) {
  for (int p : {RHO, RES, ST}) expectNotedSets(p278(), p, {});
  expectExpansionFromDensity(p278(), {5406, 5407, 5408, 5409});
  expectMeasuredOn(p278(), {});
  expectEutectics(p278(), {});
  expectVersionsAndSources(p278(), {{"878", 52}}, {{"1988", 52}});
  expectLiquidIdentifiers(p278());
}

TEST(SaltMix2P278, EachSetKeepsItsOwnRange) {
  expectOneRange(p278(), joined({CHLORIDE, TUNGSTATE}), ST, 1173, 1373.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p278(), {5406}, p, 1050, 1270);
    expectOneRange(p278(), {5407}, p, 870, 960);
    expectOneRange(p278(), {5408}, p, 943, 1053.16);
    expectOneRange(p278(), {5409}, p, 893, 1051);
  }
  expectRanges(p278(), {{8185, RES, 940, 960}, {5408, SIGMA, 921, 1088.71}, {5409, RES, 881, 1083.16},
                        {8186, RES, 780, 980}});
}

TEST(SaltMix2P278, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p278(), {{5406, RHO, LIQUID, 1100, 4.12037, 1e-6},
                              {8186, SIGMA, LIQUID, 900, 78.67730, 1e-6},
                              {6584, ST, LIQUID, 1273, 0.207012, 1e-6},
                              {5408, RHO, LIQUID, 1000, 3.9335, 1e-6}});
}

// Lithium sulfate raises the surface tension of the rubidium chloride
// melts, carried on from the class before.
TEST(SaltMix2P278, TheMeltsRunWithLithiumSulfate) {
  expectRunsAlong(p278(), CHLORIDE, ST, 1173, 1);
  expectRunsAlongFromTheClassBefore(278, joined({{6573, 6574}, CHLORIDE}), ST, 1173, 1);
}

// The correlations' own expansion, cubic dL/L to eight decimals.
TEST(SaltMix2P278, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p278(), {5406, 5407, 5408, 5409}, {});
  expectExpansionWithinItsBounds(p278());
  for (int p : {RHO, ST}) expectDecimals(p278(), p, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p278(), p, 8);
}
