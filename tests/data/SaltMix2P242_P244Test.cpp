// zDefine2SaltMixP244: the potassium cryolite - sodium cryolite melts from
// 40 to 80 mol % K3AlF6, going on with the group of the class before, the
// one lanthanum(II) chloride - lanthanum chloride melt, a group of its own,
// and the first lanthanum chloride - lithium chloride melts, whose group
// the class after goes on with.  Its table of counts, the groups across
// the classes' bounds, notes, sources and identifiers, the surface
// tensions measured on neighbouring melts, ranges, values worked from the
// quoted texts, the estimates between their neighbours (across the bound
// with the class before too), the expansion derived from each density and
// the digits of its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p244() {
  static const Mixtures m(244, 244, 37);
  return m;
}

// The groups in order of their first salt's content; the estimated melts
// take IDs of their own series.
const std::vector<long> SODIUM = {5175, 5176, 8033, 5177, 5178, 8034, 5179};
constexpr long LACL2 = 5181;
const std::vector<long> LITHIUM = {8035, 5182, 8036};
const std::vector<long> WITH_DENSITY = {5175, 5176, 8033, 5177, 5178, 8034, 5179, 5181, 5182, 8036};

}  // namespace

TEST(SaltMix2P244, AppendsItsRecordsInOrder) {
  expectClassCounts(244, {7, 7, 7, 7, 7, 7, 7, -1, 6, -1, 2, 6, 6});
  expectIds(p244(), joined({SODIUM, {-1, LACL2, -1}, LITHIUM}));
  expectHoldsAll(p244(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "-", "DVS", "-", "P", "DP", "DP"});
  expectSeparatorsBetweenGroups(p244());
  expectNoSetsOf(p244(), SODIUM, {VIS, VP, TC});
  expectNoSetsOf(p244(), {LACL2}, {RES, SIGMA});
  expectNoSetsOf(p244(), LITHIUM, {ST, VIS});
  expectNoSetsOf(p244(), {8035}, {RHO, DLL, MTE, CTE});
}

// The sodium cryolite group goes on from the class before and the lithium
// chloride group in the class after, with no separator at either bound.
TEST(SaltMix2P244, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(244);
  expectEndsWithTheGroupAfter(244);
}

// The densities of 40, 60 and 80 mol % K3AlF6 average two data sets; the
// estimates are the melts with the IDs of their own series and the
// surface tensions and conductances between; the surface tensions of 40
// and 60 mol % were measured on 40.2 and 60.1 mol %.  Every set is the
// 1988 correlations' with their version.
TEST(SaltMix2P244, NotesSourcesAndVersions) {
  expectNotedSets(p244(), RHO, {8033, 8034, 8036}, {5175, 5177, 5179});
  expectNotedSets(p244(), ST, {5176, 8033, 5178, 8034});
  expectNotedSets(p244(), RES, {5175, 5176, 5177, 5178, 5179, 5182});
  expectNotedSets(p244(), VIS, {});
  expectExpansionFromDensity(p244(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p244(), {{5175, ST, 40.2, true}, {5177, ST, 60.1, true}});
  expectEutectics(p244(), {});
  expectVersionsAndSources(p244(), {{"878", 69}}, {{"1988", 69}});
  expectLiquidIdentifiers(p244());
}

// Each set keeps its own range: no conductance's range is its density's,
// and the lanthanum(II) chloride melt's viscosity starts below its
// density.
TEST(SaltMix2P244, EachSetKeepsItsOwnRange) {
  expectOneRange(p244(), {5176, 8033, 5177, 5178, 8034, 5179}, ST, 1020, 1200);
  expectOneRange(p244(), LITHIUM, RES, 1080, 1220);
  expectRanges(p244(), {{5175, RHO, 1220, 1334},
                        {5175, RES, 1225, 1330},
                        {5176, DLL, 1220, 1280},
                        {5176, SIGMA, 1235, 1330},
                        {5177, MTE, 1220, 1335},
                        {5178, CTE, 1223, 1280},
                        {8034, RHO, 1233, 1280},
                        {5179, RHO, 1233, 1334},
                        {5179, RES, 1244, 1330},
                        {LACL2, RHO, 1160, 1320},
                        {LACL2, ST, 1240, 1330},
                        {LACL2, VIS, 1150, 1260},
                        {5182, RHO, 1080, 1170},
                        {8036, MTE, 1080, 1170}});
}

TEST(SaltMix2P244, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p244(), {{5175, RHO, LIQUID, 1220, 1.975412, 1e-6},
                              {5175, ST, LIQUID, 1100, 0.1195224, 1e-6},
                              {5175, SIGMA, LIQUID, 1300, 268.967, 1e-5},
                              {5177, ST, LIQUID, 1100, 0.1229979, 1e-6},
                              {LACL2, VIS, LIQUID, 1150, 3.08201e-3, 1e-5}});
}

