// zDefine2SaltMixP217 so far: the potassium nitrate - potassium tungstate
// melts from 82 to 98 mol % KNO3, going on with the group of the class
// before (the separator and the lithium perchlorate melts are still to
// come).  Its table of counts, the group across the classes' bound, notes,
// sources, ranges, values worked from the texts, the expansion derived from
// each density and the digits of its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p217() {
  static const Mixtures m(217, 217, 14);
  return m;
}

// In order of the KNO3 content, the unique IDs ascending.
const std::vector<long> TUNGSTATE = {4987, 4988, 4989, 4990, 4991, 4992, 4993, 4994, 4995};

}  // namespace

TEST(SaltMix2P217, AppendsItsRecordsInOrder) {
  expectClassCounts(217, std::vector<int>(TUNGSTATE.size(), 4));
  expectIds(p217(), TUNGSTATE);
  expectHoldsAll(p217(), std::vector<std::string>(TUNGSTATE.size(), "D"));
  expectSeparatorsBetweenGroups(p217());
  expectNoSetsOf(p217(), TUNGSTATE, {RES, VIS, ST, TC, SH, TD});
}

// The tungstate group goes on from the class before with no separator
// between the classes, and grows lighter as KNO3 takes the place of K2WO4.
TEST(SaltMix2P217, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(217);
  expectRunsAlongFromTheClassBefore(217, {4986, 4987, 4988}, RHO, 850, -1);
  expectRunsAlong(p217(), TUNGSTATE, RHO, 850, -1);
}

TEST(SaltMix2P217, NotesSourcesAndVersions) {
  expectNotedSets(p217(), RHO, {});
  expectExpansionFromDensity(p217(), {TUNGSTATE.begin(), TUNGSTATE.end()});
  expectMeasuredOn(p217(), {});
  expectVersionsAndSources(p217(), {{"878", 36}}, {{"1988", 36}});
  expectLiquidIdentifiers(p217());
  expectEutectics(p217(), {});
}

// Each density keeps its own range, the melts of 84 and 96 mol % KNO3
// lower than their neighbours'.
TEST(SaltMix2P217, EachSetKeepsItsOwnRange) {
  expectRanges(p217(), {{4987, RHO, 780, 970},
                        {4988, RHO, 620, 860},
                        {4989, DLL, 780, 970},
                        {4990, MTE, 720, 970},
                        {4991, RHO, 740, 920},
                        {4992, RHO, 670, 920},
                        {4993, RHO, 770, 950},
                        {4994, RHO, 620, 860},
                        {4995, CTE, 830, 950}});
}

TEST(SaltMix2P217, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p217(), {{4987, RHO, LIQUID, 900, 2.14232, 1e-6}, {4995, RHO, LIQUID, 900, 1.74751, 1e-6}});
}

// The expansion keeps to each density: the correlations' cubic at 82
// mol % KNO3, that derived here for the others; every coefficient is its
// cubic's derivative.  Densities are printed to seven digits, the other
// texts to nine.
TEST(SaltMix2P217, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p217(), TUNGSTATE, {});
  expectDecimals(p217(), RHO, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p217(), p, 8);
}
