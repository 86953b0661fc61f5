// zDefine2SaltMixP216: the potassium nitrate - potassium dichromate melts
// from 20 to 90 mol % KNO3, going on with the group of the class before,
// then the potassium nitrate - molybdate melts and the first potassium
// nitrate - tungstate melt, whose group the class after goes on with.  Its
// table of counts, the groups across the classes' bounds, notes, sources,
// ranges, values worked from the texts, the expansion derived from each
// density and the digits of its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p216() {
  static const Mixtures m(216, 216, 24);
  return m;
}

// Each group in order of its KNO3 content.
const std::vector<long> DICHROMATE = {7913, 7914, 7915, 7916, 7917, 7918, 7919, 7920,
                                      7921, 7922, 7923, 7924, 7925, 7926, 7927};
const std::vector<long> MOLYBDATE = {4980, 4981, 4982, 4983, 4984, 4985};
constexpr long TUNGSTATE = 4986;

}  // namespace

TEST(SaltMix2P216, AppendsItsRecordsInOrder) {
  std::vector<int> counts(DICHROMATE.size(), 2);
  counts.push_back(-1);
  counts.insert(counts.end(), MOLYBDATE.size(), 4);
  counts.insert(counts.end(), {-1, 4});
  expectClassCounts(216, counts);
  expectIds(p216(), joined({DICHROMATE, {-1}, MOLYBDATE, {-1, TUNGSTATE}}));
  std::vector<std::string> holds(DICHROMATE.size(), "P");
  holds.push_back("-");
  holds.insert(holds.end(), MOLYBDATE.size(), "D");
  holds.insert(holds.end(), {"-", "D"});
  expectHoldsAll(p216(), holds);
  expectSeparatorsBetweenGroups(p216());
  expectNoSetsOf(p216(), joined({DICHROMATE, MOLYBDATE, {TUNGSTATE}}), {VIS, ST, TC, SH, TD});
  expectNoSetsOf(p216(), DICHROMATE, {RHO, DLL, MTE, CTE});
}

// The dichromate group goes on from the class before and the tungstate
// group in the class after, with no separator between the classes; the
// dichromate melts conduct better as KNO3 takes the place of K2Cr2O7, and
// the molybdate melts grow lighter as it takes that of K2MoO4.
TEST(SaltMix2P216, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(216);
  expectEndsWithTheGroupAfter(216);
  expectRunsAlongFromTheClassBefore(216, {7911, 7912, 7913, 7914}, SIGMA, 700, 1);
  expectRunsAlong(p216(), DICHROMATE, SIGMA, 700, 1);
  expectRunsAlong(p216(), MOLYBDATE, RHO, 850, -1);
}

TEST(SaltMix2P216, NotesSourcesAndVersions) {
  expectNotedSets(p216(), RHO, {});
  expectNotedSets(p216(), RES, {});
  const std::vector<long> withDensity = joined({MOLYBDATE, {TUNGSTATE}});
  expectExpansionFromDensity(p216(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p216(), {});
  expectVersionsAndSources(p216(), {{"878", 58}}, {{"1988", 58}});
  expectLiquidIdentifiers(p216());
  expectEutectics(p216(), {});
}

// Every dichromate pair covers 620 to 740 K; each density its own range.
TEST(SaltMix2P216, EachSetKeepsItsOwnRange) {
  expectOneRange(p216(), DICHROMATE, RES, 620, 740);
  expectOneRange(p216(), DICHROMATE, SIGMA, 620, 740);
  expectRanges(p216(), {{4980, RHO, 830, 950},
                        {4980, MTE, 830, 950},
                        {4981, DLL, 770, 950},
                        {4982, RHO, 720, 970},
                        {4983, CTE, 680, 920},
                        {4984, RHO, 620, 860},
                        {4985, RHO, 620, 870},
                        {TUNGSTATE, RHO, 620, 860},
                        {TUNGSTATE, DLL, 620, 860}});
}

TEST(SaltMix2P216, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p216(), {{7913, RES, LIQUID, 700, 3.64332e-2, 1e-5},
                              {7927, SIGMA, LIQUID, 700, 73.6304, 1e-5},
                              {4980, RHO, LIQUID, 900, 1.92851, 1e-6},
                              {4985, RHO, LIQUID, 800, 1.75448, 1e-6},
                              {TUNGSTATE, RHO, LIQUID, 700, 2.32931, 1e-6}});
}

// The expansion keeps to each density: the correlations' cubic at 80
// mol % KNO3 with K2MoO4, that derived here for the others; every
// coefficient is its cubic's derivative.  Densities are printed to seven
// digits, the other texts to nine.
TEST(SaltMix2P216, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p216(), joined({MOLYBDATE, {TUNGSTATE}}), {});
  expectDecimals(p216(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p216(), p, 8);
}
