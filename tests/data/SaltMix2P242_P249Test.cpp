// zDefine2SaltMixP249: the separator that opens it, the lithium bromide -
// lithium fluoride melts from 12 to 88 mol % LiBr, a separator and the
// lithium bromide - lithium iodide melts from 12 to 50 mol % LiBr, whose
// group the class after goes on with.  Its table of counts, its separators,
// notes, sources and identifiers, ranges, values worked from the quoted
// texts, the way the melts run with lithium bromide, the supplied lines the
// quoted estimates lie between and the expansion derived from each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p249() {
  static const Mixtures m(249, 249, 23);
  return m;
}

const std::vector<long> FLUORIDE = {5215, 5216, 5217, 5218, 5219, 5220, 5221};
const std::vector<long> IODIDE = {8053, 5222, 8054, 5223};

}  // namespace

TEST(SaltMix2P249, AppendsItsRecordsInOrder) {
  expectClassCounts(249, {-1, 7, 7, 7, 7, 7, 7, 7, -1, 3, 7, 7, 7});
  expectIds(p249(), joined({{-1}, FLUORIDE, {-1}, IODIDE}));
  expectHoldsAll(p249(), {"-", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "-", "PS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p249());
  expectNoSetsOf(p249(), joined({FLUORIDE, IODIDE}), {VIS, VP, TC});
  expectNoSetsOf(p249(), {8053}, {RHO, DLL, MTE, CTE});
}

// The class opens with a separator between the lithium bromide - lithium
// chloride melts before it and the fluorides, and ends with a melt of the
// group the class after goes on with.
TEST(SaltMix2P249, ItsSeparatorsNameTheGroupsBesideThem) {
  expectSeparatorNaming(p249().record(0), {"LiBr", "LiCl", "LiF", " Cl ", " Li ", " Br ", " F "});
  expectSeparatorNaming(p249().record(8), {"LiBr", "LiF", "LiI", " Li ", " Br ", " I "});
  expectEndsWithTheGroupAfter(249);
}

// The estimates of the correlations: the density of 37 mol % LiBr with
// lithium iodide and the surface tensions of 12 and 37 mol %; the
// conductance pairs carry the plain notes.
TEST(SaltMix2P249, NotesSourcesAndVersions) {
  expectNotedSets(p249(), RHO, {8054});
  expectNotedSets(p249(), ST, {8053, 8054});
  expectNotedSets(p249(), RES, {});
  const std::vector<long> dense = {5215, 5216, 5217, 5218, 5219, 5220, 5221, 5222, 8054, 5223};
  expectExpansionFromDensity(p249(), {dense.begin(), dense.end()});
  expectMeasuredOn(p249(), {});
  expectEutectics(p249(), {});
  expectVersionsAndSources(p249(), {{"878", 73}}, {{"1988", 73}});
  expectLiquidIdentifiers(p249());
}

// Each set keeps its own range: within a fluoride melt the density, the
// pair and the surface tension all differ; the surface tension of 12 mol %
// LiBr with lithium iodide runs past its pair's end.
TEST(SaltMix2P249, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p249(), FLUORIDE, p, 880, 1280);
  for (int p : {RES, SIGMA}) expectOneRange(p249(), FLUORIDE, p, 880, 1250);
  expectRanges(p249(), {{5215, ST, 1110, 1280}, {5216, ST, 1080, 1270}, {5217, ST, 1020, 1250},
                        {5218, ST, 960, 1210},   {5219, ST, 930, 1140},   {5220, ST, 890, 1120},
                        {5221, ST, 900, 1130}});
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p249(), {5222, 8054, 5223}, p, 760, 1100);
  for (int p : {RES, SIGMA}) expectOneRange(p249(), IODIDE, p, 760, 1100);
  expectRanges(p249(), {{8053, ST, 880, 1106}, {5222, ST, 890, 1100}, {8054, ST, 880, 1100}, {5223, ST, 870, 1100}});
}

// The values the correlations give; the fluoride melts grow denser, conduct
// less and hold a lower surface tension as LiBr takes the place of LiF; the
// iodide melts grow lighter.
TEST(SaltMix2P249, TheMeltsRunWithLithiumBromide) {
  expectWorkedValues(p249(), {{5215, RHO, LIQUID, 1000, 1.980, 1e-6},
                              {5215, ST, LIQUID, 1200, 0.20256, 1e-6},
                              {8054, DLL, LIQUID, 1100, 0.0340866, 1e-5},
                              {8053, ST, LIQUID, 1000, 0.087128, 1e-6}});
  expectRunsAlong(p249(), FLUORIDE, RHO, 1000, 1);
  expectRunsAlong(p249(), FLUORIDE, RES, 1100, 1);
  expectRunsAlong(p249(), FLUORIDE, ST, 1115, -1);
  expectRunsAlong(p249(), {5222, 8054, 5223}, RHO, 900, -1);
  expectPairFits(p249(), {});
}

// The correlations' estimate at 37 mol % LiBr lies on the lines between the
// supplied 25 and 50 mol % melts, the supplied conductance of 25 mol %
// between the quoted 12 and 37 mol %.
TEST(SaltMix2P249, TheQuotedEstimateLiesBetweenTheSuppliedLines) {
  expectInterpolatedDensities(p249(), {{8054, 5222, 5223, 37, 25, 50}});
  expectInterpolatedLines(p249(), ST, {{8054, 5222, 5223, 37, 25, 50}});
  expectInterpolatedLines(p249(), RES, {{5222, 8053, 8054, 25, 12, 37}});
}

// The expansion keeps to each density: the correlations' cubic for 12 mol %
// LiBr with lithium fluoride and their quartic for 37 mol % with lithium
// iodide, that derived here for the others (cubics over ranges of 340 and
// 400 K, within 3.5e-7 of the cube-root relation).
TEST(SaltMix2P249, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p249(), {5215, 5216, 5217, 5218, 5219, 5220, 5221, 5222, 5223}, {8054},
                                          {3.5e-7, 1.5e-4, 1e-6, 3e-8});
  expectDecimals(p249(), RHO, 6, {{8054, 8}});
  expectDecimals(p249(), MTE, 8, {{8054, 6}});
  expectDecimals(p249(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p249(), p, 8);
}
