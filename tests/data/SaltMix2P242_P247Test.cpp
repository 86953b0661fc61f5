// zDefine2SaltMixP247: the lanthanum chloride - sodium chloride melt at
// 84.86 mol % LaCl3 that closes the group of the class before, a separator,
// the lanthanum fluoride - lithium fluoride melts from 5 to 32.45 mol %
// LaF3 (the last two with their conductance alone), a separator and the
// lanthanum fluoride - sodium fluoride melts from 10 to 40 mol % LaF3.  Its
// table of counts, the group across the classes' bound, its separators,
// notes, sources and identifiers, the surface tension measured on a
// neighbouring melt, ranges, the values worked from the quoted texts, the
// way the melts run with lanthanum fluoride and the expansion derived from
// each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p247() {
  static const Mixtures m(247, 247, 29);
  return m;
}

const std::vector<long> LITHIUM = {5197, 5198, 5199, 5200, 5201, 8042, 8043};
const std::vector<long> LITHIUM_DENSITY = {5197, 5198, 5199, 5200, 5201};
const std::vector<long> SODIUM = {5202, 5203, 5204, 5205, 5206};

}  // namespace

TEST(SaltMix2P247, AppendsItsRecordsInOrder) {
  expectClassCounts(247, {7, -1, 6, 6, 6, 6, 6, 2, 2, -1, 6, 6, 6, 6, 6});
  expectIds(p247(), joined({{5196, -1}, LITHIUM, {-1}, SODIUM}));
  expectHoldsAll(p247(), {"DPS", "-", "DP", "DP", "DP", "DP", "DP", "P", "P", "-", "DP", "DP", "DP", "DP", "DP"});
  expectSeparatorsBetweenGroups(p247());
  expectNoSetsOf(p247(), joined({LITHIUM, SODIUM}), {ST, VIS, VP, TC});
  expectNoSetsOf(p247(), {8042, 8043}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p247(), {5196}, {VIS});
}

// The sodium chloride group goes on from the class before with no
// separator between; each separator names the salts on both sides of it.
TEST(SaltMix2P247, ItsGroupsRunOnAndItsSeparatorsNameThem) {
  expectOpensWithTheGroupBefore(247);
  expectSeparatorNaming(p247().record(1), {"LaCl3", "NaCl", "LaF3", "LiF", " Na ", " Cl ", " La ", " F ", " Li "});
  expectSeparatorNaming(p247().record(9), {"LaF3", "LiF", "NaF", " Li ", " La ", " F ", " Na "});
}

// Only the conductance of 28 mol % LaF3 with sodium fluoride is estimated;
// the surface tension of 84.86 mol % LaCl3 carries the composition of the
// 85 mol % melt it was measured on.
TEST(SaltMix2P247, NotesSourcesAndVersions) {
  expectNotedSets(p247(), RHO, {});
  expectNotedSets(p247(), RES, {5204});
  const std::vector<long> dense = joined({{5196}, LITHIUM_DENSITY, SODIUM});
  expectExpansionFromDensity(p247(), {dense.begin(), dense.end()});
  expectMeasuredOn(p247(), {{5196, ST, 85, true}});
  expectEutectics(p247(), {});
  expectVersionsAndSources(p247(), {{"878", 71}}, {{"1988", 71}});
  expectLiquidIdentifiers(p247());
}

// Each set keeps its own range: the quoted melt's surface tension begins
// below its density, the conductance of 28 and 30 mol % LaF3 with sodium
// fluoride below theirs.
TEST(SaltMix2P247, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectRanges(p247(), {{5196, p, 1128, 1263.16}});
  expectRanges(p247(), {{5196, ST, 1123, 1248.16}, {5196, RES, 1160, 1260}, {5196, SIGMA, 1160, 1260}});
  const std::vector<Range> densities = {{5197, RHO, 1140, 1350}, {5198, RHO, 1180, 1350}, {5199, RHO, 1110, 1350},
                                        {5200, RHO, 1130, 1350}, {5201, RHO, 1130, 1350}, {5202, RHO, 1245, 1350},
                                        {5203, RHO, 1155, 1350}, {5204, RHO, 1095, 1350}, {5205, RHO, 1080, 1350},
                                        {5206, RHO, 1215, 1350}};
  const std::vector<Range> pairs = {{5197, RES, 1180, 1340}, {5198, RES, 1170, 1340}, {5199, RES, 1190, 1340},
                                    {5200, RES, 1160, 1340}, {5201, RES, 1190, 1340}, {8042, RES, 1160, 1340},
                                    {8043, RES, 1260, 1340}, {5202, RES, 1240, 1340}, {5203, RES, 1170, 1340},
                                    {5204, RES, 1082, 1340}, {5205, RES, 1060, 1340}, {5206, RES, 1210, 1340}};
  for (int p : {RHO, DLL, MTE, CTE})
    for (Range r : densities) {
      r.property = p;
      expectRanges(p247(), {r});
    }
  for (int p : {RES, SIGMA})
    for (Range r : pairs) {
      r.property = p;
      expectRanges(p247(), {r});
    }
}

// The values the correlations give the lanthanum chloride melt; the
// fluoride melts grow denser and conduct less as LaF3 takes the place of
// the alkali fluoride; the estimate lies on the line between its
// neighbours.
TEST(SaltMix2P247, TheMeltsRunWithLanthanumFluoride) {
  expectWorkedValues(p247(), {{5196, RHO, LIQUID, 1200, 2.98706, 1e-5},
                              {5196, ST, LIQUID, 1200, 0.10968, 1e-5},
                              {5196, SIGMA, LIQUID, 1200, 123.846, 1e-5}});
  expectRunsAlong(p247(), LITHIUM_DENSITY, RHO, 1250, 1);
  expectRunsAlong(p247(), SODIUM, RHO, 1250, 1);
  expectRunsAlong(p247(), LITHIUM, RES, 1300, 1);
  expectRunsAlong(p247(), SODIUM, RES, 1300, 1);
  expectInterpolatedLines(p247(), RES, {{5204, 5203, 5205, 28, 20, 30}});
}

// The expansion keeps to each density: the correlations' cubic for the
// chloride melt, that derived here for the fluorides.
TEST(SaltMix2P247, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p247(), joined({{5196}, LITHIUM_DENSITY, SODIUM}), {},
                                          {2e-7, 1.5e-4, 1e-6, 3e-8});
  for (int p : {RHO, ST}) expectDecimals(p247(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p247(), p, 8);
}