// The estimates lie on the lines interpolated between their neighbours
// (the conductance of 80 mol % K3AlF6 on that carried on past 76.48 mol %);
// the sodium cryolite melts grow lighter and conduct less as K3AlF6 takes
// the place of Na3AlF6, and so do the lithium chloride melts as LaCl3
// takes the place of LiCl.
TEST(SaltMix2P244, TheEstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p244(), RHO, {{8033, 5176, 5177, 54.94, 50, 60}, {8034, 5178, 5179, 76.48, 70, 80}});
  expectInterpolatedLines(p244(), ST,
                          {{5176, 5175, 5177, 50, 40.2, 60.1},
                           {8033, 5175, 5177, 54.94, 40.2, 60.1},
                           {5178, 5177, 5179, 70, 60.1, 80},
                           {8034, 5177, 5179, 76.48, 60.1, 80}});
  expectInterpolatedLines(p244(), RES,
                          {{5176, 5175, 8033, 50, 40, 54.94},
                           {5177, 8033, 8034, 60, 54.94, 76.48},
                           {5178, 8033, 8034, 70, 54.94, 76.48},
                           {5179, 8033, 8034, 80, 54.94, 76.48}});
  expectInterpolatedLines(p244(), RES, {{5182, 8035, 8036, 12.3, 10.04, 20.06}});
  expectRunsAlong(p244(), SODIUM, RHO, 1250, -1);
  expectRunsAlong(p244(), SODIUM, RES, 1300, 1);
  expectRunsAlong(p244(), LITHIUM, RES, 1150, 1);
  expectRunsAlong(p244(), {5182, 8036}, RHO, 1100, 1);
}

// Across the bound with the class before: the sodium cryolite melts'
// densities, surface tensions and measured conductances of the class
// before lie on the lines between the correlations' own of 10 (or 20.1)
// and 40 (or 40.2) mol % K3AlF6, the conductances of this class on the
// line carried on.
TEST(SaltMix2P244, TheSodiumCryoliteLinesRunOnFromTheClassBefore) {
  if (!DataTest::isRegistered(classNames(243, 243)[0])) GTEST_SKIP() << "the class before has not landed";
  const Mixtures both(243, 244);
  expectInterpolatedLines(both, RHO, {{5173, 5172, 5175, 20, 10, 40}, {5174, 5172, 5175, 30, 10, 40}});
  expectInterpolatedLines(both, ST, {{5174, 5173, 5175, 30, 20.1, 40.2}, {8032, 5173, 5175, 35.15, 20.1, 40.2}});
  expectInterpolatedLines(both, RES,
                          {{8031, 5172, 5175, 16.89, 10, 40},
                           {8032, 5172, 5175, 35.15, 10, 40},
                           {8033, 5172, 5175, 54.94, 10, 40},
                           {8034, 5172, 5175, 76.48, 10, 40}});
}

// The expansion keeps to each density: the correlations' cubic for the
// 40 mol % melt, that derived here for the others; every coefficient the
// cubic's derivative.
TEST(SaltMix2P244, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p244(), WITH_DENSITY, {}, {2e-7, 1.5e-4, 1e-6, 3e-8});
  expectDecimals(p244(), RHO, 6, {{5175, 8}, {8033, 8}, {5177, 8}, {8034, 8}, {5179, 8}, {8036, 8}});
  expectDecimals(p244(), MTE, 8, {{8033, 6}, {8034, 6}, {8036, 6}});
  expectDecimals(p244(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p244(), p, 8);
}
