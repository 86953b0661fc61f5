// zDefine2SaltMixP270: the lithium nitrate - lithium hydroxide melts from
// 59.5 to 92.4 mol % LiNO3, closing the group the class before opens; the
// lithium nitrate - sodium perchlorate melts from 30 to 90 mol % LiNO3; the
// lithium nitrate - sodium nitrite melts from 10 to 29 mol % LiNO3,
// continued by the class after.  Its table of counts, the groups across
// both bounds and its separators, notes, sources, the eutectic, ranges,
// values worked from the quoted texts, the estimate between its
// neighbours, the supplied sets along the quoted ones, the way the melts
// run with lithium nitrate and the expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P269_Support.h"

using namespace p269;

namespace {

const Mixtures& p270() {
  static const Mixtures m(270, 270, 23);
  return m;
}

const std::vector<long> HYDROXIDE = {5346, 5347, 5348, 5349};
const std::vector<long> PERCHLORATE = {5350, 8857, 5351, 5352, 5353, 5354};
const std::vector<long> NITRITE = {8158, 8159, 8160};
constexpr long EUTECTIC = 5346;
// The 92.4 mol % melt: a quadratic dL/L on 410-440 K.
constexpr long QUADRATIC = 5349;

}  // namespace

TEST(SaltMix2P270, AppendsItsRecordsInOrder) {
  expectClassCounts(270, {4, 4, 4, 6, -1, 7, 7, 7, 7, 7, 7, -1, 2, 2, 2});
  expectIds(p270(), joined({HYDROXIDE, {-1}, PERCHLORATE, {-1}, NITRITE}));
  expectHoldsAll(p270(), {"D", "D", "D", "DP", "-", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "-", "P", "P", "P"});
  expectNoSetsOf(p270(), joined({HYDROXIDE, PERCHLORATE, NITRITE}), {ST, VP, TC});
  expectNoSetsOf(p270(), {5346, 5347, 5348}, {RES, SIGMA});
  expectNoSetsOf(p270(), NITRITE, {RHO, DLL, MTE, CTE, VIS});
}

// The class opens with the hydroxide group of the class before and ends
// with the nitrite group the class after goes on with; the separator
// before the nitrites leaves the hydroxide out, two groups back.
TEST(SaltMix2P270, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(270, 25);
  expectEndsWithTheGroupAfter(270);
  expectSeparatorsBetweenGroups(p270());
  expectSeparatorNaming(p270().record(4), {"LiNO3", "LiOH", "NaClO4", " H ", " Li ", " N ", " O ", " Na ", " Cl "});
  expectSeparatorNaming(p270().record(11), {"LiNO3", "NaClO4", "NaNO2", " Cl ", " Li ", " N ", " O ", " Na "});
  expectSeparatorLeavingOut(p270().record(11), {"LiOH", " H "});
}

// The correlations' estimates: the density and pair of 45 mol % LiNO3 with
// NaClO4, the viscosities of 50 and 80 mol %; the expansion of every
// density noted as calculated from it, also where the density is
// estimated.
TEST(SaltMix2P270, NotesSourcesAndVersions) {
  expectNotedSets(p270(), RHO, {8857});
  expectNotedSets(p270(), RES, {8857});
  expectNotedSets(p270(), VIS, {5351, 5353});
  expectExpansionFromDensity(p270(), {HYDROXIDE.begin(), HYDROXIDE.end()});
  expectExpansionFromDensity(p270(), {PERCHLORATE.begin(), PERCHLORATE.end()});
  expectMeasuredOn(p270(), {});
  expectVersionsAndSources(p270(), {{"878", 66}}, {{"1988", 66}});
  expectLiquidIdentifiers(p270());
}

// The eutectic melts at 182 C (stored in kelvin), below its density range;
// no other record carries a melting point.  The 92.4 mol % melt's sets run
// from 410 to 440 K, below the eutectic's melting point: the correlations'
// own, kept as quoted.
TEST(SaltMix2P270, TheEutecticsMeltingPoint) {
  expectEutectics(p270(), {{EUTECTIC, 182}});
  EXPECT_LT(p270().byId(EUTECTIC).getTmp(), low(p270().at(EUTECTIC, RHO, LIQUID)));
  for (int p : {RHO, RES}) EXPECT_GT(p270().byId(EUTECTIC).getTmp(), high(p270().at(QUADRATIC, p, LIQUID))) << p;
}

// Each set keeps its own range; the hundredths of a kelvin kept.
TEST(SaltMix2P270, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p270(), {5346, 5347}, p, 483, 693.16);
    expectOneRange(p270(), {5350, 8857}, p, 620, 680);
    expectRanges(p270(), {{5348, p, 503, 693.16}, {5349, p, 410, 440}, {5351, p, 540, 680},
                          {5352, p, 480, 680},    {5353, p, 500, 680},  {5354, p, 520, 680}});
  }
  for (int p : {RES, SIGMA})
    expectRanges(p270(), {{5349, p, 410, 440},  {5350, p, 620, 680},     {8857, p, 560, 680},
                          {5351, p, 540, 680},  {5352, p, 480, 680},     {5353, p, 500, 680},
                          {5354, p, 520, 680},  {8158, p, 533, 593.16},  {8159, p, 493, 593.16},
                          {8160, p, 453, 593.16}});
  expectRanges(p270(), {{5350, VIS, 660, 680}, {8857, VIS, 540, 680}, {5351, VIS, 531, 680},
                        {5352, VIS, 500, 680}, {5353, VIS, 523, 680}, {5354, VIS, 540, 680}});
}

