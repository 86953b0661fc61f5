// zDefine2SaltMixP279: the lithium tungstate - sodium tungstate melts from
// 40 to 85 mol % Li2WO4, closing the group the class before opens, and,
// after a separator, the lithium tungstate - tungsten trioxide melts from
// 44.95 to 88.86 mol %.  Its table of counts, the group across the lower
// bound, notes, sources and the surface tension measured on the 70 mol %
// melt, ranges, values worked from the quoted texts, the estimates from the
// neighbouring melts and the correlations' expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P274_Support.h"

using namespace p274;

namespace {

const Mixtures& p279() {
  static const Mixtures m(279, 279, 61);
  return m;
}

const std::vector<long> SODIUM = {5410, 5411, 5412, 5413};
const std::vector<long> TRIOXIDE = {5414, 5415, 5416, 5417, 5418, 5419};

}  // namespace

TEST(SaltMix2P279, AppendsItsRecordsInOrder) {
  expectClassCounts(279, {7, 7, 7, 7, -1, 6, 7, 7, 7, 7, 7});
  expectIds(p279(), joined({SODIUM, {-1}, TRIOXIDE}));
  expectHoldsAll(p279(), {"DPS", "DPS", "DPS", "DPS", "-", "DP", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p279());
  expectNoSetsOf(p279(), joined({SODIUM, TRIOXIDE}), {VIS, VP, TC});
}

TEST(SaltMix2P279, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(279);
  const Mixtures own(279, 279);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

// The surface tension of 69.92 mol % was measured on the 70 mol % melt,
// whose composition it carries and whose name its note gives; the record
// keeps its own composition.
TEST(SaltMix2P279, NotesSourcesAndVersions) {
  expectNotedSets(p279(), RHO, {});
  expectNotedSets(p279(), RES, {});
  expectNotedSets(p279(), ST, {5416, 5418, 5419});
  expectMeasuredOn(p279(), {{5417, ST, 70, true}});
  expectExpansionFromDensity(p279(), {5410, 5411, 5412, 5413, 5414, 5415, 5416, 5417, 5418, 5419});
  expectEutectics(p279(), {});
  expectVersionsAndSources(p279(), {{"878", 69}}, {{"1988", 69}});
  expectLiquidIdentifiers(p279());
  expectAtomsPer100Mol(p279(), {{5417, {{"Li", 139.84}, {"W", 100}, {"O", 369.92}}},
                                {5411, {{"Li", 105.2}, {"W", 100}, {"O", 400}, {"Na", 94.8}}}});
}

TEST(SaltMix2P279, EachSetKeepsItsOwnRange) {
  expectOneRange(p279(), SODIUM, ST, 1173, 1373.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p279(), {5410}, p, 853, 1028.16);
    expectOneRange(p279(), {5413}, p, 997, 1255.41);
    expectOneRange(p279(), {5415}, p, 1040, 1220);
    expectOneRange(p279(), {5416}, p, 1040, 1250);
  }
  expectRanges(p279(), {{5417, ST, 1000, 1240}, {5410, RES, 833, 1023.16}, {5416, ST, 1060, 1220},
                        {5419, SIGMA, 1020, 1170}});
}

TEST(SaltMix2P279, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p279(), {{5414, RHO, LIQUID, 1100, 5.01032, 1e-6},
                              {5414, SIGMA, LIQUID, 1100, 118.7221, 1e-6},
                              {5417, ST, LIQUID, 1100, 0.200282, 1e-6}});
}

// 59.98 mol % between the 49.99 mol % melt's line, taken at 50 mol %, and
// the line measured at 70 (w = 0.499); 79.51 mol % between that line and
// 88.86 mol %.
TEST(SaltMix2P279, EstimatesComeFromTheNeighbouringMelts) {
  expectInterpolatedLines(p279(), ST, {{5416, 5415, 5417, 59.98, 50, 70}, {5418, 5417, 5419, 79.51, 70, 88.86}});
}

// Lithium tungstate lightens the tungsten trioxide melts.
TEST(SaltMix2P279, TheMeltsRunWithLithiumTungstate) {
  expectRunsAlong(p279(), {5415, 5416, 5417, 5418, 5419}, RHO, 1100, -1);
  expectRunsAlongFromTheClassBefore(279, {5408, 5409, 5410, 5411}, RHO, 950, 1);
}

// The correlations' own expansion, cubic dL/L to eight decimals.
TEST(SaltMix2P279, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p279(), joined({SODIUM, TRIOXIDE}), {});
  expectExpansionWithinItsBounds(p279());
  for (int p : {RHO, ST}) expectDecimals(p279(), p, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p279(), p, 8);
}
