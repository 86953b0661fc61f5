// zDefine2SaltMixP301: the sodium chloride - strontium chloride melts at 80
// and 90 mol % NaCl, closing the group the class before opens, and, after
// a separator, the sodium chloride - thorium chloride melts from 22 to
// 73 mol % NaCl.  Its table of counts, the groups across the class's
// bounds, the atoms of each melt, notes, sources and versions, ranges,
// values worked from the quoted texts and the expansion of the
// correlations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p301Melts() {
  static const Mixtures m(301, 301, 71);
  return m;
}

// With the class before, for the strontium chloride group across them.
const std::vector<std::string>& bothClasses() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(300, 301));
  return names;
}

const std::vector<long> STRONTIUM = {5564, 5565};
// In the order the class appends them (not that of their IDs).
const std::vector<long> THORIUM = {5566, 5567, 5568, 8304, 5569, 5570, 5571, 5572, 5573, 5574};

}  // namespace

TEST(SaltMix2P301, AppendsItsRecordsInOrder) {
  expectClassCounts(301, {6, 6, -1, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p301Melts(), joined({STRONTIUM, {-1}, THORIUM}));
  expectHoldsAll(p301Melts(), {"DP", "DP", "-", "D", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP", "DP"});
  expectSeparatorsBetweenGroups(p301Melts());
  expectNoSetsOf(p301Melts(), joined({STRONTIUM, THORIUM}), {ST, VIS, TC, VP});
  expectNoSetsOf(p301Melts(), {5566}, {RES, SIGMA});
}

TEST(SaltMix2P301, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(301);
  const Mixtures own(301, 301);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

TEST(SaltMix2P301, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p301Melts(), {{5564, {{"Na", 80}, {"Cl", 120}, {"Sr", 20}}},
                                     {5566, {{"Na", 22}, {"Cl", 334}, {"Th", 78}}},
                                     {5574, {{"Na", 73}, {"Cl", 181}, {"Th", 27}}}});
}

// The density of 50 mol % NaCl - ThCl4 and the conductance of 47, 55, 64,
// 67 and 73 mol % are estimated from the melts beside them.
TEST(SaltMix2P301, NotesSourcesAndVersions) {
  expectNotedSets(p301Melts(), RHO, {8304});
  expectNotedSets(p301Melts(), RES, {5568, 5569, 5571, 5572, 5574});
  expectMeasuredOn(p301Melts(), {});
  expectExpansionFromDensity(p301Melts(), {5564, 5565, 5566, 5567, 5568, 8304, 5569, 5570, 5571, 5572, 5573,
                                           5574});
  expectVersionsAndSources(p301Melts(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p301Melts());
}

TEST(SaltMix2P301, EachSetKeepsItsOwnRange) {
  expectOneRange(p301Melts(), {5567, 5568, 8304, 5569, 5570, 5571, 5572, 5573}, RES, 873, 973.16);
  expectOneRange(p301Melts(), {5567, 5568, 8304, 5569, 5570, 5571, 5572, 5573}, SIGMA, 873, 973.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p301Melts(), {5564}, p, 1028, 1273.16);
    expectOneRange(p301Melts(), {5566}, p, 960, 1120);
    expectOneRange(p301Melts(), {5568, 8304}, p, 740, 1070);
    expectOneRange(p301Melts(), {5574}, p, 670, 1070);
  }
  expectRanges(p301Melts(), {{5564, RES, 998, 1273.16}, {5565, SIGMA, 1073, 1273.16}, {5574, RES, 903, 1003.16}});
}

TEST(SaltMix2P301, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p301Melts(), {{5564, RHO, LIQUID, 1028, 1.88932, 1e-7},
                                   {5566, RHO, LIQUID, 960, 3.2608, 1e-7},
                                   {5574, RHO, LIQUID, 670, 2.9391, 1e-7},
                                   {5567, SIGMA, LIQUID, 873, 67.9050914, 1e-6},
                                   {5574, SIGMA, LIQUID, 1003.16, 136.956578, 1e-6}});
}

// Sodium chloride lightens the strontium and the thorium chloride melts;
// the strontium chloride group runs on from the class before.
TEST(SaltMix2P301, TheMeltsRunWithSodiumChloride) {
  expectRunsAlong(p301Melts(), STRONTIUM, RHO, 1200, -1);
  expectRunsAlong(p301Melts(), THORIUM, RHO, 1050, -1);
  expectRunsAlong(p301Melts(), STRONTIUM, SIGMA, 1200, 1);
  if (bothClasses().size() < 2) return;
  expectRunsAlongFromTheClassBefore(301, {5563, 5564, 5565}, RHO, 1200, -1);
}

// The correlations' own expansion: a cubic dL/L for 22 mol % NaCl - ThCl4,
// quartics for the others.  The coefficient of 73 mol % strays from its
// dL/L's slope and from the mean coefficient at x0 by up to 3e-4 of itself
// (the others keep within 2.4e-4), as the correlations print it, so these
// melts are held to their densities' cube-root relation (the mean
// coefficient within 2.5e-6, 5e-5 of dL/L, over the thorium chloride
// melts' 400 K ranges); the estimated melt of 50 mol % prints its mean
// coefficient to six decimals.
TEST(SaltMix2P301, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p301Melts(), {5566}, {5564, 5565, 5567, 5568, 8304, 5569, 5570, 5571, 5572, 5573, 5574});
  expectExpansionWithinComputedBounds(p301Melts(), joined({STRONTIUM, THORIUM}), 3e-7, 2.5e-6);
  for (int p : {DLL, CTE, RES}) expectDecimals(p301Melts(), p, 8);
  expectDecimals(p301Melts(), MTE, 8, {{8304, 6}});
  expectDecimals(p301Melts(), RHO, 6);
}
