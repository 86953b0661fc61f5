// zDefine2SaltMixP271: the lithium nitrate - sodium nitrite melts from 50
// to 88 mol % LiNO3, closing the group the class before's last separator
// opens; the lithium nitrate - sodium nitrate melts from 20 to 80 mol %
// LiNO3; the lithium nitrate - rubidium nitrate melts of 10 and 20 mol %,
// continued by the class after.  Its table of counts, the groups across
// both bounds and its separators, notes, sources, the compositions of the
// melts named rounded, ranges, values worked from the quoted texts, the
// estimates between their neighbours, the supplied sets along the quoted
// ones, the way the melts run with lithium nitrate and the expansion of
// each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P269_Support.h"

using namespace p269;

namespace {

const Mixtures& p271() {
  static const Mixtures m(271, 271, 23);
  return m;
}

const std::vector<long> NITRITE = {8161, 8162, 8163, 8164};
const std::vector<long> NITRATE = {5355, 8165, 5356, 8166, 5357, 8167, 5358};
const std::vector<long> RUBIDIUM = {5359, 5360};
// The nitrate melts whose dL/L the correlations give as a quartic, with a
// coefficient of its own.
const std::vector<long> QUARTIC = {8165, 5356, 8166, 5357, 5360};

}  // namespace

TEST(SaltMix2P271, AppendsItsRecordsInOrder) {
  expectClassCounts(271, {2, 2, 2, 2, -1, 7, 7, 7, 7, 7, 7, 7, -1, 6, 6});
  expectIds(p271(), joined({NITRITE, {-1}, NITRATE, {-1}, RUBIDIUM}));
  expectHoldsAll(p271(), {"P", "P", "P", "P", "-", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "-", "DVS", "DVS"});
  expectNoSetsOf(p271(), NITRITE, {RHO, DLL, MTE, CTE, VIS, ST});
  expectNoSetsOf(p271(), NITRATE, {ST});
  expectNoSetsOf(p271(), RUBIDIUM, {RES, SIGMA});
  expectNoSetsOf(p271(), joined({NITRITE, NITRATE, RUBIDIUM}), {VP, TC});
}

// The class opens with the nitrite group of the class before and ends with
// the rubidium group the class after goes on with.
TEST(SaltMix2P271, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(271, 15);
  expectEndsWithTheGroupAfter(271);
  expectSeparatorsBetweenGroups(p271());
  expectSeparatorNaming(p271().record(4), {"LiNO3", "NaNO2", "NaNO3", " Li ", " N ", " O ", " Na "});
  expectSeparatorNaming(p271().record(12), {"LiNO3", "NaNO3", "RbNO3", " Na ", " Li ", " N ", " O ", " Rb "});
}

// The correlations' estimates: the densities and viscosities of 25.05,
// 50.04 and 74.7 mol % LiNO3 with NaNO3, the pairs of the melts between
// them, the rubidium melts' surface tensions.
TEST(SaltMix2P271, NotesSourcesAndVersions) {
  expectNotedSets(p271(), RHO, {8165, 8166, 8167});
  expectNotedSets(p271(), VIS, {8165, 8166, 8167});
  expectNotedSets(p271(), RES, {5355, 5356, 5357, 5358});
  expectNotedSets(p271(), ST, {5359, 5360});
  const std::vector<long> dense = joined({NITRATE, RUBIDIUM});
  expectExpansionFromDensity(p271(), {dense.begin(), dense.end()});
  expectMeasuredOn(p271(), {});
  expectEutectics(p271(), {});
  expectVersionsAndSources(p271(), {{"878", 69}}, {{"1988", 69}});
  expectLiquidIdentifiers(p271());
}

