// zDefine2SaltMixP256: four groups, each after a separator: one lithium
// chloride - sodium nitrate melt, the lithium chloride - lead(II) chloride
// melts from 10 to 73.63 mol % LiCl, the lithium chloride - rubidium
// chloride melts from 25 to 75 mol % and the lithium chloride - scandium
// chloride melts from 40 to 90 mol %, whose group ends with the class.  Its
// table of counts, its separators, notes and the surface tension measured
// on a neighbouring melt, ranges, values worked from the quoted texts, the
// way the melts run with lithium chloride and the expansion derived from
// each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P252_Support.h"

using namespace SaltMix2P252Test;

namespace {

const Mixtures& p256() {
  static const Mixtures m(256, 256, 23);
  return m;
}

const std::vector<long> LEAD = {5260, 5261, 5262, 6542, 5263, 5264, 5265, 6543, 6544};
const std::vector<long> LEAD_DENSITY = {5260, 5261, 5262, 6542, 5263, 5264, 5265};
const std::vector<long> RUBIDIUM = {8843, 5266, 8844};
const std::vector<long> SCANDIUM = {8077, 8078, 8079, 8080, 8081, 8082};

}  // namespace

TEST(SaltMix2P256, AppendsItsRecordsInOrder) {
  expectClassCounts(256, {-1, 2, -1, 5, 5, 5, 5, 5, 5, 5, 1, 1, -1, 1, 7, 1, -1, 2, 2, 2, 2, 2, 2});
  expectIds(p256(), joined({{-1, 8076, -1}, LEAD, {-1}, RUBIDIUM, {-1}, SCANDIUM}));
  std::vector<std::string> holds = {"-", "P", "-"};
  holds.insert(holds.end(), LEAD_DENSITY.size(), "DS");
  for (const char* h : {"S", "S", "-", "V", "DPV", "V", "-"}) holds.push_back(h);
  holds.insert(holds.end(), SCANDIUM.size(), "P");
  expectHoldsAll(p256(), holds);
  expectNoSetsOf(p256(), joined({{8076}, LEAD, RUBIDIUM, SCANDIUM}), {VP, TC});
  expectLiquidIdentifiers(p256());
}

// The first separator closes the sodium chloride group of the class before;
// each names the salts and elements of the groups beside it, the lone
// nitrate melt of five elements among them.
TEST(SaltMix2P256, ItsSeparatorsStandBetweenTheGroups) {
  const Mixtures both(255, 256);
  expectSeparatorsBetweenGroups(both);
  EXPECT_EQ(6541, both.record(both.count() - p256().count() - 1).getUniqueID());
  expectSeparatorNaming(p256().record(0), {"LiCl", "NaCl", "NaNO3", " Na ", " N ", " O "});
  expectSeparatorNaming(p256().record(2), {"LiCl", "NaNO3", "PbCl2", " Pb "});
  expectSeparatorNaming(p256().record(12), {"LiCl", "PbCl2", "RbCl", " Rb "});
  expectSeparatorNaming(p256().record(16), {"LiCl", "RbCl", "ScCl3", " Sc "});
  // The melt of three elements after the one of five takes only its own.
  expectAtomsPer100Mol(p256(), {{8076, {{"Li", 2.6}, {"Cl", 2.6}, {"Na", 97.4}, {"N", 97.4}, {"O", 292.2}}},
                                {5260, {{"Li", 10}, {"Cl", 190}, {"Pb", 90}}}});
  EXPECT_FALSE(isSeparator(p256().record(p256().count() - 1)));
}

// The only estimates are five of the lead chloride melts' surface tensions;
// that of 30 mol % LiCl was measured on 30.1 mol %, named in its note.
TEST(SaltMix2P256, NotesAndTheSurfaceTensionMeasuredOnANeighbour) {
  expectNotedSets(p256(), ST, {5260, 5261, 5263, 5264, 5265});
  for (int p : {RHO, RES, VIS}) expectNotedSets(p256(), p, {});
  const std::vector<long> dense = joined({LEAD_DENSITY, {5266}});
  expectExpansionFromDensity(p256(), {dense.begin(), dense.end()});
  expectMeasuredOn(p256(), {{5262, ST, 30.1, true}});
  expectEutectics(p256(), {});
  expectVersionsAndSources(p256(), {{"878", 60}}, {{"1988", 60}});
}

// Each set keeps its own range: the lead chloride melts' surface tensions
// lie below their densities', the equimolar rubidium chloride melt holds
// three ranges.
TEST(SaltMix2P256, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p256(), LEAD_DENSITY, p, 873, 973.16);
    expectRanges(p256(), {{5266, p, 890, 1120}});
  }
  for (int p : {RES, SIGMA}) {
    expectOneRange(p256(), {8077, 8078}, p, 1173, 1233.16);
    expectOneRange(p256(), {8080, 8081, 8082}, p, 993, 1233.16);
    expectRanges(p256(), {{8076, p, 620, 630}, {8079, p, 1133, 1233.16}, {5266, p, 910, 1130}});
  }
  expectRanges(p256(), {{5262, ST, 775, 870}, {5265, ST, 794.4, 831.7}, {6543, ST, 810, 820},
                        {6544, ST, 850, 870}, {8843, VIS, 878, 1078.16}, {5266, VIS, 883, 1088.71},
                        {8844, VIS, 893, 1083.16}});
}

// The correlations' own dL/L of 10 mol % at the top of its range against
// the cube-root relation of its density, 1.105037e-2.
TEST(SaltMix2P256, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p256(), {{5260, RHO, LIQUID, 873, 4.6325, 1e-6},
                              {5260, DLL, LIQUID, 973.16, 1.105036e-2, 2e-6},
                              {8076, SIGMA, LIQUID, 625, 116.01622, 1e-6},
                              {5265, ST, LIQUID, 800, 0.13027345, 1e-6},
                              {5266, VIS, LIQUID, 1000, 1.1429038e-3, 1e-6},
                              {8082, SIGMA, LIQUID, 1200, 493.19971, 1e-6}});
}

// As LiCl takes the place of the other salt the melts grow lighter, flow
// more freely and conduct more; the lead chloride melts' surface tension
// falls with LiCl up to 68.74 mol % at 820 K (that of 73.63 mol %,
// measured from 850 K, 0.2 % above it there).
TEST(SaltMix2P256, TheMeltsRunWithLithiumChloride) {
  expectRunsAlong(p256(), LEAD_DENSITY, RHO, 900, -1);
  expectRunsAlong(p256(), {5260, 5261, 5262, 6542, 5263, 5264, 5265, 6543}, ST, 820, -1);
  expectRunsAlong(p256(), RUBIDIUM, VIS, 1000, -1);
  expectRunsAlong(p256(), SCANDIUM, RES, 1200, -1);
  expectPairFits(p256(), {});
}

// The expansion keeps to each density as the correlations derive theirs:
// a cubic dL/L, every text printed to eight decimals.
TEST(SaltMix2P256, ExpansionFollowsEachDensity) {
  expectExpansionDerivedFromDensity(p256(), joined({LEAD_DENSITY, {5266}}));
  for (int p : {DLL, MTE, CTE, VIS, RES}) expectDecimals(p256(), p, 8);
  for (int p : {RHO, ST}) expectDecimals(p256(), p, 6);
}
