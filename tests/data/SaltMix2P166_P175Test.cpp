// zDefine2SaltMixP175 so far: the potassium chloride - lithium chloride
// melts of 29.64, 31 and 40 mol % KCl going on from the class before,
// every set the compilation's; its table of counts, the group that runs on
// from the class before, notes and sources, the estimated densities of
// the class before between their neighbours, values worked from the
// texts, ranges, the expansion and the digits of its texts, and the way
// the melts run with their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"
#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p175() {
  static const Mixtures m(175, 175, 91);
  return m;
}

// In order of their KCl content.
const std::vector<long> LICL = {4666, 6381, 8778};
// The lithium chloride melts of the class before.
const std::vector<long> BEFORE = {6379, 4665, 8777, 6380};

}  // namespace

TEST(SaltMix2P175, AppendsItsRecordsInOrder) {
  expectClassCounts(175, {8, 8, 8});
  expectIds(p175(), LICL);
  expectHoldsAll(p175(), {"DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p175());
  expectRisingFirstSalt(p175(), LICL);
  SaltMix2P134Test::expectAtomAmounts(p175(), 4666, {{"K", 29.64}, {"Cl", 100}, {"Li", 70.36}});
}

// The group goes on from the class before without a separator between the
// classes, KCl making each melt denser, less conducting, less viscous and
// lowering its surface tension.
TEST(SaltMix2P175, TheLithiumGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(175, 6380);
  const Mixtures both(174, 175);
  const std::vector<long> group = joined({BEFORE, LICL});
  expectRunsAlong(both, group, RHO, 860, 1);
  expectRunsAlong(both, group, RES, 860, 1);
  expectRunsAlong(both, group, VIS, 1000, -1);
  expectRunsAlong(both, group, ST, 880, -1);
  expectNamesMarkedUp(p175());
}

TEST(SaltMix2P175, NotesSourcesAndVersions) {
  expectNotedSets(p175(), RHO, {6381, 8778});
  expectNotedSets(p175(), ST, {4666, 8778});
  expectNotedSets(p175(), RES, {6381, 8778});
  expectNotedSets(p175(), VIS, {4666, 6381});
  expectExpansionFromDensity(p175(), {LICL.begin(), LICL.end()});
  expectMeasuredOn(p175(), {});
  expectEutectics(p175(), {});
  expectPairFits(p175(), {});
  expectVersionsAndSources(p175(), {{"878", 24}}, {{"1988", 24}});
}

// The 20 and 21 mol % KCl melts of the class before lie on the line
// between the 18.23 and 29.64 mol % KCl melts' densities.
TEST(SaltMix2P175, EstimatedDensitiesLieBetweenTheirNeighbours) {
  expectInterpolatedBetween(Mixtures(174, 175), 4665, 4666, {8777, 6380});
}

TEST(SaltMix2P175, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p175(), {{4666, RHO, LIQUID, 800, 1.588596, 1e-9},
                              {8778, ST, LIQUID, 800, 0.12405828, 1e-9},
                              {6381, RES, LIQUID, 800, 0.00418392553, 1e-8},
                              {4666, VIS, LIQUID, 1000, 0.00107975045, 1e-8}});
}

// Range ends such as 913.16 K are kept as printed.
TEST(SaltMix2P175, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p175(), LICL, p, 740, 860);
  expectRanges(p175(), {{4666, ST, 788, 899},
                        {4666, RES, 730, 870},
                        {4666, VIS, 900, 1070},
                        {6381, ST, 780, 880},
                        {6381, SIGMA, 723, 870},
                        {6381, VIS, 899, 1070},
                        {8778, VIS, 890, 1070},
                        {8778, ST, 682, 913.16},
                        {8778, RES, 676, 870}});
}

// Each dL/L a cubic with its derivative as the coefficient.
TEST(SaltMix2P175, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p175(), 3.6e-7);
  expectExpansionWithinComputedBounds(p175(), LICL, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : LICL) degrees[uid] = 3;
  expectExpansionDegrees(p175(), degrees);
  expectMeanCoefficientDigits(p175(), LICL);
  expectDecimals(p175(), RHO, 6, {{8778, 8}});
  expectDecimals(p175(), MTE, 6, {{4666, 8}});
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p175(), p, 8);
  expectDecimals(p175(), ST, 6);
}
