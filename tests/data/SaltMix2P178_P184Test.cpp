// zDefine2SaltMixP184: the potassium chloride - sodium iodide melts from 15
// to 95 mol % KCl, closing that group, a separator and the potassium
// chloride - sodium carbonate melts; its table of counts, the group that
// runs on from the class before, the two forms of name, notes, sources and
// versions, values worked from the texts, ranges, the expansion and the
// digits of its texts, and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p184() {
  static const Mixtures m(184, 184, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> NAI = {4729, 4730, 4731, 4732, 4733, 4734};
const std::vector<long> NA2CO3 = {4735, 4736, 4737, 4738, 4739, 4740};

}  // namespace

TEST(SaltMix2P184, AppendsItsRecordsInOrder) {
  expectClassCounts(184, {7, 7, 7, 7, 7, 7, -1, 4, 4, 4, 4, 4, 4});
  expectIds(p184(), joined({NAI, {-1}, NA2CO3}));
  expectHoldsAll(p184(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "-", "D", "D", "D", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p184());
  expectRisingFirstSalt(p184(), NAI);
  expectRisingFirstSalt(p184(), NA2CO3);
}

// No separator between the classes: the iodide group goes on from the
// 8 mol % KCl melt of the class before, growing lighter.
TEST(SaltMix2P184, TheGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(184, 6420);
  expectRunsAlong(Mixtures(183, 184), joined({{4728, 6420}, {4729, 4730, 4731, 4732}}), RHO, 950, -1);
}

// Only the carbonate's formula holds a digit: its names alone are marked up.
TEST(SaltMix2P184, OnlyTheCarbonateNamesCarryFormulaMarkup) {
  for (long uid : NAI) {
    EXPECT_EQ(std::string::npos, str(p184().byId(uid).getFullName()).find("CC(")) << uid;
  }
  for (long uid : NA2CO3) {
    EXPECT_EQ(0u, str(p184().byId(uid).getFullName()).find("CC(")) << uid;
  }
}

TEST(SaltMix2P184, NotesSourcesAndVersions) {
  expectNotedSets(p184(), RHO, {});
  expectNotedSets(p184(), RES, {4734});
  expectNotedSets(p184(), ST, {});
  const std::vector<long> all = joined({NAI, NA2CO3});
  expectExpansionFromDensity(p184(), {all.begin(), all.end()});
  expectMeasuredOn(p184(), {{4732, ST, 66.7, true}});
  expectEutectics(p184(), {});
  expectVersionsAndSources(p184(), {{"878", 66}}, {{"1988", 66}});
}

TEST(SaltMix2P184, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p184(), {{4729, RHO, LIQUID, 880, 2.61788, 1e-9},
                              {4729, RES, LIQUID, 1000, 4.3533761e-3, 1e-7},
                              {4729, ST, LIQUID, 1010, 0.07641, 1e-9}});
}

// Each iodide pair keeps its density's range, but the 95 mol % KCl melt's,
// which runs on to 1117 K.
TEST(SaltMix2P184, EachSetKeepsItsOwnRange) {
  for (long uid : NAI) {
    EXPECT_EQ(low(p184().at(uid, RHO, LIQUID)), low(p184().at(uid, RES, LIQUID))) << uid;
    EXPECT_EQ(uid == 4734 ? 1117 : 1070, high(p184().at(uid, RES, LIQUID))) << uid;
  }
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p184(), {4736, 4738}, p, 973, 1148.16);
  expectRanges(p184(), {{4729, RHO, 880, 1070},
                        {4730, DLL, 810, 1070},
                        {4731, MTE, 830, 1070},
                        {4732, CTE, 850, 1070},
                        {4733, RHO, 970, 1070},
                        {4734, RHO, 1030, 1070},
                        {4735, RHO, 1100, 1150},
                        {4737, DLL, 980, 1150},
                        {4739, MTE, 920, 1150},
                        {4740, CTE, 1023, 1148.16},
                        {4729, ST, 1010, 1170},
                        {4732, ST, 980, 1170},
                        {4734, ST, 1046.7, 1203.3}});
}

// dL/L within 1.5e-7 of the cube-root relation and the mean coefficient
// within 1.2e-4 of it; every text to nine digits but the densities'.
TEST(SaltMix2P184, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p184(), 1.5e-7, 1.2e-4);
  const std::vector<long> all = joined({NAI, NA2CO3});
  expectExpansionWithinComputedBounds(p184(), all, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : all) degrees[uid] = 3;
  expectExpansionDegrees(p184(), degrees);
  expectMeanCoefficientDigits(p184(), all);
  for (int p : {RHO, ST}) expectDecimals(p184(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p184(), p, 8);
}

// KCl makes both groups lighter and the iodide melts poorer conductors
// of higher surface tension (on from the class before).
TEST(SaltMix2P184, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(Mixtures(183, 184), joined({{4728, 6420}, NAI}), ST, 1100, 1);
  expectRunsAlong(p184(), NAI, RHO, 1050, -1);
  expectRunsAlong(p184(), NAI, SIGMA, 1050, -1);
  expectRunsAlong(p184(), NA2CO3, RHO, 1120, -1);
}
