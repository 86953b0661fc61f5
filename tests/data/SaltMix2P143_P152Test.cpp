// zDefine2SaltMixP152: the last mercury(II) bromide - mercury(II) iodide
// melts, a separator and the first mercury(II) bromide - ammonium bromide
// melts, every set the compilation's; its table of counts, the group that
// runs on from the class before, notes and sources, the fits of the pairs,
// the compositions with hydrogen, values worked from the texts, ranges,
// the expansion and the digits of its texts, and the way the melts run
// with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p152() {
  static const Mixtures m(152, 152, 91);
  return m;
}

// Each group in order of its HgBr2 content.
const std::vector<long> HGI2 = {4530, 7547, 7548, 7549, 7550, 7551, 7552, 7553};
const std::vector<long> NH4BR = {7554, 7555, 7556, 7557, 7558, 7559, 7560, 7561, 7562, 7563,
                                 7564, 7565, 7566, 7567, 7568, 7569, 7570, 7571, 7572};

}  // namespace

TEST(SaltMix2P152, AppendsItsRecordsInOrder) {
  std::vector<int> counts = {6, 2, 2, 2, 2, 2, 2, 2, -1};
  counts.resize(counts.size() + NH4BR.size(), 2);
  expectClassCounts(152, counts);
  expectIds(p152(), joined({HGI2, {-1}, NH4BR}));
  std::vector<std::string> holds = {"DP", "P", "P", "P", "P", "P", "P", "P", "-"};
  holds.resize(holds.size() + NH4BR.size(), "P");
  expectHoldsAll(p152(), holds);
  expectSeparatorsBetweenGroups(p152());
}

// The iodide group goes on from the class before without a separator
// between the classes, HgBr2 making the melts conduct less.
TEST(SaltMix2P152, TheIodideGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(152, 7546);
  expectRunsAlong(Mixtures(151, 152), joined({{7543, 7544, 7545, 7546}, HGI2}), SIGMA, 700, -1);
}

TEST(SaltMix2P152, NotesSourcesAndVersions) {
  expectNotedSets(p152(), RHO, {});
  expectNotedSets(p152(), RES, {4530});
  expectExpansionFromDensity(p152(), {4530});
  expectMeasuredOn(p152(), {});
  expectEutectics(p152(), {});
  expectVersionsAndSources(p152(), {{"878", 58}}, {{"1988", 58}});
}

// The iodide melts' pairs are sextics of T, the ammonium bromide melts'
// Arrhenius lines.
TEST(SaltMix2P152, TheFitsOfThePairs) {
  std::map<long, std::pair<int, int>> fitted;
  for (long uid : HGI2) fitted[uid] = {EquationTypeEnums::POLYNOMINAL, 6};
  expectPairFits(p152(), fitted);
}

// The ammonium bromide melts' compositions count four hydrogen atoms to
// each NH4Br.
TEST(SaltMix2P152, TheAmmoniumBromideMeltsHoldHydrogen) {
  for (long uid : NH4BR) {
    const Material& m = p152().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    const std::map<int, double> atoms = mixtureAtoms(saltsOf(str(m.getFullName())));
    EXPECT_NEAR(4 * atoms.at(elementIndex("N")), atoms.at(elementIndex("H")), 1e-9) << uid;
  }
}

TEST(SaltMix2P152, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p152(), {{4530, RHO, LIQUID, 510, 5.31788, 1e-9},
                              {4530, RES, LIQUID, 600, 2.18943467, 1e-6},
                              {7553, RES, LIQUID, 700, 23.8940749, 1e-6},
                              {7554, RES, LIQUID, 550, 0.0199096071, 1e-8},
                              {7572, SIGMA, LIQUID, 600, 1 / 0.0115282127, 1e-8}});
}

TEST(SaltMix2P152, EachSetKeepsItsOwnRange) {
  expectOneRange(p152(), {4530, 7547, 7548, 7549, 7550}, RES, 500, 800);
  expectOneRange(p152(), {7551, 7552, 7553}, SIGMA, 550, 800);
  expectOneRange(p152(), {7562, 7563, 7564, 7565, 7566, 7567, 7568, 7569, 7570, 7571, 7572}, RES, 480, 620);
  expectRanges(p152(), {{4530, RHO, 493, 531},
                        {4530, MTE, 493, 531},
                        {7554, SIGMA, 580, 640},
                        {7556, RES, 530, 640},
                        {7557, SIGMA, 500, 640},
                        {7561, RES, 500, 620}});
}

TEST(SaltMix2P152, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p152());
  expectExpansionDegrees(p152(), {{4530, 3}});
  expectMeanCoefficientDigits(p152(), {4530});
  expectDecimals(p152(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p152(), p, 8);
}

// HgBr2 makes the iodide melts conduct less and, from 35 to 55 mol %, the
// ammonium bromide melts conduct more.
TEST(SaltMix2P152, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p152(), HGI2, RES, 700, 1);
  expectRunsAlong(p152(), {7557, 7558, 7559, 7560, 7561, 7562, 7563, 7564, 7565, 7566, 7567}, RES, 550, -1);
}