// The melts named 50 and 75 mol % LiNO3 with NaNO3 take the compositions
// their data were measured on, 50.04 and 74.7 mol %.
TEST(SaltMix2P271, TheMeltsNamedRoundedKeepTheirMeasuredCompositions) {
  expectAtomsPer100Mol(p271(), {{8166, {{"Li", 50.04}, {"N", 100}, {"O", 300}, {"Na", 49.96}}},
                                {8167, {{"Li", 74.7}, {"N", 100}, {"O", 300}, {"Na", 25.3}}},
                                {5356, {{"Li", 40}, {"N", 100}, {"O", 300}, {"Na", 60}}}});
  EXPECT_EQ(50.0, saltsOf(str(p271().byId(8166).getFullName())).at(0).molPercent);
  EXPECT_EQ(75.0, saltsOf(str(p271().byId(8167).getFullName())).at(0).molPercent);
}

// Each set keeps its own range; the hundredths of a kelvin kept.  The
// estimated densities run over the overlap of their neighbours' ranges.
TEST(SaltMix2P271, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) {
    expectOneRange(p271(), {8161, 8162}, p, 453, 593.16);
    expectRanges(p271(), {{8163, p, 493, 593.16}, {8164, p, 513, 593.16}, {5355, p, 562, 697},
                          {8165, p, 550, 690},    {5356, p, 556, 679},    {5358, p, 560, 662}});
    expectOneRange(p271(), {8166, 5357, 8167}, p, 560, 670);
  }
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p271(), {5355, 8165}, p, 552, 731);
    expectOneRange(p271(), {8166, 5357}, p, 509, 702);
    expectRanges(p271(), {{5356, p, 504, 739}, {8167, p, 555, 702}, {5358, p, 555, 713.16},
                          {5359, p, 545, 695},  {5360, p, 515, 710}});
  }
  expectOneRange(p271(), {5356, 8166, 5357, 8167, 5358}, VIS, 530, 690);
  expectRanges(p271(), {{5355, VIS, 580, 690}, {8165, VIS, 567, 690}, {5359, VIS, 550, 690},
                        {5360, VIS, 530, 690}, {5359, ST, 487, 792},  {5360, ST, 474, 711}});
  for (const Between& b : std::vector<Between>{{8165, 5355, 5356, 0, 0, 0}, {8166, 5356, 5357, 0, 0, 0},
                                               {8167, 5357, 5358, 0, 0, 0}}) {
    const BlockOfData& own = p271().at(b.uid, RHO, LIQUID);
    EXPECT_EQ(std::fmax(low(p271().at(b.below, RHO, LIQUID)), low(p271().at(b.above, RHO, LIQUID))), low(own));
    EXPECT_EQ(std::fmin(high(p271().at(b.below, RHO, LIQUID)), high(p271().at(b.above, RHO, LIQUID))), high(own));
  }
}

TEST(SaltMix2P271, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p271(), {{8161, RES, LIQUID, 453, 1.933051e-2, 1e-6},
                              {8161, RES, LIQUID, 593.16, 7.946648e-3, 1e-6},
                              {5355, RHO, LIQUID, 552, 1.893889, 1e-6},
                              {5355, RHO, LIQUID, 731, 1.772509, 1e-6},
                              {5355, DLL, LIQUID, 731, 2.232428e-2, 1e-6},
                              {5355, VIS, LIQUID, 580, 3.088652e-3, 1e-6},
                              {5359, ST, LIQUID, 487, 0.1155374, 1e-6}});
  const std::vector<long> dense = joined({NITRATE, RUBIDIUM});
  for (long uid : dense) EXPECT_NEAR(0.0, valueAt(p271().at(uid, DLL, LIQUID), DLL, low(p271().at(uid, DLL, LIQUID))), 1e-10) << uid;
}

