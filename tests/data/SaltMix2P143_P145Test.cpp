// zDefine2SaltMixP145: the copper(I) chloride - copper(I) sulfide melts
// from 74.6 to 96.4 mol % CuCl, closing the group, every set the
// compilation's; its table of counts, the group that runs on from the
// class before, notes and sources, the pairs measured on neighbouring
// melts, values worked from the texts, ranges, the expansion and the
// digits of its texts, and the way the melts run with their CuCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p145() {
  static const Mixtures m(145, 145, 91);
  return m;
}

// In order of their CuCl content, as the class appends them.
const std::vector<long> MELTS = {4506, 4507, 7427, 4508, 7428, 4509, 7429, 4510, 7430, 4511, 4512, 4513};
const std::vector<long> ESTIMATED_DENSITY = {7427, 7428, 7429, 7430};

}  // namespace

TEST(SaltMix2P145, AppendsItsRecordsInOrder) {
  expectClassCounts(145, std::vector<int>(MELTS.size(), 6));
  expectIds(p145(), MELTS);
  expectHoldsAll(p145(), std::vector<std::string>(MELTS.size(), "DP"));
  expectSeparatorsBetweenGroups(p145());
}

// The sulfide group goes on from the class before without a separator
// between the classes.
TEST(SaltMix2P145, TheSulfideGroupRunsOnFromTheClassBefore) { expectGroupRunsOnFrom(145, 7426); }

TEST(SaltMix2P145, NotesSourcesAndVersions) {
  expectNotedSets(p145(), RHO, {ESTIMATED_DENSITY.begin(), ESTIMATED_DENSITY.end()});
  expectNotedSets(p145(), RES, {4507, 4508, 4509, 4511, 4512, 4513});
  expectExpansionFromDensity(p145(), {MELTS.begin(), MELTS.end()});
  expectMeasuredOn(p145(), {{4506, RES, 74, true}, {4510, RES, 90.7, true}});
  expectEutectics(p145(), {});
  expectVersionsAndSources(p145(), {{"878", 72}}, {{"1988", 72}});
}

// Each of the two pairs measured on a neighbouring melt carries that
// melt's composition in both its sets; the melts keep their own.
TEST(SaltMix2P145, TheNeighboursOfTwoMelts) {
  for (long uid : {4506, 4510}) {
    SCOPED_TRACE(uid);
    const Material& m = p145().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    EXPECT_EQ(str(p145().at(uid, RES, LIQUID).getComposition()), str(p145().at(uid, SIGMA, LIQUID).getComposition()));
    EXPECT_NE(str(m.getComposition()), str(p145().at(uid, SIGMA, LIQUID).getComposition()));
    for (int p : {RHO, DLL, MTE, CTE}) EXPECT_EQ("", str(p145().at(uid, p, LIQUID).getComposition())) << p;
  }
}

TEST(SaltMix2P145, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p145(), {{4506, RHO, LIQUID, 950, 4.139175, 1e-9},
                              {7428, RHO, LIQUID, 900, 3.94600697, 1e-9},
                              {4513, RHO, LIQUID, 700, 3.85606, 1e-9},
                              {4506, RES, LIQUID, 800, 3.13802422e-3, 1e-8},
                              {4510, RES, LIQUID, 800, 2.97665776e-3, 1e-8},
                              {4513, RES, LIQUID, 800, 2.87937186e-3, 1e-8},
                              {4513, SIGMA, LIQUID, 900, 361.342, 1e-5}});
}

// A pair keeps its own range, whatever its density's; the 96.4 mol % pair
// ends at 1168.16 K.
TEST(SaltMix2P145, EachSetKeepsItsOwnRange) {
  expectRanges(p145(), {{4506, RHO, 940, 1160},
                        {4506, SIGMA, 970, 1250},
                        {4507, RES, 911, 1192},
                        {7427, CTE, 900, 1060},
                        {4508, RHO, 780, 1060},
                        {7428, RES, 770, 1070},
                        {4509, SIGMA, 770, 1000},
                        {7429, DLL, 820, 940},
                        {4510, RHO, 700, 940},
                        {4510, SIGMA, 770, 970},
                        {4511, MTE, 740, 1060},
                        {4512, RES, 770, 1116},
                        {4513, RHO, 690, 930},
                        {4513, SIGMA, 770, 1168.16}});
}

TEST(SaltMix2P145, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p145());
  std::map<long, int> degrees;
  for (long uid : MELTS) degrees[uid] = 3;
  expectExpansionDegrees(p145(), degrees);
  expectMeanCoefficientDigits(p145(), MELTS);
  expectDecimals(p145(), RHO, 6);
  std::map<long, int> sevenDigits;
  for (long uid : ESTIMATED_DENSITY) sevenDigits[uid] = 6;
  expectDecimals(p145(), MTE, 8, sevenDigits);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p145(), p, 8);
}

// CuCl makes the melts lighter at either end of the group; in between the
// measured 86.4 mol % line lies above its neighbours', as the compilation
// gives it.
TEST(SaltMix2P145, TheMeltsRunAsTheirCuClContentGoes) {
  expectRunsAlong(p145(), {4506, 4507, 7427, 4508}, RHO, 950, -1);
  expectRunsAlong(p145(), {4510, 7430, 4511, 4512, 4513}, RHO, 900, -1);
  expectRunsAlong(p145(), {4508, 7428, 4509}, RHO, 900, 1);
}
