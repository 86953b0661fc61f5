// zDefine2SaltMixP277: the lithium sulfate melts with sodium chloride,
// sodium metaphosphate and sodium sulfate, and the first two with rubidium
// chloride, continued by the class after; a separator opens each group.
// Its table of counts, the groups and separators, the atoms of the
// sulfate melts, notes and sources, ranges, values worked from the quoted
// texts, the way the melts run with lithium sulfate and the correlations'
// expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P274_Support.h"

using namespace p274;

namespace {

const Mixtures& p277() {
  static const Mixtures m(277, 277, 17);
  return m;
}

const std::vector<long> CHLORIDE = {6565, 6566, 6567, 6568, 6569, 6570, 6571, 6572};
const std::vector<long> METAPHOSPHATE = {5402, 5403, 5404};
const std::vector<long> SULFATE = {8170, 8171, 8172, 8173, 5405, 8174, 8175, 8176, 8177, 8178, 8179};
const std::vector<long> RUBIDIUM = {6573, 6574};

}  // namespace

TEST(SaltMix2P277, AppendsItsRecordsInOrder) {
  expectClassCounts(277, {-1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 5, 4, 4, -1, 2, 2, 2, 2, 6, 2, 2, 2, 2, 2, 2, -1, 1, 1});
  expectIds(p277(), joined({{-1}, CHLORIDE, {-1}, METAPHOSPHATE, {-1}, SULFATE, {-1}, RUBIDIUM}));
  std::vector<std::string> holds = {"-"};
  for (size_t i = 0; i < CHLORIDE.size(); ++i) holds.push_back("S");
  for (const char* h : {"-", "DS", "D", "D", "-", "P", "P", "P", "P", "DP", "P", "P", "P", "P", "P", "P", "-", "S", "S"})
    holds.push_back(h);
  expectHoldsAll(p277(), holds);
  expectSeparatorsBetweenGroups(p277());
  expectNoSetsOf(p277(), joined({CHLORIDE, METAPHOSPHATE, SULFATE, RUBIDIUM}), {VIS, VP, TC});
}

// The class opens with the separator after the last group of the class
// before (it names that group's MgSO4) and ends inside the rubidium
// chloride group the class after closes; the last separator names S
// twice, the compilation's own text.
TEST(SaltMix2P277, ItsGroupsRunAcrossTheClassesBounds) {
  expectSeparatorNaming(p277().record(0), {"MgSO4", "Li2SO4", "NaCl", " Mg "});
  EXPECT_EQ(" Na S Li S O Rb Cl Li2SO4 Na2SO4 RbCl",
            str(p277().record(25).getElementFamily()).substr(std::string(CompoStr::SALTS_FAMILY.text()).size()));
  expectEndsWithTheGroupAfter(277);
}

// Both sulfates summed: S 100 and O 400 for every sulfate melt; five
// pairs for the chloride and metaphosphate melts.
TEST(SaltMix2P277, TheAtomsOfTheMelts) {
  expectAtomsPer100Mol(p277(), {{8178, {{"Li", 190.22}, {"S", 100}, {"O", 400}, {"Na", 9.78}}},
                                {8179, {{"Li", 196}, {"S", 100}, {"O", 400}, {"Na", 4}}},
                                {6569, {{"Li", 195}, {"S", 97.5}, {"O", 390}, {"Na", 2.5}, {"Cl", 2.5}}},
                                {5402, {{"Li", 20}, {"S", 10}, {"O", 310}, {"Na", 90}, {"P", 90}}}});
}

TEST(SaltMix2P277, NotesSourcesAndVersions) {
  for (int p : {RHO, RES, ST}) expectNotedSets(p277(), p, {});
  expectExpansionFromDensity(p277(), {5402, 5403, 5404, 5405});
  expectMeasuredOn(p277(), {});
  expectEutectics(p277(), {});
  expectVersionsAndSources(p277(), {{"878", 49}}, {{"1988", 49}});
  expectLiquidIdentifiers(p277());
}

TEST(SaltMix2P277, EachSetKeepsItsOwnRange) {
  expectOneRange(p277(), joined({CHLORIDE, RUBIDIUM}), ST, 1173, 1373.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p277(), {5402}, p, 800, 960);
    expectOneRange(p277(), {5403}, p, 760, 840);
    expectOneRange(p277(), {5404}, p, 760, 800);
    expectOneRange(p277(), {5405}, p, 1010, 1230);
  }
  expectRanges(p277(), {{5402, ST, 780, 980},     {8177, RES, 1296, 1305}, {8171, SIGMA, 1038, 1338.16},
                        {5405, RES, 909, 1068.16}, {8179, RES, 1140, 1190}});
}

TEST(SaltMix2P277, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p277(), {{6565, ST, LIQUID, 1273, 0.124218, 1e-6},
                              {5405, RHO, LIQUID, 1100, 2.05724, 1e-6},
                              {8177, SIGMA, LIQUID, 1300, 450.2845, 1e-6}});
}

// Lithium sulfate raises the surface tension of the sodium chloride melts
// and lightens the metaphosphate melts.
TEST(SaltMix2P277, TheMeltsRunWithLithiumSulfate) {
  expectRunsAlong(p277(), CHLORIDE, ST, 1273, 1);
  expectRunsAlong(p277(), RUBIDIUM, ST, 1273, 1);
  expectRunsAlong(p277(), METAPHOSPHATE, RHO, 780, -1);
}

// The correlations' own expansion, cubic dL/L to eight decimals.
TEST(SaltMix2P277, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p277(), {5402, 5403, 5404, 5405}, {});
  expectExpansionWithinItsBounds(p277());
  for (int p : {RHO, ST}) expectDecimals(p277(), p, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p277(), p, 8);
}
