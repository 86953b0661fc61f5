// zDefine2SaltMixP245: the lanthanum chloride - lithium chloride melts from
// 24.2 to 80.03 mol % LaCl3, the middle of a group the class before opens
// and the class after closes.
// Its table of counts, the group across the classes' bound, notes, sources
// and identifiers, ranges, values worked from the quoted texts, the
// estimates between their neighbours (across the bound too), the expansion
// derived from each density and the digits of its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p245() {
  static const Mixtures m(245, 245, 17);
  return m;
}

// The melts in order of their LaCl3 content: two interleaved series of IDs,
// the second's densities estimated from their neighbours.
const std::vector<long> LITHIUM = {5183, 8037, 5184, 8038, 5185, 8039, 5186, 8040, 5187, 8041};
const std::vector<long> ESTIMATED_DENSITY = {8037, 8038, 8039, 8040, 8041};

}  // namespace

TEST(SaltMix2P245, AppendsItsRecordsInOrder) {
  expectClassCounts(245, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p245(), LITHIUM);
  expectHoldsAll(p245(), std::vector<std::string>(LITHIUM.size(), "DPV"));
  expectSeparatorsBetweenGroups(p245());
  expectNoSetsOf(p245(), LITHIUM, {ST, VP, TC});
}

// The group goes on from the class before with no separator between.
TEST(SaltMix2P245, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(245);
  EXPECT_FALSE(isSeparator(p245().record(p245().count() - 1)));
}

// The densities of the second series are estimated; so are the conductance
// pairs of the first and the viscosities but those of 24.2, 49.3 and
// 75 mol %.  Every set is the 1988 correlations' with their version.
TEST(SaltMix2P245, NotesSourcesAndVersions) {
  expectNotedSets(p245(), RHO, {ESTIMATED_DENSITY.begin(), ESTIMATED_DENSITY.end()});
  expectNotedSets(p245(), RES, {5183, 5184, 5185, 5186, 5187});
  expectNotedSets(p245(), VIS, {8037, 5184, 8038, 8039, 5186, 8040, 8041});
  expectExpansionFromDensity(p245(), {LITHIUM.begin(), LITHIUM.end()});
  expectMeasuredOn(p245(), {});
  expectEutectics(p245(), {});
  expectVersionsAndSources(p245(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p245());
}

// The density and its curves share 1080-1170 K, the pair 1080-1220 K; only
// the viscosity's lower end moves, from 1060 K up to 1070 K.
TEST(SaltMix2P245, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p245(), LITHIUM, p, 1080, 1170);
  for (int p : {RES, SIGMA}) expectOneRange(p245(), LITHIUM, p, 1080, 1220);
  expectOneRange(p245(), {5183, 8037, 5184, 8038, 5185}, VIS, 1060, 1180);
  expectRanges(p245(), {{8039, VIS, 1061, 1180},
                        {5186, VIS, 1065, 1180},
                        {8040, VIS, 1066, 1180},
                        {5187, VIS, 1070, 1180},
                        {8041, VIS, 1086, 1193.16}});
}

TEST(SaltMix2P245, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p245(), {{5183, RHO, LIQUID, 1100, 2.1985, 1e-6},
                              {5183, SIGMA, LIQUID, 1150, 365.051, 1e-5},
                              {5183, VIS, LIQUID, 1100, 1.88404e-3, 1e-5},
                              {8041, VIS, LIQUID, 1150, 4.44030e-03, 1e-5}});
}

// The estimates lie on the lines interpolated between their neighbours;
// the melts grow denser, conduct less and flow less easily as LaCl3 takes
// the place of LiCl.
TEST(SaltMix2P245, TheEstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p245(), RHO,
                          {{8037, 5183, 5184, 29.63, 24.2, 36.8},
                           {8038, 5184, 5185, 40, 36.8, 49.3},
                           {8039, 5185, 5186, 53.02, 49.3, 61.2},
                           {8040, 5186, 5187, 65.01, 61.2, 75}});
  expectInterpolatedLines(p245(), RES,
                          {{5184, 8037, 8038, 36.8, 29.63, 40},
                           {5185, 8038, 8039, 49.3, 40, 53.02},
                           {5186, 8039, 8040, 61.2, 53.02, 65.01}});
  expectInterpolatedLines(p245(), VIS,
                          {{8037, 5183, 5185, 29.63, 24.2, 49.3},
                           {5184, 5183, 5185, 36.8, 24.2, 49.3},
                           {8038, 5183, 5185, 40, 24.2, 49.3},
                           {8039, 5185, 5187, 53.02, 49.3, 75},
                           {5186, 5185, 5187, 61.2, 49.3, 75},
                           {8040, 5185, 5187, 65.01, 49.3, 75}});
  expectRunsAlong(p245(), LITHIUM, RHO, 1100, 1);
  expectRunsAlong(p245(), LITHIUM, RES, 1150, 1);
  expectRunsAlong(p245(), LITHIUM, VIS, 1100, 1);
}

// The measured conductances of the class before lie on the line through
// those of this class.
TEST(SaltMix2P245, TheConductanceLineRunsOnFromTheClassBefore) {
  if (!DataTest::isRegistered(classNames(244, 244)[0])) GTEST_SKIP() << "the class before has not landed";
  expectInterpolatedLines(Mixtures(244, 245), RES,
                          {{8035, 8037, 8040, 10.04, 29.63, 65.01}, {8036, 8037, 8040, 20.06, 29.63, 65.01}});
}

// The expansion keeps to each density: the correlations' cubic for the
// 24.2 mol % melt, that derived here for the others; every coefficient the
// cubic's derivative.
TEST(SaltMix2P245, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p245(), LITHIUM, {}, {2e-7, 1.5e-4, 1e-6, 3e-8});
  expectDecimals(p245(), RHO, 6, {{8037, 8}, {8038, 8}, {8039, 8}, {8040, 8}, {8041, 8}});
  expectDecimals(p245(), MTE, 8, {{8037, 6}, {8038, 6}, {8039, 6}, {8040, 6}, {8041, 6}});
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p245(), p, 8);
}
