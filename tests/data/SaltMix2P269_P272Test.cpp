// zDefine2SaltMixP272: the lithium nitrate - rubidium nitrate melts from 25
// to 70 mol % LiNO3, one group going on from the class before and into the
// class after, with no separator.  Its table of counts, the group across
// both bounds, notes, sources and versions, ranges, values worked from the
// quoted texts, the supplied lines between the correlations' own, the way
// the melts run with lithium nitrate and the quartic expansion of each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P269_Support.h"

using namespace p269;

namespace {

const Mixtures& p272() {
  static const Mixtures m(272, 272, 23);
  return m;
}

const std::vector<long> ALL = {6550, 5361, 5362, 8858, 5363, 8859, 5364, 8860, 5365, 8861, 5366};
constexpr long PAIR = 5364;

}  // namespace

TEST(SaltMix2P272, AppendsItsRecordsInOrder) {
  expectClassCounts(272, {6, 6, 6, 6, 6, 6, 8, 6, 6, 6, 6});
  expectIds(p272(), ALL);
  std::vector<std::string> holds(ALL.size(), "DVS");
  holds[6] = "DPVS";
  expectHoldsAll(p272(), holds);
  expectNoSetsOf(p272(), ALL, {VP, TC});
}

// No separator: the group opens in the class before and goes on in the
// class after.
TEST(SaltMix2P272, ItsGroupRunsAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(272, 15);
  expectEndsWithTheGroupAfter(272);
  expectSeparatorsBetweenGroups(p272());
}

// The correlations' estimates: the densities of 35 to 65 mol % (every 10),
// every surface tension but those of 25, 32 and 50 mol %, the viscosities
// of 30, 32, 40, 60 and 70 mol %; the expansion noted as calculated from
// the density, also where that is estimated.
TEST(SaltMix2P272, NotesSourcesAndVersions) {
  expectNotedSets(p272(), RHO, {8858, 8859, 8860, 8861});
  expectNotedSets(p272(), ST, {5361, 8858, 5363, 8859, 8860, 5365, 8861, 5366});
  expectNotedSets(p272(), VIS, {5361, 5362, 5363, 5365, 5366});
  expectNotedSets(p272(), RES, {});
  expectExpansionFromDensity(p272(), {ALL.begin(), ALL.end()});
  expectMeasuredOn(p272(), {});
  expectEutectics(p272(), {});
  expectVersionsAndSources(p272(), {{"878", 68}}, {{"1988", 68}});
  expectLiquidIdentifiers(p272());
}

// Each set keeps its own range: every surface tension ends at 670 K and
// starts below its density, every viscosity ends at 690 K.
TEST(SaltMix2P272, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p272(), {6550, 5361}, p, 515, 710);
    expectOneRange(p272(), {5362, 8858}, p, 515, 695);
    expectOneRange(p272(), {5363, 8859, 5364}, p, 500, 710);
    expectOneRange(p272(), {8860, 5365}, p, 500, 695);
    expectOneRange(p272(), {8861, 5366}, p, 510, 695);
  }
  expectRanges(p272(), {{6550, ST, 467, 670}, {5361, ST, 451, 670}, {5362, ST, 445, 670}, {8858, ST, 448, 670},
                        {5363, ST, 451, 670}, {8859, ST, 456, 670}, {5364, ST, 460, 670}, {8860, ST, 467, 670},
                        {5365, ST, 474, 670}, {8861, ST, 482, 670}, {5366, ST, 489, 670}});
  expectOneRange(p272(), {6550, 5361, 5362, 8858, 5363, 8859, 5364, 8860}, VIS, 500, 690);
  expectRanges(p272(), {{5365, VIS, 515, 690}, {8861, VIS, 530, 690}, {5366, VIS, 537, 690},
                        {PAIR, RES, 560, 670}, {PAIR, SIGMA, 560, 670}});
  for (long uid : ALL) EXPECT_LT(low(p272().at(uid, ST, LIQUID)), low(p272().at(uid, RHO, LIQUID))) << uid;
}

