// zDefine2SaltMixP267: the lithium fluoride - thorium fluoride melts from
// 71.9 to 96.8 mol % LiF, going on with the group the class before opens;
// after a separator the lithium fluoride - yttrium fluoride melts from 40
// to 81 mol % LiF; after another the lithium iodide - sodium iodide melts
// of 20.3 and 29.8 mol % LiI, a group the class after goes on with.  Its
// table of counts, the groups across both bounds and its separators,
// notes and sources, ranges, values worked from the quoted texts, the way
// the melts run with the lithium salt, the estimates between their
// neighbours and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P264_Support.h"

using namespace p264;

namespace {

const Mixtures& p267run() {
  static const Mixtures m(267, 267, 23);
  return m;
}

const std::vector<long> THORIUM = {8131, 8132, 5323, 5324, 8133};
const std::vector<long> YTTRIUM = {5325, 5326, 5327, 5328, 5329};
const std::vector<long> IODIDE = {5330, 8134};

}  // namespace

TEST(SaltMix2P267, AppendsItsRecordsInOrder) {
  expectClassCounts(267, {7, 7, 7, 7, 3, -1, 6, 6, 6, 6, 6, -1, 6, 6});
  expectIds(p267run(), joined({THORIUM, {-1}, YTTRIUM, {-1}, IODIDE}));
  expectHoldsAll(p267run(), {"DPS", "DPS", "DPS", "DPS", "PS", "-", "DP", "DP", "DP", "DP", "DP", "-", "DP", "DP"});
  expectNoSetsOf(p267run(), joined({THORIUM, YTTRIUM, IODIDE}), {VIS, VP, TC});
  expectNoSetsOf(p267run(), joined({YTTRIUM, IODIDE}), {ST});
  expectNoSetsOf(p267run(), {8133}, {RHO, DLL, MTE, CTE});
}

// The thorium fluoride melts go on from the class before's last (70 mol %
// LiF) with no separator; the iodide melts run on into the class after.
// The separators name the salts and elements on both sides.
TEST(SaltMix2P267, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(267);
  if (DataTest::isRegistered(classNames(266, 266)[0])) expectGroupRunsOnFrom(267, 6549);
  expectEndsWithTheGroupAfter(267);
  expectSeparatorsBetweenGroups(p267run());
  expectSeparatorNaming(p267run().record(5), {"LiF", "ThF4", "YF3", " Th ", " Li ", " F ", " Y "});
  expectSeparatorNaming(p267run().record(11), {"LiF", "YF3", "LiI", "NaI", " Y ", " F ", " Li ", " I ", " Na "});
}

// The estimates from the neighbouring melts: the densities of 71.9 and 78
// mol % LiF with ThF4 and 29.8 mol % LiI with NaI, the thorium fluoride
// melts' surface tensions but at 80 mol %, the pairs of 80 and 81.36 mol %
// and of 20.3 mol % LiI.
TEST(SaltMix2P267, NotesSourcesAndVersions) {
  expectNotedSets(p267run(), RHO, {8131, 8132, 8134});
  expectNotedSets(p267run(), RES, {5323, 5324, 5330});
  expectNotedSets(p267run(), ST, {8131, 8132, 5324, 8133});
  const std::vector<long> dense = {8131, 8132, 5323, 5324, 5325, 5326, 5327, 5328, 5329, 5330, 8134};
  expectExpansionFromDensity(p267run(), {dense.begin(), dense.end()});
  expectMeasuredOn(p267run(), {});
  expectVersionsAndSources(p267run(), {{"878", 73}}, {{"1988", 73}});
  expectLiquidIdentifiers(p267run());
  expectAtomsPer100Mol(p267run(), {{8131, {{"Li", 71.9}, {"F", 184.3}, {"Th", 28.1}}},
                                   {5324, {{"Li", 81.36}, {"F", 155.92}, {"Th", 18.64}}},
                                   {5329, {{"Li", 81}, {"F", 138}, {"Y", 19}}},
                                   {5330, {{"Li", 20.3}, {"I", 100}, {"Na", 79.7}}}});
  for (long uid : joined({THORIUM, YTTRIUM})) EXPECT_EQ(0u, str(p267run().byId(uid).getFullName()).find("CC(")) << uid;
  for (long uid : IODIDE) EXPECT_EQ(std::string::npos, str(p267run().byId(uid).getFullName()).find("CC(")) << uid;
}

// Each set keeps its own range; the surface tension of 96.8 mol % LiF
// runs from 1077 to 1465 K.
TEST(SaltMix2P267, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p267run(), {8131, 8132}, p, 1080, 1220);
    expectOneRange(p267run(), {5327, 5328}, p, 1080, 1340);
    expectRanges(p267run(), {{5323, p, 1020, 1220}, {5324, p, 1040, 1220}, {5325, p, 1220, 1340},
                             {5326, p, 1120, 1340}, {5329, p, 980, 1340}, {5330, p, 910, 960}, {8134, p, 920, 960}});
  }
  expectOneRange(p267run(), {8131, 8132}, RES, 920, 1270);
  expectOneRange(p267run(), {5327, 5328}, SIGMA, 1080, 1340);
  expectRanges(p267run(), {{5323, RES, 946, 1270}, {5324, SIGMA, 963, 1270}, {8133, RES, 1160, 1270},
                           {5325, SIGMA, 1180, 1340}, {5326, RES, 1140, 1340}, {5329, SIGMA, 980, 1340},
                           {5330, RES, 902, 1066}, {8134, SIGMA, 880, 1040}, {8131, ST, 1053, 1139},
                           {8132, ST, 982, 1112}, {5323, ST, 959, 1102}, {5324, ST, 969, 1132}, {8133, ST, 1077, 1465}});
}

