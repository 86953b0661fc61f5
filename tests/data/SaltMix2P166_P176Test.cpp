// zDefine2SaltMixP176: the last potassium chloride - lithium chloride
// melt, a separator, the potassium chloride - lithium carbonate melts, a
// second separator and the first potassium chloride - lithium sulfate
// melts, every set the compilation's; its table of counts, the group that
// runs on from the class before, the separators, notes and sources, atom
// amounts, values worked from the texts, ranges, the expansion and the
// digits of its texts, and the way the melts run with their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"
#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p176() {
  static const Mixtures m(176, 176, 91);
  return m;
}

// The 90 mol % KCl - lithium chloride melt.
constexpr long LICL = 6386;
// Each group in order of its KCl content.
const std::vector<long> LI2CO3 = {4681, 4682, 4683, 4684, 4685, 4686, 4687, 4688};
const std::vector<long> LI2SO4 = {6387, 6388, 6389, 6390, 6391, 6392, 6393, 6394, 6395, 6396, 6397};

}  // namespace

TEST(SaltMix2P176, AppendsItsRecordsInOrder) {
  std::vector<int> sets = {8, -1};
  sets.insert(sets.end(), 8, 4);
  sets.push_back(-1);
  sets.insert(sets.end(), 11, 1);
  expectClassCounts(176, sets);
  expectIds(p176(), joined({{LICL, -1}, LI2CO3, {-1}, LI2SO4}));
  std::vector<std::string> holds = {"DPVS", "-"};
  holds.insert(holds.end(), 8, "D");
  holds.push_back("-");
  holds.insert(holds.end(), 11, "S");
  expectHoldsAll(p176(), holds);
  expectSeparatorsBetweenGroups(p176());
  expectRisingFirstSalt(p176(), LI2CO3);
  expectRisingFirstSalt(p176(), LI2SO4);
}

// The lithium chloride group goes on from the class before without a
// separator between the classes; the separators name the elements of the
// group after them, the second one's symbols starting with the carbon
// only the group before it holds.
TEST(SaltMix2P176, TheGroupsAndTheirSeparators) {
  const Mixtures before(175, 175);
  const long lastBefore = before.record(before.count() - 1).getUniqueID();
  expectGroupRunsOnFrom(176, lastBefore);
  EXPECT_LT(firstMolPercent(before, lastBefore), firstMolPercent(p176(), LICL));
  expectSeparatorBetween(p176().record(1), {"KCl", "LiCl"}, {"KCl", "Li2CO3"});
  expectSeparatorBetween(p176().record(10), {"KCl", "Li2CO3"}, {"KCl", "Li2SO4"});
  EXPECT_EQ(0u, str(p176().record(10).getElementFamily()).find(std::string(CompoStr::SALTS_FAMILY.text()) + " C K "));
  expectNamesMarkedUp(p176());
}

TEST(SaltMix2P176, NotesSourcesAndVersions) {
  expectNotedSets(p176(), RHO, {LICL});
  expectNotedSets(p176(), ST, {});
  expectNotedSets(p176(), RES, {LICL});
  expectNotedSets(p176(), VIS, {LICL});
  const std::vector<long> withDensity = joined({{LICL}, LI2CO3});
  expectExpansionFromDensity(p176(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p176(), {});
  expectEutectics(p176(), {});
  expectPairFits(p176(), {});
  expectVersionsAndSources(p176(), {{"878", 51}}, {{"1988", 51}});
}

// The atoms of each group's first melt, those of its own name.
TEST(SaltMix2P176, AtomAmounts) {
  SaltMix2P134Test::expectAtomAmounts(p176(), LICL, {{"K", 90}, {"Cl", 100}, {"Li", 10}});
  SaltMix2P134Test::expectAtomAmounts(p176(), 4681, {{"K", 10}, {"Cl", 10}, {"Li", 180}, {"C", 90}, {"O", 270}});
  SaltMix2P134Test::expectAtomAmounts(p176(), 6387, {{"K", 1}, {"Cl", 1}, {"Li", 198}, {"S", 99}, {"O", 396}});
}

TEST(SaltMix2P176, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p176(), {{4684, RHO, LIQUID, 1050, 1.63465, 1e-9},
                              {6391, ST, LIQUID, 1273, 0.177408, 1e-9},
                              {LICL, VIS, LIQUID, 1100, 0.000985292789, 1e-8},
                              {LICL, SIGMA, LIQUID, 1100, 236.646081, 1e-8}});
}

// KCl makes the carbonate melts lighter and lowers the sulfate melts'
// surface tension, but for the 1 mol % KCl melt's, which lies just below
// the 2 mol % melt's, as the compilation gives it.
TEST(SaltMix2P176, TheMeltsRunWithTheirKclContent) {
  expectRunsAlong(p176(), LI2CO3, RHO, 1050, -1);
  expectRunsAlong(p176(), {LI2SO4.begin() + 1, LI2SO4.end()}, ST, 1273, -1);
  expectRunsAlong(p176(), {6387, 6388}, ST, 1273, 1);
}

// The 90 mol % KCl - lithium chloride melt's sets on four ranges of their
// own; the sulfate melts' surface tensions end at 1373.16 K as printed.
TEST(SaltMix2P176, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p176(), {LICL}, p, 1060, 1120);
    expectOneRange(p176(), LI2CO3, p, 1020, 1070);
  }
  expectRanges(p176(),
               {{LICL, ST, 1040, 1100}, {LICL, RES, 1030, 1150}, {LICL, SIGMA, 1030, 1150}, {LICL, VIS, 1030, 1116}});
  expectOneRange(p176(), LI2SO4, ST, 1173, 1373.16);
}

// Each dL/L a cubic with its derivative as the coefficient.
TEST(SaltMix2P176, ExpansionFollowsEachDensity) {
  const std::vector<long> withDensity = joined({{LICL}, LI2CO3});
  expectExpansionWithinItsBounds(p176(), 3.6e-7);
  expectExpansionWithinComputedBounds(p176(), withDensity, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : withDensity) degrees[uid] = 3;
  expectExpansionDegrees(p176(), degrees);
  expectMeanCoefficientDigits(p176(), withDensity);
  expectDecimals(p176(), RHO, 6);
  expectDecimals(p176(), MTE, 8, {{LICL, 6}});
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p176(), p, 8);
  expectDecimals(p176(), ST, 6);
}
