// zDefine2SaltMixP268: the lithium iodide - sodium iodide melts from 38.1
// to 80.7 mol % LiI, going on with the group the class before opens; after
// a separator the lithium iodide - rubidium iodide melts from 24.1 to 91
// mol % LiI; after another the first lithium nitrite - sodium nitrite
// melt, a group the class after goes on with.  Its table of counts, the
// groups across both bounds and its separators, notes and sources,
// ranges, values worked from the quoted texts, the way the melts run with
// lithium iodide, the estimates between their neighbours and the expansion
// of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P264_Support.h"

using namespace p264;

namespace {

const Mixtures& p268run() {
  static const Mixtures m(268, 268, 23);
  return m;
}

const std::vector<long> SODIUM = {5331, 8135, 8136, 8137, 5332, 8138, 5333};
const std::vector<long> RUBIDIUM = {5334, 8139, 8140, 5335, 5336, 5337, 8141};
constexpr long NITRITE = 8142;

}  // namespace

TEST(SaltMix2P268, AppendsItsRecordsInOrder) {
  expectClassCounts(268, {6, 2, 2, 2, 6, 2, 6, -1, 6, 6, 6, 6, 6, 6, 2, -1, 2});
  expectIds(p268run(), joined({SODIUM, {-1}, RUBIDIUM, {-1, NITRITE}}));
  expectHoldsAll(p268run(), {"DP", "P", "P", "P", "DP", "P", "DP", "-", "DP", "DP", "DP", "DP", "DP", "DP", "P", "-", "P"});
  expectNoSetsOf(p268run(), joined({SODIUM, RUBIDIUM, {NITRITE}}), {VIS, VP, ST, TC});
}

// The sodium iodide melts go on from the class before's last (29.8 mol %
// LiI) with no separator; the nitrite melts run on into the class after.
// The separators name the salts and elements on both sides.
TEST(SaltMix2P268, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(268);
  if (DataTest::isRegistered(classNames(267, 267)[0])) expectGroupRunsOnFrom(268, 8134);
  expectEndsWithTheGroupAfter(268);
  expectSeparatorsBetweenGroups(p268run());
  expectSeparatorNaming(p268run().record(7), {"LiI", "NaI", "RbI", " Na ", " Li ", " I ", " Rb "});
  expectSeparatorNaming(p268run().record(15), {"LiI", "RbI", "LiNO2", "NaNO2", " I ", " Rb ", " Li ", " N ", " O ", " Na "});
}

// The records with a measured density carry estimated pairs and the
// others plain ones, but for the two estimated densities.
TEST(SaltMix2P268, NotesSourcesAndVersions) {
  expectNotedSets(p268run(), RHO, {8139, 8140});
  expectNotedSets(p268run(), RES, {5331, 5332, 5333, 5334, 5335, 5336, 5337});
  const std::vector<long> dense = {5331, 5332, 5333, 5334, 8139, 8140, 5335, 5336, 5337};
  expectExpansionFromDensity(p268run(), {dense.begin(), dense.end()});
  expectMeasuredOn(p268run(), {});
  expectVersionsAndSources(p268run(), {{"878", 66}}, {{"1988", 66}});
  expectLiquidIdentifiers(p268run());
  expectAtomsPer100Mol(p268run(), {{5331, {{"Li", 38.1}, {"I", 100}, {"Na", 61.9}}},
                                   {8141, {{"Li", 91}, {"I", 100}, {"Rb", 9}}},
                                   {NITRITE, {{"Li", 13}, {"N", 100}, {"O", 200}, {"Na", 87}}}});
  for (long uid : joined({SODIUM, RUBIDIUM})) EXPECT_EQ(std::string::npos, str(p268run().byId(uid).getFullName()).find("CC(")) << uid;
  EXPECT_EQ(0u, str(p268run().byId(NITRITE).getFullName()).find("CC("));
  EXPECT_EQ("91 LiI - 9 RbI (mol %)", str(p268run().byId(8141).getFullName()));
}

// Each set keeps its own range.
TEST(SaltMix2P268, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p268run(), {8139, 8140, 5335}, p, 960, 1080);
    expectRanges(p268run(), {{5331, p, 920, 960}, {5332, p, 950, 962}, {5333, p, 900, 960}, {5334, p, 950, 1100},
                             {5336, p, 950, 1090}, {5337, p, 960, 1130}});
  }
  expectOneRange(p268run(), {8140, 5335, 5336, 5337, 8141}, RES, 860, 1030);
  expectRanges(p268run(), {{5331, RES, 884, 1040}, {8135, SIGMA, 890, 1040}, {8136, RES, 860, 1070},
                           {8137, SIGMA, 850, 1020}, {5332, RES, 856, 1038.16}, {8138, SIGMA, 860, 1050},
                           {5333, RES, 841, 1022}, {5334, SIGMA, 886, 1050}, {8139, RES, 880, 1050},
                           {NITRITE, SIGMA, 533, 573.16}});
}

