// zDefine2SaltMixP212: the potassium nitrite - nitrate melt at 90 mol %
// KNO2, closing the group of the class before, the molybdate melts and the
// tungstate melts, whose group the class after goes on with.  Its table of
// counts, the groups across the classes' bounds, notes, sources, ranges
// (the surface tension's wider than its density's), the expansion derived
// from each density and the digits of its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p212() {
  static const Mixtures m(212, 212, 23);
  return m;
}

// The three groups in order of their KNO2 content.
const std::vector<long> NITRATE = {4934};
const std::vector<long> MOLYBDATE = {4935, 4936, 4937, 4938, 4939, 4940, 4941};
const std::vector<long> TUNGSTATE = {4942, 4943, 4944, 4945, 4946, 4947, 4948};
// The one quartic dL/L, its coefficient a quadratic of its own.
const std::vector<long> QUARTIC = {4948};

std::vector<long> cubics() { return joined({NITRATE, MOLYBDATE, {4942, 4943, 4944, 4945, 4946, 4947}}); }

std::set<long> materials() {
  const std::vector<long> all = joined({NITRATE, MOLYBDATE, TUNGSTATE});
  return {all.begin(), all.end()};
}

}  // namespace

TEST(SaltMix2P212, AppendsItsRecordsInOrder) {
  expectClassCounts(212, {5, -1, 4, 4, 4, 4, 4, 4, 4, -1, 4, 4, 4, 4, 4, 4, 4});
  expectIds(p212(), joined({NITRATE, {-1}, MOLYBDATE, {-1}, TUNGSTATE}));
  expectHoldsAll(p212(), {"DS", "-", "D", "D", "D", "D", "D", "D", "D", "-", "D", "D", "D", "D", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p212());
  expectNoSetsOf(p212(), joined({NITRATE, MOLYBDATE, TUNGSTATE}), {RES, SIGMA, VIS, TC, SH, TD});
}

// The nitrite - nitrate group goes on from the class before, the
// tungstate group in the class after, with no separator between the
// classes; the molybdate and tungstate melts grow lighter as KNO2 takes
// the place of the heavy salt.
TEST(SaltMix2P212, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(212);
  expectEndsWithTheGroupAfter(212);
  expectRunsAlong(p212(), MOLYBDATE, RHO, 900, -1);
  expectRunsAlong(p212(), TUNGSTATE, RHO, 950, -1);
}

// No melt carries a melting point or a note; the nitrate melt's surface
// tension alone is estimated from its neighbours, and every set is the
// 1988 correlations' own.
TEST(SaltMix2P212, NotesSourcesAndVersions) {
  expectEutectics(p212(), {});
  expectNotedSets(p212(), RHO, {});
  expectNotedSets(p212(), ST, {4934});
  expectExpansionFromDensity(p212(), materials());
  expectMeasuredOn(p212(), {});
  expectVersionsAndSources(p212(), {{"878", 61}}, {{"1988", 61}});
  expectLiquidIdentifiers(p212());
}

// The nitrate melt's surface tension runs wider on both sides than its
// density; each set keeps its own range.
TEST(SaltMix2P212, EachSetKeepsItsOwnRange) {
  const BlockOfData& st = p212().at(4934, ST, LIQUID);
  const BlockOfData& rho = p212().at(4934, RHO, LIQUID);
  EXPECT_LT(low(st), low(rho));
  EXPECT_GT(high(st), high(rho));
  expectRanges(p212(), {{4934, RHO, 700, 770},
                        {4934, ST, 661, 817},
                        {4935, DLL, 840, 1020},
                        {4937, MTE, 780, 1020},
                        {4942, CTE, 900, 1020},
                        {4947, RHO, 720, 1020},
                        {4948, DLL, 720, 960}});
}

// The expansion keeps to each density: the compilation's for the nitrate
// melt and the quartic of 94 mol % KNO2 - K2WO4 (its coefficient within
// 0.02 % of the quartic's derivative), that derived here for the others
// within the same bounds, every coefficient of a cubic its derivative.
TEST(SaltMix2P212, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p212(), cubics(), QUARTIC, {2e-7, 1.5e-4, 1e-6, 3e-8});
  for (int p : {RHO, ST}) expectDecimals(p212(), p, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p212(), p, 8);
}