// The correlations' estimated densities lie on the lines in mol % between
// the melts on either side, at the compositions of their atoms; the
// supplied pairs and viscosities of the sodium nitrate melts so between
// the correlations' own (that of 80 mol % on along the 50.04 and
// 74.7 mol % lines).
TEST(SaltMix2P271, TheEstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p271(), RHO, {{8165, 5355, 5356, 25.05, 20, 40}, {8166, 5356, 5357, 50.04, 40, 60},
                                        {8167, 5357, 5358, 74.7, 60, 80}});
  expectInterpolatedLines(p271(), RES, {{8165, 5355, 5356, 25.05, 20, 40}, {8166, 5356, 5357, 50.04, 40, 60},
                                        {8167, 5357, 5358, 74.7, 60, 80}});
  expectInterpolatedLines(p271(), VIS, {{5356, 8165, 8166, 40, 25.05, 50.04}, {5357, 8166, 8167, 60, 50.04, 74.7},
                                        {5358, 8166, 8167, 80, 50.04, 74.7}});
}

// The nitrite pairs lie along the line in mol % through the 50 mol % melt
// and molten LiNO3 (1.00 S/cm at 550 K, activation 1900 K); the rubidium
// melts' viscosities on along the class after's 25 and 30 mol % lines,
// once it has landed.
TEST(SaltMix2P271, TheSuppliedSetsFollowTheQuotedOnes) {
  const ArrheniusLine lithiumNitrate = {1900, std::log(1 / 100.0) - 1900 / 550.0};
  expectPairsAlong(p271(), arrheniusThrough(p271().at(8161, RES, LIQUID)), 50, lithiumNitrate, 100,
                   {{8162, 69}, {8163, 75}, {8164, 88}});
  if (!DataTest::isRegistered(classNames(272, 272)[0])) return;
  expectInterpolatedLines(Mixtures(271, 272), VIS, {{5359, 6550, 5361, 10, 25, 30}, {5360, 6550, 5361, 20, 25, 30}});
}

// The sodium nitrate melts grow lighter and conduct more as lithium
// nitrate takes the place of sodium nitrate, the nitrite melts conduct
// more as it takes the place of the nitrite, and the rubidium melts grow
// lighter.
TEST(SaltMix2P271, TheMeltsRunWithLithiumNitrate) {
  expectRunsAlong(p271(), NITRATE, RHO, 600, -1);
  expectRunsAlong(p271(), NITRATE, SIGMA, 600, 1);
  expectRunsAlong(p271(), NITRITE, SIGMA, 580, 1);
  expectRunsAlong(p271(), RUBIDIUM, RHO, 600, -1);
  expectPairFits(p271(), {});
}

// The expansion of each density: dL/L within 5e-8 of the cube-root
// relation and 0 at x0, the mean coefficient within 2.5e-5 of dL/L /
// (T - x0), relative (times T - x0 within 2e-6 of the relation), and at
// x0 the coefficient's value; the correlations' quartics' coefficient
// within 1e-4 of the quartic's derivative, relative, the cubics'
// coefficient the derivative term by term.  The expansion supplied here
// (the cubics of 74.7 and 80 mol % LiNO3 with NaNO3 and 10 mol % with
// RbNO3, the mean coefficient beside each quartic) sampled every 10 K.
TEST(SaltMix2P271, ExpansionFollowsEachDensity) {
  const std::vector<long> dense = joined({NITRATE, RUBIDIUM});
  expectExpansionWithinItsBounds(p271(), 5e-8, 2.5e-5);
  expectExpansionWithinComputedBounds(p271(), dense, 5e-8, 2e-6);
  expectCubicsAndQuartics(p271(), {5355, 8167, 5358, 5359}, QUARTIC);
  expectCoefficientNearDerivative(p271(), {5355, 8167, 5358, 5359}, 1e-12);
  expectCoefficientNearDerivative(p271(), QUARTIC, 1.1e-8);
  expectExpansionSampledEvery(p271(), {8167, 5358, 5359}, 10);
  expectMeanCoefficientSampledEvery(p271(), QUARTIC, 10);
  expectDecimals(p271(), RHO, 6, {{8165, 8}, {8166, 8}, {8167, 8}});
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p271(), p, 8);
  expectDecimals(p271(), ST, 6);
}