// Worked from the quoted texts of 38.1 mol % LiI: 3.67817e-3 ohm-m
// (271.874 S/m) at 884 K and 3.24649e-3 (308.025) at 1040 K; 2.752812
// g/cm3 at 920 K and 2.716256 at 960 K, where dL/L is 4.4661e-3.
TEST(SaltMix2P268, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p268run(), {{5331, RES, LIQUID, 884, 3.6781697e-3, 1e-6},
                                 {5331, SIGMA, LIQUID, 884, 271.87435, 1e-6},
                                 {5331, RES, LIQUID, 1040, 3.2464924e-3, 1e-6},
                                 {5331, SIGMA, LIQUID, 1040, 308.02475, 1e-6},
                                 {5331, RHO, LIQUID, 920, 2.752812, 1e-9},
                                 {5331, RHO, LIQUID, 960, 2.716256, 1e-9},
                                 {5331, DLL, LIQUID, 960, 4.4660967e-3, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p268run().at(5331, DLL, LIQUID), DLL, 920), 1e-10);
}

// Both groups conduct more as lithium iodide takes the place of the other
// iodide, the sodium iodide melts on from the class before's; they grow
// denser with it.
TEST(SaltMix2P268, TheMeltsRunWithLithiumIodide) {
  expectRunsAlong(p268run(), SODIUM, SIGMA, 1000, 1);
  expectRunsAlong(p268run(), RUBIDIUM, SIGMA, 1000, 1);
  expectRunsAlong(p268run(), {5331, 5332, 5333}, RHO, 955, 1);
  expectRunsAlongFromTheClassBefore(268, {5330, 8134, 5331}, SIGMA, 1000, 1);
  expectPairFits(p268run(), {});
}

// The correlations' estimated densities of 27.1 and 55.2 mol % LiI with
// RbI are the lines interpolated in mol % between 24.1 and 56.2 mol %; the
// supplied pairs lie on lines in mol % (the sodium iodide melts' through
// the correlations' 20.3 and 38.1 mol %).
TEST(SaltMix2P268, EstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p268run(), RHO, {{8139, 5334, 5335, 27.1, 24.1, 56.2}, {8140, 5334, 5335, 55.2, 24.1, 56.2}});
  expectArrheniusAlongMolPercent(p268run(), SIGMA,
                                 {{5331, 38.1}, {8135, 50.4}, {8136, 54.6}, {8137, 55.2}, {5332, 67.1}, {8138, 75.7},
                                  {5333, 80.7}}, 1000);
  expectArrheniusAlongMolPercent(p268run(), SIGMA,
                                 {{5334, 24.1}, {8139, 27.1}, {8140, 55.2}, {5335, 56.2}, {5336, 71.9}, {5337, 87.2},
                                  {8141, 91}}, 1000);
  if (DataTest::isRegistered(classNames(267, 267)[0]))
    expectArrheniusAlongMolPercent(Mixtures(267, 268), SIGMA, {{5330, 20.3}, {8134, 29.8}, {5331, 38.1}, {5333, 80.7}},
                                   1000);
}

// The correlations' expansion of 38.1 mol % comes out of its density line
// sampled every 5 K, as does that derived here over 80.7 mol %'s 60 K; the
// rubidium iodide melts' every 10 K, 67.1 mol %'s 12 K every 1 K.
TEST(SaltMix2P268, ExpansionFollowsEachDensity) {
  const std::vector<long> dense = {5331, 5332, 5333, 5334, 8139, 8140, 5335, 5336, 5337};
  expectCubicsAndQuartics(p268run(), dense, {});
  expectExpansionSampledEvery(p268run(), {5331, 5333}, 5);
  expectExpansionSampledEvery(p268run(), {5332}, 1);
  expectExpansionSampledEvery(p268run(), {5334, 8139, 8140, 5335, 5336, 5337}, 10);
  for (long uid : dense) {
    const BlockOfData& dll = p268run().at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, low(dll)), 1e-10) << uid;
  }
  expectDecimals(p268run(), RHO, 6, {{8139, 8}, {8140, 8}});
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p268run(), p, 8);
}
