// zDefine2SaltMixP217: the potassium nitrate - potassium tungstate melts
// from 82 to 98 mol % KNO3, going on with the group of the class before,
// then the first potassium nitrate - lithium perchlorate melts, whose group
// the class after goes on with.  Its table of counts, the groups across
// the classes' bounds, notes, sources, ranges, the atoms of the
// perchlorate melts, values worked from the texts, the expansion derived
// from each density and the digits of its texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p217() {
  static const Mixtures m(217, 217, 14);
  return m;
}

// Each group in order of its KNO3 content, the unique IDs ascending.
const std::vector<long> TUNGSTATE = {4987, 4988, 4989, 4990, 4991, 4992, 4993, 4994, 4995};
const std::vector<long> PERCHLORATE = {4996, 4997, 4998, 4999};

}  // namespace

TEST(SaltMix2P217, AppendsItsRecordsInOrder) {
  std::vector<int> counts(TUNGSTATE.size(), 4);
  counts.push_back(-1);
  counts.insert(counts.end(), PERCHLORATE.size(), 7);
  expectClassCounts(217, counts);
  expectIds(p217(), joined({TUNGSTATE, {-1}, PERCHLORATE}));
  std::vector<std::string> holds(TUNGSTATE.size(), "D");
  holds.push_back("-");
  holds.insert(holds.end(), PERCHLORATE.size(), "DPV");
  expectHoldsAll(p217(), holds);
  expectSeparatorsBetweenGroups(p217());
  expectNoSetsOf(p217(), joined({TUNGSTATE, PERCHLORATE}), {ST, TC, SH, TD});
}

// The tungstate group goes on from the class before and the perchlorate
// group in the class after, with no separator between the classes; the
// tungstate melts grow lighter as KNO3 takes the place of K2WO4.
TEST(SaltMix2P217, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(217);
  expectEndsWithTheGroupAfter(217);
  expectRunsAlongFromTheClassBefore(217, {4986, 4987, 4988}, RHO, 850, -1);
  expectRunsAlong(p217(), TUNGSTATE, RHO, 850, -1);
  expectRunsAlong(p217(), PERCHLORATE, RHO, 680, -1);
}

// The perchlorate melts pass five atoms, lithium and chlorine as many as
// the LiClO4, oxygen from both salts.
TEST(SaltMix2P217, ThePerchlorateMeltsAtoms) {
  expectAtomsPer100Mol(p217(), {{4996, {{"K", 16}, {"N", 16}, {"O", 384}, {"Li", 84}, {"Cl", 84}}},
                                {4999, {{"K", 70}, {"N", 70}, {"O", 330}, {"Li", 30}, {"Cl", 30}}}});
}

TEST(SaltMix2P217, NotesSourcesAndVersions) {
  expectNotedSets(p217(), RHO, {});
  expectNotedSets(p217(), RES, {});
  expectNotedSets(p217(), VIS, {});
  const std::vector<long> withDensity = joined({TUNGSTATE, PERCHLORATE});
  expectExpansionFromDensity(p217(), {withDensity.begin(), withDensity.end()});
  expectMeasuredOn(p217(), {});
  expectVersionsAndSources(p217(), {{"878", 64}}, {{"1988", 64}});
  expectLiquidIdentifiers(p217());
  expectEutectics(p217(), {});
}

// The pair keeps to the density's range; the viscosity keeps one of its
// own.  The melt of 50 mol % KNO3 spans 20 K only.
TEST(SaltMix2P217, EachSetKeepsItsOwnRange) {
  for (long uid : PERCHLORATE)
    for (int p : {RES, SIGMA}) {
      EXPECT_EQ(low(p217().at(uid, RHO, LIQUID)), low(p217().at(uid, p, LIQUID))) << uid;
      EXPECT_EQ(high(p217().at(uid, RHO, LIQUID)), high(p217().at(uid, p, LIQUID))) << uid;
    }
  expectRanges(p217(), {{4987, RHO, 780, 970},
                        {4988, RHO, 620, 860},
                        {4990, MTE, 720, 970},
                        {4992, RHO, 670, 920},
                        {4995, CTE, 830, 950},
                        {4996, RHO, 480, 680},
                        {4996, VIS, 500, 700},
                        {4997, VIS, 580, 700},
                        {4998, DLL, 680, 700},
                        {4998, SIGMA, 680, 700},
                        {4998, VIS, 680, 720},
                        {4999, VIS, 660, 700}});
}

TEST(SaltMix2P217, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p217(), {{4987, RHO, LIQUID, 900, 2.14232, 1e-6},
                              {4999, RHO, LIQUID, 680, 1.823696, 1e-6},
                              {4996, RES, LIQUID, 600, 1.194127e-2, 1e-5},
                              {4999, SIGMA, LIQUID, 680, 68.2299, 1e-5},
                              {4996, VIS, LIQUID, 600, 4.66861e-3, 1e-5}});
}

// The expansion keeps to each density: the correlations' cubics at 82
// mol % KNO3 with K2WO4 and at 50 mol % with LiClO4, that derived here for
// the others; every coefficient is its cubic's derivative.  Densities are
// printed to seven digits, the other texts to nine.
TEST(SaltMix2P217, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p217(), joined({TUNGSTATE, PERCHLORATE}), {});
  expectDecimals(p217(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p217(), p, 8);
}
