// zDefine2SaltMixP266: the lithium fluoride - samarium fluoride melts from
// 60 to 90 mol % LiF, going on with the group the class before opens;
// after a separator the lithium fluoride - thorium fluoride melts from 20
// to 70 mol % LiF, a group the class after goes on with.  Its table of
// counts, the groups across both bounds and its separator, notes, sources
// and the pair measured on a neighbouring melt, ranges, values worked from
// the quoted texts, the way the melts run with lithium fluoride, the
// estimates between their neighbours and the expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P264_Support.h"

using namespace p264;

namespace {

const Mixtures& p266run() {
  static const Mixtures m(266, 266, 23);
  return m;
}

const std::vector<long> SAMARIUM = {5316, 5317, 5318, 5319};
const std::vector<long> THORIUM = {5320, 5321, 6547, 8130, 5322, 6548, 6549};

}  // namespace

TEST(SaltMix2P266, AppendsItsRecordsInOrder) {
  expectClassCounts(266, {6, 6, 6, 6, -1, 4, 4, 7, 7, 7, 7, 7});
  expectIds(p266run(), joined({SAMARIUM, {-1}, THORIUM}));
  expectHoldsAll(p266run(), {"DP", "DP", "DP", "DP", "-", "D", "D", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectNoSetsOf(p266run(), joined({SAMARIUM, THORIUM}), {VIS, VP, TC});
  expectNoSetsOf(p266run(), SAMARIUM, {ST});
  expectNoSetsOf(p266run(), {5320, 5321}, {RES, ST});
}

// The samarium fluoride melts go on from the class before's equimolar melt
// with no separator; the thorium fluoride melts run on into the class
// after.  The one separator names both groups' salts and elements.
TEST(SaltMix2P266, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(266);
  if (DataTest::isRegistered(classNames(265, 265)[0])) expectGroupRunsOnFrom(266, 5315);
  expectEndsWithTheGroupAfter(266);
  expectSeparatorsBetweenGroups(p266run());
  expectSeparatorNaming(p266run().record(4), {"LiF", "SmF3", "ThF4", " Sm ", " Li ", " F ", " Th "});
}

// The estimates from the neighbouring melts: the densities of 50 to 70
// mol % with ThF4, the pairs of 60 to 70 mol %, the surface tension of
// 58.2 mol %; the pair of 50 mol % was measured on 50.2 mol %.
TEST(SaltMix2P266, NotesSourcesAndVersions) {
  expectNotedSets(p266run(), RHO, {6547, 8130, 6548, 6549});
  expectNotedSets(p266run(), RES, {5322, 6548, 6549});
  expectNotedSets(p266run(), ST, {8130});
  const std::vector<long> all = joined({SAMARIUM, THORIUM});
  expectExpansionFromDensity(p266run(), {all.begin(), all.end()});
  expectMeasuredOn(p266run(), {{6547, RES, 50.2, true}});
  EXPECT_NE(str(p266run().at(6547, RES, LIQUID).getNote()), str(p266run().at(6547, SIGMA, LIQUID).getNote()));
  expectVersionsAndSources(p266run(), {{"878", 67}}, {{"1988", 67}});
  expectLiquidIdentifiers(p266run());
  expectAtomsPer100Mol(p266run(), {{5316, {{"Li", 60}, {"F", 180}, {"Sm", 40}}},
                                   {8130, {{"Li", 58.2}, {"F", 225.4}, {"Th", 41.8}}},
                                   {6548, {{"Li", 66.7}, {"F", 199.9}, {"Th", 33.3}}}});
  for (long uid : all) EXPECT_EQ(0u, str(p266run().byId(uid).getFullName()).find("CC(")) << uid;
}

// Each set keeps its own range; the surface tension of 58.2 mol % ends at
// 1183.16 K.
TEST(SaltMix2P266, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p266run(), {5317, 5318}, p, 1080, 1340);
    expectOneRange(p266run(), {6547, 8130}, p, 1220, 1260);
    expectOneRange(p266run(), {6548, 6549}, p, 1080, 1220);
    expectRanges(p266run(), {{5316, p, 1180, 1340}, {5319, p, 1100, 1340}, {5320, p, 1320, 1440},
                             {5321, p, 1220, 1360}, {5322, p, 1080, 1260}});
  }
  expectRanges(p266run(), {{5316, RES, 1150, 1340}, {5317, SIGMA, 1080, 1340}, {5318, RES, 1100, 1340},
                           {5319, SIGMA, 1120, 1340}, {6547, RES, 1100, 1270}, {8130, SIGMA, 1080, 1270},
                           {5322, RES, 1059, 1270}, {6548, SIGMA, 981, 1270}, {6549, RES, 942, 1270},
                           {6547, ST, 1152, 1232}, {8130, ST, 1092, 1183.16}, {5322, ST, 1079, 1172},
                           {6548, ST, 1008, 1147}, {6549, ST, 1075, 1147}});
}