// Worked from the texts: 71.9 mol % LiF with ThF4 at 920 K 4.820e-3 ohm-m
// (207.5 S/m); the stated densities of 40 mol % LiF with YF3 (3.55607 and
// 3.49529 g/cm3 at 1220 and 1340 K) and of 20.3 mol % LiI (2.744005 at
// 910 K).
TEST(SaltMix2P267, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p267run(), {{8131, RES, LIQUID, 920, 4.8195598e-3, 1e-6},
                                 {8131, SIGMA, LIQUID, 920, 207.48788, 1e-6},
                                 {5325, RHO, LIQUID, 1220, 3.55607, 1e-9},
                                 {5325, RHO, LIQUID, 1340, 3.49529, 1e-9},
                                 {5330, RHO, LIQUID, 910, 2.744005, 1e-9}});
}

// The fluoride melts grow lighter and conduct more as lithium fluoride
// takes the place of the heavier fluoride, the thorium fluoride melts on
// from the class before's; the iodide melts grow denser and conduct more
// with lithium iodide.
TEST(SaltMix2P267, TheMeltsRunWithTheLithiumSalt) {
  expectRunsAlong(p267run(), {8131, 8132, 5323, 5324}, RHO, 1220, -1);
  expectRunsAlong(p267run(), THORIUM, SIGMA, 1200, 1);
  expectRunsAlongFromTheClassBefore(267, {6549, 8131, 8132}, RHO, 1220, -1);
  expectRunsAlongFromTheClassBefore(267, {6549, 8131, 8132}, SIGMA, 1200, 1);
  expectRunsAlong(p267run(), YTTRIUM, RHO, 1300, -1);
  expectRunsAlong(p267run(), YTTRIUM, SIGMA, 1300, 1);
  expectRunsAlong(p267run(), IODIDE, RHO, 940, 1);
  expectRunsAlong(p267run(), IODIDE, SIGMA, 1000, 1);
  expectPairFits(p267run(), {});
}

// The correlations' estimated densities and surface tensions of 71.9 and
// 78 mol % LiF with ThF4 are the lines interpolated in mol % between the
// melts beside them (60 and 70 mol % of the class before), their surface
// tensions at 81.36 and 96.8 mol % and their pairs at 80 and 81.36 mol %
// lie on one line each, the pairs supplied at 78 and 96.8 mol % on it.
// The yttrium fluoride melts conduct as the samarium fluoride melts at
// the same mol %.
TEST(SaltMix2P267, EstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p267run(), ST, {{5324, 5323, 8133, 81.36, 80, 96.8}});
  expectArrheniusAlongMolPercent(p267run(), SIGMA, {{8132, 78}, {5323, 80}, {5324, 81.36}, {8133, 96.8}}, 1200);
  expectArrheniusAlongMolPercent(p267run(), SIGMA, {{5325, 40}, {5326, 50}, {5327, 60}, {5328, 70}, {5329, 81}}, 1300);
  if (DataTest::isRegistered(classNames(266, 266)[0])) {
    const Mixtures both(266, 267);
    expectInterpolatedLines(both, RHO, {{8131, 5322, 5323, 71.9, 60, 80}, {8132, 5322, 5323, 78, 60, 80}});
    expectInterpolatedLines(both, ST, {{8131, 6549, 5323, 71.9, 70, 80}, {8132, 6549, 5323, 78, 70, 80}});
    EXPECT_EQ(str(both.at(5316, SIGMA, LIQUID).getEquation(0)), str(both.at(5327, SIGMA, LIQUID).getEquation(0)));
    EXPECT_EQ(str(both.at(5317, SIGMA, LIQUID).getEquation(0)), str(both.at(5328, SIGMA, LIQUID).getEquation(0)));
  }
  if (DataTest::isRegistered(classNames(265, 265)[0]) && DataTest::isRegistered(classNames(266, 266)[0])) {
    const Mixtures three(265, 267);
    EXPECT_EQ(str(three.at(5315, SIGMA, LIQUID).getEquation(0)), str(three.at(5326, SIGMA, LIQUID).getEquation(0)));
  }
  if (DataTest::isRegistered(classNames(268, 268)[0]))
    expectInterpolatedLines(Mixtures(267, 268), RHO, {{8134, 5330, 5331, 29.8, 20.3, 38.1}});
}

// The correlations' expansion of 71.9 mol % LiF with ThF4 comes out of its
// density line sampled every 10 K, as does that derived here over ranges
// of up to 180 K; over longer ones every 20 K, over the iodide melts' 40
// and 50 K every 5 K.  Every dL/L vanishes at its first breakpoint within
// 1e-10.
TEST(SaltMix2P267, ExpansionFollowsEachDensity) {
  const std::vector<long> dense = {8131, 8132, 5323, 5324, 5325, 5326, 5327, 5328, 5329, 5330, 8134};
  expectCubicsAndQuartics(p267run(), dense, {});
  expectExpansionSampledEvery(p267run(), {8131, 8132, 5324, 5325}, 10);
  expectExpansionSampledEvery(p267run(), {5323, 5326, 5327, 5328, 5329}, 20);
  expectExpansionSampledEvery(p267run(), IODIDE, 5);
  for (long uid : dense) {
    const BlockOfData& dll = p267run().at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, low(dll)), 1e-10) << uid;
  }
  expectDecimals(p267run(), RHO, 6, {{8131, 8}, {8132, 8}, {8134, 8}});
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p267run(), p, 8);
  expectDecimals(p267run(), ST, 6);
}