TEST(SaltMix2P272, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p272(), {{6550, RHO, LIQUID, 515, 2.426975, 1e-6},
                              {6550, RHO, LIQUID, 710, 2.246146, 1e-6},
                              {6550, DLL, LIQUID, 710, 0.0261459, 1e-5},
                              {6550, ST, LIQUID, 467, 0.115475, 1e-6},
                              {6550, ST, LIQUID, 670, 0.10025, 1e-6},
                              {6550, VIS, LIQUID, 500, 6.563e-3, 1e-3},
                              {6550, VIS, LIQUID, 690, 1.971e-3, 1e-3},
                              {PAIR, RES, LIQUID, 560, 1.9556e-2, 1e-4},
                              {PAIR, SIGMA, LIQUID, 560, 51.13, 1e-4},
                              {PAIR, RES, LIQUID, 670, 1.1703e-2, 1e-4},
                              {PAIR, SIGMA, LIQUID, 670, 85.45, 1e-4}});
  for (long uid : ALL) EXPECT_NEAR(0.0, valueAt(p272().at(uid, DLL, LIQUID), DLL, low(p272().at(uid, DLL, LIQUID))), 1e-10) << uid;
}

// The supplied lines lie between the correlations' own on either side,
// coefficient by coefficient in mol %: the densities of 30, 32, 40, 50 and
// 60 mol % between the 25 mol % melt and the estimates, that of 70 mol %
// between the 65 mol % estimate and the class after's 75 mol % melt (once
// it has landed); the surface tensions of 32 and 50 mol %; the logarithm
// of the viscosities of 35 to 65 mol %.
TEST(SaltMix2P272, TheSuppliedLinesLieBetweenTheQuotedOnes) {
  expectInterpolatedLines(p272(), RHO, {{5361, 6550, 8858, 30, 25, 35}, {5362, 6550, 8858, 32, 25, 35},
                                        {5363, 8858, 8859, 40, 35, 45}, {5364, 8859, 8860, 50, 45, 55},
                                        {5365, 8860, 8861, 60, 55, 65}});
  expectInterpolatedLines(p272(), ST, {{5362, 5361, 8858, 32, 30, 35}, {5364, 8859, 8860, 50, 45, 55}});
  expectInterpolatedLines(p272(), VIS, {{8858, 5362, 5363, 35, 32, 40}, {8859, 5363, 5365, 45, 40, 60},
                                        {PAIR, 5363, 5365, 50, 40, 60}, {8860, 5363, 5365, 55, 40, 60},
                                        {8861, 5365, 5366, 65, 60, 70}});
  if (!DataTest::isRegistered(classNames(273, 273)[0])) return;
  expectInterpolatedLines(Mixtures(272, 273), RHO, {{5366, 8861, 6551, 70, 65, 75}});
}

// The melts grow lighter as lithium nitrate takes the place of rubidium
// nitrate.
TEST(SaltMix2P272, TheMeltsRunWithLithiumNitrate) {
  expectRunsAlong(p272(), ALL, RHO, 600, -1);
  expectPairFits(p272(), {});
}

// The quartic expansion of each density: dL/L within 5e-8 of the
// cube-root relation and 0 at x0, the mean coefficient within 3e-5 of
// dL/L / (T - x0), relative (times T - x0 within 2e-6 of the relation),
// the coefficient within 1e-4 of the quartic's derivative, relative, but
// a quadratic of its own; each sampled every 10 K as the class derives it,
// the correlations' own of 25 mol % too.
TEST(SaltMix2P272, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p272(), 5e-8, 3e-5);
  expectExpansionWithinComputedBounds(p272(), ALL, 5e-8, 2e-6);
  expectCubicsAndQuartics(p272(), {}, ALL);
  expectCoefficientNearDerivative(p272(), ALL, 1.4e-8);
  expectQuarticExpansionSampledEvery(p272(), ALL, 10);
  expectDecimals(p272(), RHO, 6, {{8858, 8}, {8859, 8}, {8860, 8}, {8861, 8}});
  for (int p : {DLL, MTE, CTE, VIS, RES}) expectDecimals(p272(), p, 8);
  expectDecimals(p272(), ST, 6);
}
