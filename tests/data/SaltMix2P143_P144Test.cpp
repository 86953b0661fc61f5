// zDefine2SaltMixP144: the caesium hexafluoroaluminate - cryolite melts
// from 40 to 90 mol % Cs3AlF6, closing that group, and the first copper(I)
// chloride - copper(I) sulfide melts, every set the compilation's; its
// table of counts, the group that runs on from the class before, notes and
// sources, the pair measured on a neighbouring melt, values worked from the
// texts, ranges, the expansion and the digits of its texts, and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p144() {
  static const Mixtures m(144, 144, 91);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> NA3ALF6 = {4495, 4496, 4497, 4498, 4499, 4500};
const std::vector<long> CU2S = {4501, 7423, 4502, 7424, 4503, 4504, 4505, 7425, 7426};
const std::vector<long> WITH_DENSITY = {4495, 4496, 4497, 4498, 4499, 4500, 4501, 4502, 7424, 4503, 4504, 4505};
const std::vector<long> WITH_PAIR = {7423, 4502, 7424, 4503, 4504, 4505, 7425, 7426};

}  // namespace

TEST(SaltMix2P144, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(144, {4, 4, 4, 4, 4, 4, -1,
                          4, 2, 6, 6, 6, 6, 6, 2, 2});
  expectIds(p144(), joined({NA3ALF6, {-1}, CU2S}));
  expectHoldsAll(p144(), {"D", "D", "D", "D", "D", "D", "-",
                          "D", "P", "DP", "DP", "DP", "DP", "DP", "P", "P"});
  // clang-format on
  expectSeparatorsBetweenGroups(p144());
}

// The cryolite group goes on from the class before without a separator
// between the classes, each melt denser than the one before.
TEST(SaltMix2P144, TheCryoliteGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(144, 4494);
  expectRunsAlong(Mixtures(143, 144), joined({{4493, 4494}, NA3ALF6}), RHO, 1250, 1);
}

TEST(SaltMix2P144, NotesSourcesAndVersions) {
  expectNotedSets(p144(), RHO, {7424});
  expectNotedSets(p144(), RES, {4502, 4503, 4505});
  expectExpansionFromDensity(p144(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p144(), {{4504, RES, 64, true}});
  expectEutectics(p144(), {});
  expectVersionsAndSources(p144(), {{"878", 64}}, {{"1988", 64}});
}

// The pair of the 63.3 mol % melt was measured on 64 mol % CuCl; the melt
// keeps the composition of its own name, and its density that of none.
TEST(SaltMix2P144, TheNeighbourOfTheSixtyThreePerCentMelt) {
  const Material& m = p144().byId(4504);
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  EXPECT_EQ(str(p144().at(4504, RES, LIQUID).getComposition()), str(p144().at(4504, SIGMA, LIQUID).getComposition()));
  EXPECT_NEAR(64, listBefore(str(p144().at(4504, SIGMA, LIQUID).getComposition()), " (mol %)").at("CuCl"), 1e-9);
  for (int p : {RHO, DLL, MTE, CTE}) EXPECT_EQ("", str(p144().at(4504, p, LIQUID).getComposition())) << p;
}

TEST(SaltMix2P144, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p144(), {{4495, RHO, LIQUID, 1200, 2.54966, 1e-9},
                              {4500, RHO, LIQUID, 1100, 3.04559, 1e-9},
                              {4501, RHO, LIQUID, 1380, 4.53277, 1e-9},
                              {7424, RHO, LIQUID, 1200, 4.35024276, 1e-9},
                              {7423, RES, LIQUID, 1200, 1.21081638e-3, 1e-8},
                              {7423, SIGMA, LIQUID, 1200, 825.889056, 1e-8},
                              {4504, SIGMA, LIQUID, 1200, 503.924444, 1e-8},
                              {7426, RES, LIQUID, 1200, 2.24354724e-3, 1e-8}});
}

// A pair keeps its own range, whatever its density's.
TEST(SaltMix2P144, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p144(), {4495, 4496, 4497, 4498, 4499}, p, 1120, 1280);
  expectRanges(p144(), {{4500, RHO, 1073, 1280},
                        {4501, CTE, 1340, 1420},
                        {7423, RES, 1170, 1250},
                        {4502, RHO, 1180, 1300},
                        {4502, SIGMA, 1170, 1250},
                        {4503, RES, 1139, 1250},
                        {4504, DLL, 1180, 1260},
                        {4504, SIGMA, 1090, 1250},
                        {4505, MTE, 1120, 1280},
                        {4505, RES, 1080, 1250},
                        {7426, SIGMA, 1070, 1250}});
}

TEST(SaltMix2P144, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p144());
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = 3;
  degrees[4497] = degrees[4500] = 4;
  expectExpansionDegrees(p144(), degrees);
  expectMeanCoefficientDigits(p144(), WITH_DENSITY);
  expectDecimals(p144(), RHO, 6);
  expectDecimals(p144(), MTE, 8, {{7424, 6}});
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p144(), p, 8);
}

// CuCl makes the sulfide melts lighter and conduct less.
TEST(SaltMix2P144, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p144(), NA3ALF6, RHO, 1250, 1);
  expectRunsAlong(p144(), {4502, 7424, 4503, 4504, 4505}, RHO, 1200, -1);
  expectRunsAlong(p144(), WITH_PAIR, SIGMA, 1200, -1);
}