TEST(SaltMix2P270, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p270(), {{5346, RHO, LIQUID, 483, 1.685494, 1e-6},
                              {5346, RHO, LIQUID, 693.16, 1.60521288, 1e-7},
                              {5346, DLL, LIQUID, 693.16, 1.640046e-2, 1e-5},
                              {5349, DLL, LIQUID, 440, 3.990011e-3, 1e-5},
                              {5349, RES, LIQUID, 410, 8.58599e-2, 1e-5},
                              {5349, SIGMA, LIQUID, 410, 11.6469, 1e-5},
                              {5349, RES, LIQUID, 440, 5.29820e-2, 1e-5},
                              {5349, SIGMA, LIQUID, 440, 18.8743, 1e-5},
                              {5350, VIS, LIQUID, 660, 2.74430e-3, 1e-5},
                              {5350, VIS, LIQUID, 680, 2.49762e-3, 1e-5}});
  EXPECT_NEAR(0.0, valueAt(p270().at(5346, DLL, LIQUID), DLL, 483), 1e-10);
  EXPECT_NEAR(0.0, valueAt(p270().at(5349, DLL, LIQUID), DLL, 410), 1e-10);
  EXPECT_NEAR(50.72, p270().byId(EUTECTIC).getMolecularWeight(), 1e-9);
}

// The correlations' 45 mol % density estimate lies three quarters of the
// way from the 30 to the 50 mol % line, coefficient by coefficient.
TEST(SaltMix2P270, TheEstimatedDensityLiesBetweenItsNeighbours) {
  expectInterpolatedLines(p270(), RHO, {{8857, 5350, 5351, 45, 30, 50}});
}

// The supplied pairs lie along the quoted ones: with NaClO4 ln of the
// resistivity linear in mol % along the line through the 45 mol %
// estimate and molten LiNO3 (1.00 S/cm at 550 K, activation 1900 K), the
// viscosities of 45 and 67 mol % between the correlations' lines beside
// them and that of 90 mol % on along the 50 and 80 mol % lines; with NaNO2
// between molten NaNO2 (1.20 S/cm at 573 K, activation 1300 K) and the
// class after's 50 mol % melt, once it has landed.
TEST(SaltMix2P270, TheSuppliedSetsFollowTheQuotedOnes) {
  const ArrheniusLine lithiumNitrate = {1900, std::log(1 / 100.0) - 1900 / 550.0};
  const ArrheniusLine at45 = arrheniusThrough(p270().at(8857, RES, LIQUID));
  expectPairsAlong(p270(), at45, 45, lithiumNitrate, 100, {{5350, 30}, {5351, 50}, {5352, 67}, {5353, 80}, {5354, 90}});
  expectInterpolatedLines(p270(), VIS, {{8857, 5350, 5351, 45, 30, 50}, {5352, 5351, 5353, 67, 50, 80}});
  expectInterpolatedLines(p270(), VIS, {{5354, 5351, 5353, 90, 50, 80}});
  if (!DataTest::isRegistered(classNames(271, 271)[0])) return;
  const Mixtures both(270, 271);
  const ArrheniusLine sodiumNitrite = {1300, std::log(1 / 120.0) - 1300 / 573.0};
  expectPairsAlong(both, sodiumNitrite, 0, arrheniusThrough(both.at(8161, RES, LIQUID)), 50,
                   {{8158, 10}, {8159, 18}, {8160, 29}});
}

// The hydroxide melts grow lighter as lithium nitrate takes the place of
// the hydroxide, the perchlorate melts lighter and more conducting as it
// takes the place of the perchlorate, the nitrite melts less conducting as
// it takes the place of the nitrite.
TEST(SaltMix2P270, TheMeltsRunWithLithiumNitrate) {
  expectRunsAlong(p270(), {5346, 5347, 5348}, RHO, 600, 1);
  expectRunsAlong(p270(), PERCHLORATE, RHO, 650, -1);
  expectRunsAlong(p270(), PERCHLORATE, SIGMA, 650, 1);
  expectRunsAlong(p270(), NITRITE, SIGMA, 560, -1);
  expectPairFits(p270(), {});
}

// The expansion of each density: dL/L within 5e-8 of the cube-root
// relation and 0 at x0, the mean coefficient within 3e-5 of dL/L /
// (T - x0), relative (the 92.4 mol % melt's linear one, the correlations'
// own, 2.8e-5 from it within a kelvin of x0; times T - x0 within 2e-6 of
// the relation), and at x0 the coefficient's value; the coefficient
// the dL/L's derivative term by term (the 92.4 mol % melt's a quadratic
// dL/L with linear coefficients, nine decimals).  Those supplied here, and
// the estimated 45 mol % density's, sampled every 10 K from x0 (and at x1).
TEST(SaltMix2P270, ExpansionFollowsEachDensity) {
  const std::vector<long> cubic = {5346, 5347, 5348, 5350, 8857, 5351, 5352, 5353, 5354};
  expectExpansionWithinItsBounds(p270(), 5e-8, 3e-5);
  expectExpansionWithinComputedBounds(p270(), joined({cubic, {QUADRATIC}}), 5e-8, 2e-6);
  expectExpansionDegrees(p270(), {{5346, 3}, {5347, 3}, {5348, 3}, {QUADRATIC, 2}, {5350, 3}, {8857, 3},
                                  {5351, 3}, {5352, 3}, {5353, 3}, {5354, 3}});
  expectCoefficientNearDerivative(p270(), joined({cubic, {QUADRATIC}}), 1e-12);
  expectExpansionSampledEvery(p270(), {5347, 5348, 5351, 5352, 5353, 5354}, 10);
  expectDecimals(p270(), RHO, 6, {{8857, 8}, {QUADRATIC, 9}});
  for (int p : {DLL, MTE, CTE}) expectDecimals(p270(), p, 8, {{QUADRATIC, 9}});
  for (int p : {RES, VIS}) expectDecimals(p270(), p, 8);
}