// Worked from the quoted texts of 60 mol % LiF with SmF3: 4.117104 g/cm3
// at 1180 K and 3.999152 at 1340 K; at 1150 K 2.702e-3 ohm-m (370.1 S/m).
TEST(SaltMix2P266, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p266run(), {{5316, RHO, LIQUID, 1180, 4.117104, 1e-9},
                                 {5316, RHO, LIQUID, 1340, 3.999152, 1e-9},
                                 {5316, RES, LIQUID, 1150, 2.7019725e-3, 1e-6},
                                 {5316, SIGMA, LIQUID, 1150, 370.09999, 1e-6},
                                 {6547, SIGMA, LIQUID, 1200, 257.78388, 1e-6}});
}

// Both groups grow lighter and conduct more as lithium fluoride takes the
// place of the heavier fluoride, the samarium fluoride melts on from the
// class before's.
TEST(SaltMix2P266, TheMeltsRunWithLithiumFluoride) {
  expectRunsAlong(p266run(), SAMARIUM, RHO, 1300, -1);
  expectRunsAlong(p266run(), SAMARIUM, SIGMA, 1300, 1);
  expectRunsAlongFromTheClassBefore(266, {5315, 5316, 5317}, RHO, 1300, -1);
  expectRunsAlongFromTheClassBefore(266, {5315, 5316, 5317}, SIGMA, 1300, 1);
  expectRunsAlong(p266run(), {5321, 6547, 8130, 5322, 6548, 6549}, RHO, 1220, -1);
  expectRunsAlong(p266run(), {5320, 5321}, RHO, 1340, -1);
  expectRunsAlong(p266run(), {6547, 8130, 5322, 6548, 6549}, SIGMA, 1200, 1);
  expectPairFits(p266run(), {});
}

// The correlations' estimated densities at 50 and 58.2 mol % ThF4 are the
// lines interpolated in mol % between the melts beside them, and their
// surface tension at 58.2 mol % so, as is that supplied here at 66.7 mol %
// between 60 and 70 mol %.  The supplied pairs lie on lines in
// mol % through the correlations' own (the samarium fluoride melts' from
// the class before's equimolar melt on).
TEST(SaltMix2P266, EstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p266run(), RHO, {{6547, 5321, 5322, 50, 40, 60}, {8130, 5321, 5322, 58.2, 40, 60}});
  expectInterpolatedLines(p266run(), ST, {{8130, 6547, 5322, 58.2, 50, 60}, {6548, 5322, 6549, 66.7, 60, 70}});
  expectArrheniusAlongMolPercent(p266run(), SIGMA, {{6547, 50.2}, {8130, 58.2}, {5322, 60}}, 1200);
  expectArrheniusAlongMolPercent(p266run(), SIGMA, {{5316, 60}, {5317, 70}, {5318, 80}, {5319, 90}}, 1300);
  if (DataTest::isRegistered(classNames(265, 265)[0]))
    expectArrheniusAlongMolPercent(Mixtures(265, 266), SIGMA, {{5315, 50}, {5316, 60}, {5319, 90}}, 1300);
}

// The correlations' expansion of 60 mol % LiF with SmF3 comes out of its
// density line sampled every 10 K, as does that derived here over ranges
// of up to 180 K; over longer ones every 20 K, over 40 K every 5 K.
// Every dL/L vanishes at its first breakpoint within 1e-10.
TEST(SaltMix2P266, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p266run(), joined({SAMARIUM, THORIUM}), {});
  expectExpansionSampledEvery(p266run(), {5317, 5318, 5319}, 20);
  expectExpansionSampledEvery(p266run(), {5316, 5320, 5321, 5322, 6548, 6549}, 10);
  expectExpansionSampledEvery(p266run(), {6547, 8130}, 5);
  for (long uid : joined({SAMARIUM, THORIUM})) {
    const BlockOfData& dll = p266run().at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, low(dll)), 1e-10) << uid;
  }
  expectDecimals(p266run(), RHO, 6, {{8130, 8}});
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p266run(), p, 8);
  expectDecimals(p266run(), ST, 6);
}
