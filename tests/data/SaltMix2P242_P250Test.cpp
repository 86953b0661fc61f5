// zDefine2SaltMixP250: the lithium bromide - lithium iodide melts from 63
// to 88 mol % LiBr that close the group of the class before, after
// separators the equimolar lithium bromide - sodium bromide melt, the
// lithium bromide - lead(II) bromide melts from 10 to 70 mol % LiBr (their
// conductance alone) and the equimolar lithium bromide - rubidium bromide
// melt, and after another the first lithium chloride - lithium fluoride
// melts, whose group the class after goes on with.  Its table of counts,
// the groups across the classes' bounds, its separators, notes, sources and
// identifiers, ranges, values worked from the quoted texts, the way the
// melts run with their first salt and the expansion derived from each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p250() {
  static const Mixtures m(250, 250, 23);
  return m;
}

const std::vector<long> IODIDE = {8055, 5224, 8056};
const std::vector<long> LEAD = {8057, 8058, 8059, 8060, 8061, 8062, 8063};
const std::vector<long> FLUORIDE = {5227, 5228, 5229};

}  // namespace

TEST(SaltMix2P250, AppendsItsRecordsInOrder) {
  expectClassCounts(250, {7, 7, 3, -1, 6, -1, 2, 2, 2, 2, 2, 2, 2, -1, 6, -1, 7, 7, 7});
  expectIds(p250(), joined({IODIDE, {-1, 5225, -1}, LEAD, {-1, 5226, -1}, FLUORIDE}));
  std::vector<std::string> holds = {"DPS", "DPS", "PS", "-", "DP", "-"};
  holds.insert(holds.end(), LEAD.size(), "P");
  for (const char* h : {"-", "DP", "-", "DPS", "DPS", "DPS"}) holds.push_back(h);
  expectHoldsAll(p250(), holds);
  expectSeparatorsBetweenGroups(p250());
  expectNoSetsOf(p250(), LEAD, {RHO, DLL, MTE, CTE, ST, VIS});
  expectNoSetsOf(p250(), {8056}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p250(), {5225, 5226}, {ST});
  expectNoSetsOf(p250(), joined({IODIDE, LEAD, FLUORIDE, {5225, 5226}}), {VIS, VP, TC});
}

// The iodide group goes on from the class before and the fluoride group in
// the class after, with no separator at either bound; each separator names
// the salts of the pairs beside it.
TEST(SaltMix2P250, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(250);
  expectEndsWithTheGroupAfter(250);
  const std::vector<std::pair<long, std::vector<const char*>>> separators = {
      {3, {"LiBr", "LiI", "NaBr", " I ", " Li ", " Br ", " Na "}},
      {5, {"LiBr", "NaBr", "PbBr2", " Na ", " Pb "}},
      {13, {"LiBr", "PbBr2", "RbBr", " Pb ", " Rb "}},
      {15, {"LiBr", "RbBr", "LiCl", "LiF", " Rb ", " Cl ", " F "}}};
  for (const auto& s : separators) expectSeparatorNaming(p250().record(s.first), s.second);
}

// The estimates of the correlations: the density of 63 mol % LiBr with
// lithium iodide and the surface tensions of 63 and 88 mol %; the
// conductance pairs carry the plain notes.
TEST(SaltMix2P250, NotesSourcesAndVersions) {
  expectNotedSets(p250(), RHO, {8055});
  expectNotedSets(p250(), ST, {8055, 8056});
  expectNotedSets(p250(), RES, {});
  expectExpansionFromDensity(p250(), {8055, 5224, 5225, 5226, 5227, 5228, 5229});
  expectMeasuredOn(p250(), {});
  expectEutectics(p250(), {});
  expectVersionsAndSources(p250(), {{"878", 64}}, {{"1988", 64}});
  expectLiquidIdentifiers(p250());
}

// Each set keeps its own range: the lead bromide melts' end at 773.16 K,
// the pair of the sodium and rubidium bromide melts begins below their
// density and ends inside it, the surface tension of 88 mol % LiBr with
// lithium iodide runs past its pair's end.
TEST(SaltMix2P250, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p250(), {8055, 5224}, p, 760, 1100);
    expectOneRange(p250(), FLUORIDE, p, 940, 1260);
    expectRanges(p250(), {{5225, p, 1010, 1100}, {5226, p, 920, 1030}});
  }
  for (int p : {RES, SIGMA}) {
    expectOneRange(p250(), IODIDE, p, 760, 1100);
    expectOneRange(p250(), {8057, 8058, 8059, 8060}, p, 653, 773.16);
    expectOneRange(p250(), {8062, 8063}, p, 753, 773.16);
    expectOneRange(p250(), FLUORIDE, p, 940, 1260);
    expectRanges(p250(), {{8061, p, 713, 773.16}, {5225, p, 930, 1090}, {5226, p, 840, 1020}});
  }
  expectRanges(p250(), {{8055, ST, 875, 1106}, {5224, ST, 880, 1110}, {8056, ST, 880, 1116},
                        {5227, ST, 1100, 1220}, {5228, ST, 1070, 1200}, {5229, ST, 1060, 1190}});
}

// The values the correlations give; the lead bromide melts conduct more as
// LiBr takes the place of PbBr2, the fluoride melts grow lighter, conduct
// less and hold a lower surface tension as LiCl takes the place of LiF.
TEST(SaltMix2P250, TheMeltsRunWithTheirFirstSalt) {
  expectWorkedValues(p250(), {{8055, RHO, LIQUID, 900, 2.67840, 1e-5},
                              {5224, RHO, LIQUID, 900, 2.622, 1e-6},
                              {5224, ST, LIQUID, 1000, 0.1053, 1e-6},
                              {8056, ST, LIQUID, 1000, 0.110916, 1e-6},
                              {8057, SIGMA, LIQUID, 700, 86.4340, 1e-5}});
  expectRunsAlong(p250(), {8055, 5224}, RHO, 900, -1);
  expectRunsAlong(p250(), IODIDE, ST, 1000, 1);
  expectRunsAlong(p250(), LEAD, SIGMA, 763, 1);
  expectRunsAlong(p250(), FLUORIDE, RHO, 1100, -1);
  expectRunsAlong(p250(), FLUORIDE, RES, 1100, 1);
  expectRunsAlong(p250(), FLUORIDE, ST, 1150, -1);
  expectPairFits(p250(), {});
}

// The correlations' estimate at 63 mol % LiBr lies on the lines between
// the supplied 50 mol % melt of the class before and their own 75 mol %.
TEST(SaltMix2P250, TheQuotedEstimateLiesBetweenItsNeighbours) {
  if (!DataTest::isRegistered(classNames(249, 249)[0])) return;
  const Mixtures both(249, 250, 40);
  expectInterpolatedDensities(both, {{8055, 5223, 5224, 63, 50, 75}});
  expectInterpolatedLines(both, ST, {{8055, 5223, 5224, 63, 50, 75}});
}

// The expansion keeps to each density: the correlations' quartic for 63 mol
// % LiBr with lithium iodide and cubic for 75 mol % (its coefficient the
// cubic's derivative), that derived here for the others.
TEST(SaltMix2P250, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p250(), {5224, 5225, 5226, 5227, 5228, 5229}, {8055},
                                          {3.5e-7, 1.5e-4, 1e-6, 3e-8});
  expectDecimals(p250(), RHO, 6, {{8055, 8}});
  expectDecimals(p250(), MTE, 8, {{8055, 6}});
  expectDecimals(p250(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(p250(), p, 8);
}
