// zDefine2SaltMixP127: caesium chloride - lithium chloride melts in the
// middle of their group, every set the compilation's; its table of counts,
// the group that runs on across the classes, notes and sources, values
// worked from the texts, ranges, the expansion (quartic dL/L under the
// estimated densities) and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p127() {
  static const Mixtures m(127, 127, 91);
  return m;
}

// In order of their CsCl content; those whose density is estimated.
const std::vector<long> LICL = {8521, 4373, 8755, 4374, 7320, 4375, 7321, 4376, 7323};
const std::vector<long> ESTIMATED = {8521, 8755, 7320, 7321, 7323};

}  // namespace

// No separator: every record continues the group the class before opens.
TEST(SaltMix2P127, AppendsItsRecordsInOrder) {
  expectClassCounts(127, {8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p127(), LICL);
  expectHoldsAll(p127(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p127());
  const Mixtures both(126, 127);
  EXPECT_EQ(4372, both.record(both.count() - p127().count() - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4372, 8521}, SIGMA, 1000, -1);
}

TEST(SaltMix2P127, NotesSourcesAndVersions) {
  expectNotedSets(p127(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p127(), ST, {8521, 8755, 4374, 7320, 7321, 7323});
  expectNotedSets(p127(), VIS, {8521, 4374, 7320});
  expectNotedSets(p127(), RES, {4373, 8755, 4374, 4375, 4376});
  expectExpansionFromDensity(p127(), {LICL.begin(), LICL.end()});
  expectMeasuredOn(p127(), {});
  expectEutectics(p127(), {});
  expectVersionsAndSources(p127(), {{"878", 72}}, {{"1988", 72}});
}

TEST(SaltMix2P127, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p127(), {{8521, RHO, LIQUID, 1000, 2.18612, 1e-6},
                              {4373, ST, LIQUID, 1000, 0.08823, 1e-9},
                              {8755, SIGMA, LIQUID, 1000, 201.6, 1e-3},
                              {4375, RES, LIQUID, 900, 1 / 134.1, 1e-3},
                              {7321, VIS, LIQUID, 1000, 1.05e-3, 1e-3},
                              {7323, RHO, LIQUID, 1000, 2.576067, 1e-6}});
}

// Every set but the viscosity and the pair lies on 880 - 1070 K; the pairs
// all end at 1070 K, starting higher as CsCl is added.
TEST(SaltMix2P127, EachSetKeepsItsOwnRange) {
  expectOneRange(p127(), LICL, RHO, 880, 1070);
  expectOneRange(p127(), LICL, ST, 880, 1070);
  expectOneRange(p127(), LICL, CTE, 880, 1070);
  double start = 0;
  for (long uid : LICL) {
    const BlockOfData& pair = p127().at(uid, SIGMA, LIQUID);
    EXPECT_EQ(1070, high(pair)) << uid;
    EXPECT_LT(start, low(pair)) << uid;
    start = low(pair);
  }
  expectRanges(p127(), {{8521, SIGMA, 610, 1070},
                        {7323, RES, 830, 1070},
                        {8521, VIS, 840, 1050},
                        {8755, VIS, 913, 1094},
                        {4375, VIS, 920, 1020},
                        {4376, VIS, 830, 1084}});
}

TEST(SaltMix2P127, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p127(), {ESTIMATED.begin(), ESTIMATED.end()});
  expectExpansionWithinComputedBounds(p127(), LICL);
  std::map<long, int> degrees;
  for (long uid : LICL) degrees[uid] = 3;
  for (long uid : ESTIMATED) degrees[uid] = 4;
  expectExpansionDegrees(p127(), degrees);
  expectCoefficientNearDerivative(p127(), ESTIMATED, 2e-8);
  expectMeanCoefficientDigits(p127(), LICL);
}

// CsCl makes the melt denser and lowers its surface tension and its
// conductance, melt by melt.
TEST(SaltMix2P127, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p127(), LICL, RHO, 1000, 1);
  expectRunsAlong(p127(), LICL, ST, 1000, -1);
  expectRunsAlong(p127(), LICL, SIGMA, 1000, -1);
}
