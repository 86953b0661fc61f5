// zDefine2SaltMixP251: the lithium chloride - lithium fluoride melts from
// 50 to 88 mol % LiCl that close the group of the class before, a separator
// and the lithium chloride - lithium iodide melts from 12 to 88 mol % LiCl.
// Its table of counts, the group across the classes' bound, its separator,
// notes, sources and identifiers, ranges, values worked from the quoted
// texts, the estimated surface tensions shared with the lithium bromide -
// lithium iodide melts, the way the melts run with lithium chloride and the
// expansion derived from each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p251() {
  static const Mixtures m(251, 251, 23);
  return m;
}

const std::vector<long> FLUORIDE = {5230, 5231, 5232, 5233};
const std::vector<long> IODIDE = {8064, 5234, 8065, 5235, 8066, 5236, 8067};
const std::vector<long> IODIDE_DENSITY = {5234, 8065, 5235, 8066, 5236};

}  // namespace

TEST(SaltMix2P251, AppendsItsRecordsInOrder) {
  expectClassCounts(251, {7, 7, 7, 7, -1, 3, 7, 7, 7, 7, 7, 3});
  expectIds(p251(), joined({FLUORIDE, {-1}, IODIDE}));
  expectHoldsAll(p251(), {"DPS", "DPS", "DPS", "DPS", "-", "PS", "DPS", "DPS", "DPS", "DPS", "DPS", "PS"});
  expectSeparatorsBetweenGroups(p251());
  expectNoSetsOf(p251(), joined({FLUORIDE, IODIDE}), {VIS, VP, TC});
  expectNoSetsOf(p251(), {8064, 8067}, {RHO, DLL, MTE, CTE});
}

// The fluoride group goes on from the class before with no separator
// between; the separator names both groups' salts.
TEST(SaltMix2P251, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(251);
  expectSeparatorNaming(p251().record(4), {"LiCl", "LiF", "LiI", " F ", " Li ", " Cl ", " I "});
}

// The estimates: the densities of 37 and 61.2 mol % LiCl with lithium
// iodide and the surface tensions of 12, 37, 61.2 and 88 mol %; the
// conductance pairs carry the plain notes.
TEST(SaltMix2P251, NotesSourcesAndVersions) {
  expectNotedSets(p251(), RHO, {8065, 8066});
  expectNotedSets(p251(), ST, {8064, 8065, 8066, 8067});
  expectNotedSets(p251(), RES, {});
  const std::vector<long> dense = joined({FLUORIDE, IODIDE_DENSITY});
  expectExpansionFromDensity(p251(), {dense.begin(), dense.end()});
  expectMeasuredOn(p251(), {});
  expectEutectics(p251(), {});
  expectVersionsAndSources(p251(), {{"878", 69}}, {{"1988", 69}});
  expectLiquidIdentifiers(p251());
}

// Each set keeps its own range: the surface tension of 88 mol % LiCl with
// lithium fluoride begins below its density, those of 12 and 88 mol % with
// lithium iodide end past or inside their pair's.
TEST(SaltMix2P251, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p251(), FLUORIDE, p, 940, 1260);
    expectOneRange(p251(), IODIDE_DENSITY, p, 710, 1110);
  }
  for (int p : {RES, SIGMA}) {
    expectOneRange(p251(), FLUORIDE, p, 940, 1260);
    expectOneRange(p251(), IODIDE, p, 710, 1110);
  }
  expectRanges(p251(), {{5230, ST, 1020, 1160}, {5231, ST, 970, 1150}, {5232, ST, 960, 1140},
                        {5233, ST, 930, 1110},   {8064, ST, 880, 1106}, {5234, ST, 840, 1090},
                        {8065, ST, 880, 1100},   {5235, ST, 910, 1110}, {8066, ST, 875, 1106},
                        {5236, ST, 880, 1090},   {8067, ST, 880, 1116}});
}

TEST(SaltMix2P251, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p251(), {{5230, RHO, LIQUID, 1100, 1.5182, 1e-6},
                              {5230, ST, LIQUID, 1100, 0.16397, 1e-6},
                              {5230, SIGMA, LIQUID, 1100, 554.203, 1e-5},
                              {5234, DLL, LIQUID, 1110, 0.0422247, 1e-5},
                              {8066, RHO, LIQUID, 900, 2.2120632, 1e-6},
                              {8067, SIGMA, LIQUID, 1000, 571.216, 1e-5}});
}

// The correlations' estimated surface tensions are those of the lithium
// bromide - lithium iodide melts of the same iodide content (38.8 mol %
// LiI taking 37's), range and text from one place.
TEST(SaltMix2P251, TheEstimatedSurfaceTensionsAreTheBromideMelts) {
  for (int part : {249, 250})
    if (!DataTest::isRegistered(classNames(part, part)[0])) return;
  const Mixtures all(249, 251, 60);
  for (const auto& same : std::vector<std::pair<long, long>>{{8064, 8053}, {8065, 8054}, {8066, 8055}, {8067, 8056}}) {
    const BlockOfData& own = all.at(same.first, ST, LIQUID);
    const BlockOfData& bromide = all.at(same.second, ST, LIQUID);
    EXPECT_EQ(str(bromide.getEquation(0)), str(own.getEquation(0))) << same.first;
    EXPECT_EQ(low(bromide), low(own)) << same.first;
    EXPECT_EQ(high(bromide), high(own)) << same.first;
    EXPECT_EQ(str(bromide.getNote()), str(own.getNote())) << same.first;
  }
}

// The estimated densities lie on the lines between their neighbours; the
// melts grow lighter as LiCl takes the place of the other salt, conduct
// more toward molten LiCl (the equimolar fluoride melt the least) and hold
// a lower surface tension as LiCl takes the place of LiF.
TEST(SaltMix2P251, TheMeltsRunWithLithiumChloride) {
  expectInterpolatedDensities(p251(), {{8065, 5234, 5235, 37, 25, 50}, {8066, 5235, 5236, 61.2, 50, 75}});
  expectRunsAlong(p251(), FLUORIDE, RHO, 1100, -1);
  expectRunsAlong(p251(), FLUORIDE, RES, 1100, -1);
  expectRunsAlong(p251(), FLUORIDE, ST, 1100, -1);
  expectRunsAlong(p251(), IODIDE_DENSITY, RHO, 900, -1);
  expectRunsAlong(p251(), IODIDE, RES, 900, -1);
  expectRunsAlong(p251(), {5234, 5235, 5236}, ST, 1000, 1);
  expectPairFits(p251(), {});
}

// The expansion keeps to each density: the correlations' cubic for the
// equimolar fluoride melt and quartic for 25 mol % LiCl with lithium iodide
// (its density line found for it), that derived here for the others; the
// quartics' mean coefficients, times T - x0, within 2e-6 of the cube-root
// relation (the correlations' own for 61.2 mol % 1.3e-6).
TEST(SaltMix2P251, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p251(), FLUORIDE, IODIDE_DENSITY, {2e-7, 1.5e-4, 2e-6, 3e-8});
  expectDecimals(p251(), RHO, 6, {{8065, 8}, {8066, 8}});
  expectDecimals(p251(), MTE, 8, {{8065, 6}, {8066, 6}});
  expectDecimals(p251(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p251(), p, 8);
}
