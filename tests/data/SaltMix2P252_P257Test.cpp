// zDefine2SaltMixP257: the separator that closes the lithium chloride -
// scandium chloride group of the class before, the lithium chloride -
// strontium chloride melts from 10 to 90 mol % LiCl, and after another
// separator the first lithium chloride - zinc chloride melts (5.2 to 18.6
// mol % LiCl), whose group the class after goes on with.  Its table of
// counts, its separators, notes, ranges, values worked from the quoted
// texts, the way the melts run with lithium chloride and the expansion
// derived from each density.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P252_Support.h"

using namespace SaltMix2P252Test;

namespace {

const Mixtures& p257() {
  static const Mixtures m(257, 257, 23);
  return m;
}

const std::vector<long> STRONTIUM = {8083, 8084, 5267, 8085, 8086, 5268, 8087, 8088, 5269, 8089, 8090};
const std::vector<long> STRONTIUM_DENSITY = {5267, 8085, 8086, 5268, 8087, 8088, 5269};
const std::vector<long> ZINC = {5270, 5271, 8845, 5272};

}  // namespace

TEST(SaltMix2P257, AppendsItsRecordsInOrder) {
  expectClassCounts(257, {-1, 2, 2, 6, 6, 6, 6, 6, 6, 6, 2, 2, -1, 4, 4, 5, 5});
  expectIds(p257(), joined({{-1}, STRONTIUM, {-1}, ZINC}));
  std::vector<std::string> holds = {"-", "P", "P"};
  holds.insert(holds.end(), STRONTIUM_DENSITY.size(), "DP");
  for (const char* h : {"P", "P", "-", "D", "D", "DV", "DV"}) holds.push_back(h);
  expectHoldsAll(p257(), holds);
  expectNoSetsOf(p257(), joined({STRONTIUM, ZINC}), {ST, VP, TC});
  expectNoSetsOf(p257(), STRONTIUM, {VIS});
  expectNoSetsOf(p257(), ZINC, {RES});
  expectLiquidIdentifiers(p257());
}

// The first separator closes the scandium chloride group of the class
// before, the second stands between the strontium and zinc groups; the zinc
// group goes on in the class after with no separator between.
TEST(SaltMix2P257, ItsSeparatorsStandBetweenTheGroups) {
  const Mixtures both(256, 257);
  expectSeparatorsBetweenGroups(both);
  EXPECT_EQ(8082, both.record(both.count() - p257().count() - 1).getUniqueID());
  expectSeparatorNaming(p257().record(0), {"LiCl", "ScCl3", "SrCl2", " Sc ", " Sr "});
  expectSeparatorNaming(p257().record(12), {"LiCl", "SrCl2", "ZnCl2", " Sr ", " Zn "});
  expectEndsWithTheGroupAfter(257);
}

// The estimates follow the two series of identifiers: on 8083 to 8090 and
// 8845 only densities, on 5267 to 5272 only pairs and a viscosity.
TEST(SaltMix2P257, NotesAndSources) {
  expectNotedSets(p257(), RHO, {8085, 8086, 8087, 8088, 8845});
  expectNotedSets(p257(), RES, {5267, 5269});
  expectNotedSets(p257(), VIS, {5272});
  const std::vector<long> dense = joined({STRONTIUM_DENSITY, ZINC});
  expectExpansionFromDensity(p257(), {dense.begin(), dense.end()});
  expectMeasuredOn(p257(), {});
  expectEutectics(p257(), {});
  expectVersionsAndSources(p257(), {{"878", 68}}, {{"1988", 68}});
}

TEST(SaltMix2P257, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p257(), {5267, 8085, 8086, 5268, 8087, 8088}, p, 1113, 1193.16);
    expectOneRange(p257(), {5270, 5272}, p, 760, 850);
    expectOneRange(p257(), {5271, 8845}, p, 810, 850);
    expectRanges(p257(), {{5269, p, 953, 1193.16}});
  }
  for (int p : {RES, SIGMA}) {
    expectOneRange(p257(), {5268, 8087, 8088, 8089, 8090}, p, 898, 1173.16);
    expectRanges(p257(), {{8083, p, 1073, 1173.16}, {8084, p, 1023, 1173.16}, {5267, p, 998, 1174},
                          {8085, p, 973, 1173.16},  {8086, p, 923, 1173.16},  {5269, p, 898, 1174}});
  }
  expectRanges(p257(), {{8845, VIS, 577, 755.41}, {5272, VIS, 570, 716}});
}

TEST(SaltMix2P257, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p257(), {{8083, SIGMA, LIQUID, 1073, 181.85215, 1e-6},
                              {8083, RES, LIQUID, 1073, 5.4989727e-3, 1e-6},
                              {5268, RHO, LIQUID, 1150, 2.283, 1e-6},
                              {8845, VIS, LIQUID, 700, 3.4997832e-2, 1e-6},
                              {5272, VIS, LIQUID, 700, 2.1554533e-2, 1e-6}});
}

// As LiCl takes the place of the dichloride the melts grow lighter,
// conduct more and flow more freely.
TEST(SaltMix2P257, TheMeltsRunWithLithiumChloride) {
  expectRunsAlong(p257(), STRONTIUM_DENSITY, RHO, 1150, -1);
  expectRunsAlong(p257(), STRONTIUM, RES, 1100, -1);
  expectRunsAlong(p257(), ZINC, RHO, 830, -1);
  expectRunsAlong(p257(), {8845, 5272}, VIS, 700, -1);
  expectPairFits(p257(), {});
}

// The expansion keeps to each density as the correlations derive theirs:
// a cubic dL/L, the mean coefficient printed to six decimals where the
// density is an estimate printed to eight.
TEST(SaltMix2P257, ExpansionFollowsEachDensity) {
  expectExpansionDerivedFromDensity(p257(), joined({STRONTIUM_DENSITY, ZINC}));
  const std::vector<long> estimates = {8085, 8086, 8087, 8088, 8845};
  std::map<long, int> eight, six;
  for (long uid : estimates) eight[uid] = 8, six[uid] = 6;
  expectDecimals(p257(), RHO, 6, eight);
  expectDecimals(p257(), MTE, 8, six);
  for (int p : {DLL, CTE, VIS, RES}) expectDecimals(p257(), p, 8);
}
