// zDefine2SaltMixP218: the potassium nitrate - lithium perchlorate melt at
// 85 mol % KNO3, closing the group of the class before, then the potassium
// nitrate - lithium nitrate melts from 10 to 60 mol % KNO3, whose group the
// class after goes on with.  Its table of counts, the groups across the
// classes' bounds, the melt close to the eutectic, notes, sources, the
// pairs measured on neighbouring melts, ranges, values worked from the
// texts, the expansion derived from each density and the digits of its
// texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p218() {
  static const Mixtures m(218, 218, 10);
  return m;
}

constexpr long PERCHLORATE = 5000;
// The lithium nitrate group in order of its KNO3 content; 6449 stands
// between 5002 and 5003.
const std::vector<long> NITRATE = {5001, 5002, 6449, 5003, 5004, 5005, 5006, 5007};
constexpr long NEAR_EUTECTIC = 5006;

}  // namespace

TEST(SaltMix2P218, AppendsItsRecordsInOrder) {
  std::vector<int> counts = {7, -1};
  counts.insert(counts.end(), NITRATE.size(), 8);
  expectClassCounts(218, counts);
  expectIds(p218(), joined({{PERCHLORATE, -1}, NITRATE}));
  std::vector<std::string> holds = {"DPV", "-"};
  holds.insert(holds.end(), NITRATE.size(), "DPVS");
  expectHoldsAll(p218(), holds);
  expectSeparatorsBetweenGroups(p218());
  expectNoSetsOf(p218(), joined({{PERCHLORATE}, NITRATE}), {TC, SH, TD});
}

// The perchlorate group goes on from the class before and the lithium
// nitrate group in the class after, with no separator between the
// classes; the lithium nitrate melts conduct less well and hold a lower
// surface tension at 600 K as KNO3 takes the place of LiNO3.
TEST(SaltMix2P218, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(218);
  expectEndsWithTheGroupAfter(218);
  expectRunsAlong(p218(), NITRATE, RES, 600, 1);
  expectRunsAlong(p218(), {5001, 5002, 6449, 5003, 5004}, ST, 650, -1);
}

// The 58 mol % KNO3 melt lies close to the eutectic and melts at 133.3 C
// (406.45 K); no other record sets a melting point or a note.
TEST(SaltMix2P218, TheMeltCloseToTheEutectic) { expectCloseToTheEutecticComposition(p218(), NEAR_EUTECTIC, 133.3); }

TEST(SaltMix2P218, NotesSourcesAndVersions) {
  expectNotedSets(p218(), RHO, {6449});
  expectNotedSets(p218(), ST, {5001, 5002, 5003, 5004, 5007});
  expectNotedSets(p218(), RES, {5001, 5002, 5003, 5004, 5006, 5007});
  expectNotedSets(p218(), VIS, {5001, 6449, 5003, 5005, 5006});
  const std::vector<long> withDensity = joined({{PERCHLORATE}, NITRATE});
  expectExpansionFromDensity(p218(), {withDensity.begin(), withDensity.end()});
  expectVersionsAndSources(p218(), {{"878", 71}}, {{"1988", 71}});
  expectLiquidIdentifiers(p218());
}

// The pairs at 25 and 50 mol % KNO3 were measured on 25.2 and 49.88 mol %:
// both sets of each carry that melt's composition and name it, the
// records keeping the compositions of their own names.
TEST(SaltMix2P218, TwoPairsWereMeasuredOnNeighbouringMelts) {
  expectMeasuredOn(p218(), {{6449, RES, 25.2, true}, {5005, RES, 49.88, true}});
  for (long uid : {6449L, 5005L}) {
    EXPECT_EQ(str(p218().at(uid, SIGMA, LIQUID).getComposition()), str(p218().at(uid, RES, LIQUID).getComposition()));
    const std::string note = str(p218().at(uid, SIGMA, LIQUID).getNote());
    EXPECT_EQ(0u, str(p218().at(uid, RES, LIQUID).getNote()).find(note + ", ")) << uid;
  }
}

// The perchlorate melt's viscosity starts where its density and pair end;
// each other set keeps its own range, the viscosities from 40 mol % KNO3
// on one range.
TEST(SaltMix2P218, EachSetKeepsItsOwnRange) {
  expectRanges(p218(), {{PERCHLORATE, RHO, 580, 680},
                        {PERCHLORATE, SIGMA, 580, 680},
                        {PERCHLORATE, VIS, 680, 720},
                        {5001, ST, 547, 670},
                        {5001, RES, 560, 634},
                        {5002, RES, 560, 638.16},
                        {5002, DLL, 555, 705},
                        {6449, VIS, 545, 690},
                        {5003, ST, 493, 670},
                        {5004, RHO, 555, 720},
                        {5005, MTE, 540, 705},
                        {5005, SIGMA, 560, 700},
                        {5006, RES, 557, 697},
                        {5007, ST, 446.8, 670},
                        {5007, CTE, 525, 705}});
  expectOneRange(p218(), {5004, 5005, 5006, 5007}, VIS, 530, 690);
}

TEST(SaltMix2P218, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p218(), {{PERCHLORATE, RES, LIQUID, 600, 1.904261e-2, 1e-5},
                              {5005, SIGMA, LIQUID, 650, 98.4718, 1e-5},
                              {5001, VIS, LIQUID, 600, 3.31347e-3, 1e-5},
                              {5001, RHO, LIQUID, 600, 1.8176, 1e-6},
                              {5007, ST, LIQUID, 600, 0.1098177, 1e-6},
                              {6449, ST, LIQUID, 600, 0.1096, 1e-6}});
}

// The expansion keeps to each density: the correlations' cubic at 85
// mol % KNO3 with LiClO4, that derived here for the others, with the
// correlations' mean coefficient (seven digits) at 25 mol % KNO3 with
// LiNO3; every coefficient is its cubic's derivative.  Densities and
// surface tensions are printed to seven digits, the other texts to nine.
TEST(SaltMix2P218, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p218(), joined({{PERCHLORATE}, NITRATE}), {});
  for (int p : {RHO, ST}) expectDecimals(p218(), p, 6);
  expectDecimals(p218(), MTE, 8, {{6449, 6}});
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p218(), p, 8);
}
