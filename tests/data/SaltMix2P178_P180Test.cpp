// zDefine2SaltMixP180: the potassium chloride - magnesium chloride melts
// from 77.1 to 93.4 mol % KCl, closing that group, a separator and the
// first potassium chloride - manganese(II) chloride melts; its table of
// counts, the group that runs on from the class before, notes, sources and
// versions (two melts of the later revision), the pair measured on a
// neighbouring melt, values worked from the texts, ranges, the expansion
// and the digits of its texts, and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p180() {
  static const Mixtures m(180, 180, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> MGCL2 = {6409, 18321, 7786, 8782, 6410, 4699, 18322, 8783, 4700};
const std::vector<long> MNCL2 = {4701, 4702, 4703, 4704};
// The melts the later revision added, their texts printed with ten digits.
const std::vector<long> REVISED = {18321, 18322};

}  // namespace

TEST(SaltMix2P180, AppendsItsRecordsInOrder) {
  expectClassCounts(180, {8, 9, 8, 6, 6, 6, 7, 6, 6, -1, 6, 6, 6, 6});
  expectIds(p180(), joined({MGCL2, {-1}, MNCL2}));
  expectHoldsAll(p180(),
                 {"DPVS", "DPVQS", "DPVS", "DVS", "DVS", "DVS", "DVQS", "DVS", "DVS", "-", "DP", "DP", "DP", "DP"});
  expectSeparatorsBetweenGroups(p180());
  expectRisingFirstSalt(p180(), MGCL2);
  expectRisingFirstSalt(p180(), MNCL2);
}

// No separator between the classes: the magnesium chloride group goes on
// from the 76 mol % KCl melt of the class before.
TEST(SaltMix2P180, TheGroupRunsOnFromTheClassBefore) { expectGroupRunsOnFrom(180, 18324); }

TEST(SaltMix2P180, NotesSourcesAndVersions) {
  expectNotedSets(p180(), RHO, {6409, 18321, 7786, 8782, 6410, 18322, 8783});
  expectNotedSets(p180(), RES, {18321});
  expectNotedSets(p180(), VP, {}, {18321, 18322});
  expectNotedSets(p180(), ST, {18321, 7786, 8782, 4699, 18322, 8783});
  expectNotedSets(p180(), VIS, {6409, 18321, 7786, 6410, 4699, 18322, 4700});
  expectMeasuredOn(p180(), {{6409, RES, 78, true}});
  expect1981Sets(p180(), {}, {18321, 18322});
  expectEutectics(p180(), {});
  expectVersionsAndSources(p180(), {{"878", 70}, {"990", 16}}, {{"1988", 84}, {"1981", 2}});
  for (long uid : REVISED) expectRevisedMelt(p180(), uid);
}

TEST(SaltMix2P180, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p180(), {{6409, RHO, LIQUID, 1080, 1.50380447, 1e-8},
                              {6409, RES, LIQUID, 900, 9.4044008e-3, 1e-7},
                              {18321, VP, LIQUID, 1299, 15.118342, 1e-7},
                              {18322, VP, LIQUID, 1281, 13.548353, 1e-7},
                              {6409, ST, LIQUID, 1032, 0.08761328, 1e-7},
                              {6409, VIS, LIQUID, 1000, 1.157076e-3, 1e-6}});
}

TEST(SaltMix2P180, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p180(), {6409, 18321, 7786, 8782, 6410}, p, 1080, 1120);
    expectOneRange(p180(), {4699, 18322, 8783}, p, 1080, 1140);
    expectOneRange(p180(), {4703, 4704}, p, 780, 1120);
  }
  // The manganese chloride pairs share their densities' ranges.
  for (long uid : MNCL2) {
    EXPECT_EQ(low(p180().at(uid, RHO, LIQUID)), low(p180().at(uid, RES, LIQUID))) << uid;
    EXPECT_EQ(high(p180().at(uid, RHO, LIQUID)), high(p180().at(uid, RES, LIQUID))) << uid;
  }
  expectRanges(p180(), {{6409, RES, 830, 1020},
                        {18321, RES, 1000, 1083.16},
                        {7786, SIGMA, 880, 1020},
                        {4700, MTE, 1050, 1140},
                        {4701, RHO, 880, 1120},
                        {4702, CTE, 840, 1120},
                        {18321, VP, 1299, 1421},
                        {18322, VP, 1281, 1410},
                        {6409, ST, 1032, 1133.16},
                        {8782, ST, 1061, 1168.16},
                        {4699, ST, 1059, 1154.3},
                        {4700, ST, 1044, 1118.16},
                        {6409, VIS, 915, 1088.71},
                        {7786, VIS, 946, 1103.16},
                        {18322, VIS, 1030, 1147}});
  expect1981SetsOutsideTheDensityRanges(p180());
}

// dL/L within 1.5e-7 of the cube-root relation and the mean coefficient
// within 1.2e-4 of it; the revised melts' texts to ten digits, the
// others' mean coefficient to seven where the density is estimated.
TEST(SaltMix2P180, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p180(), 1.5e-7, 1.2e-4);
  const std::vector<long> all = joined({MGCL2, MNCL2});
  expectExpansionWithinComputedBounds(p180(), all, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  std::vector<long> others;
  for (long uid : all) {
    degrees[uid] = 3;
    if (uid != REVISED[0] && uid != REVISED[1]) others.push_back(uid);
  }
  expectExpansionDegrees(p180(), degrees);
  expectMeanCoefficientDigits(p180(), others);
  const std::map<long, int> tenDigits = {{REVISED[0], 9}, {REVISED[1], 9}};
  std::map<long, int> meanDigits = tenDigits;
  for (long uid : {4699, 4700, 4701, 4702, 4703, 4704}) meanDigits[uid] = 8;
  expectDecimals(p180(), MTE, 6, meanDigits);
  expectDecimals(p180(), RHO, 6, tenDigits);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p180(), p, 8, tenDigits);
  expectDecimals(p180(), ST, 6, tenDigits);
  expectDecimals(p180(), VP, 9);
}

// KCl makes the manganese chloride melts lighter and better conducting,
// as it does the magnesium chloride pairs; it makes the magnesium
// chloride melts more fluid and raises their surface tension, on from
// the class before to molten KCl's.
TEST(SaltMix2P180, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(Mixtures(179, 180), joined({{18324}, MGCL2}), ST, 1100, 1);
  expectRunsAlong(Mixtures(179, 180), joined({{18324}, MGCL2}), VIS, 1050, -1);
  expectRunsAlong(p180(), MNCL2, RHO, 1000, -1);
  expectRunsAlong(p180(), MNCL2, SIGMA, 1000, 1);
  expectRunsAlong(p180(), {6409, 18321, 7786}, SIGMA, 1010, 1);
}
