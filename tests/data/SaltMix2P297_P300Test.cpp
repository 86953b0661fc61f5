// zDefine2SaltMixP300: the sodium chloride - rubidium chloride melts at 50
// and 75 mol % NaCl, closing the group the class before opens, and, each
// after a separator, the sodium chloride melts with scandium chloride
// (conductance alone) and with strontium chloride from 10 to 70 mol %
// NaCl.  Its table of counts, the groups across the class's bounds, the
// atoms of each melt, notes, sources and versions, ranges, values worked
// from the quoted texts and the expansion of the correlations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p300Melts() {
  static const Mixtures m(300, 300, 71);
  return m;
}

const std::vector<long> RUBIDIUM = {5555, 5556};
const std::vector<long> SCANDIUM = {8298, 8299, 8300, 8301, 8302, 8303};
const std::vector<long> STRONTIUM = {5557, 5558, 5559, 5560, 5561, 5562, 5563};

}  // namespace

TEST(SaltMix2P300, AppendsItsRecordsInOrder) {
  expectClassCounts(300, {7, 7, -1, 2, 2, 2, 2, 2, 2, -1, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p300Melts(), joined({RUBIDIUM, {-1}, SCANDIUM, {-1}, STRONTIUM}));
  expectHoldsAll(p300Melts(), {"DPS", "DPS", "-", "P", "P", "P", "P", "P", "P", "-", "DP", "DP", "DP", "DP", "DP",
                               "DP", "DP"});
  expectSeparatorsBetweenGroups(p300Melts());
  expectNoSetsOf(p300Melts(), joined({RUBIDIUM, SCANDIUM, STRONTIUM}), {VIS, TC, VP});
  expectNoSetsOf(p300Melts(), SCANDIUM, {RHO, DLL, MTE, CTE, ST});
}

TEST(SaltMix2P300, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(300);
  const Mixtures own(300, 300);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

TEST(SaltMix2P300, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p300Melts(), {{5555, {{"Na", 50}, {"Cl", 100}, {"Rb", 50}}},
                                     {8298, {{"Na", 40}, {"Cl", 220}, {"Sc", 60}}},
                                     {5557, {{"Na", 10}, {"Cl", 190}, {"Sr", 90}}}});
}

// Every set of the class is the correlations' own measured one: no note.
TEST(SaltMix2P300, NotesSourcesAndVersions) {
  for (int p : {RHO, RES, ST}) expectNotedSets(p300Melts(), p, {});
  expectMeasuredOn(p300Melts(), {});
  expectExpansionFromDensity(p300Melts(), {5555, 5556, 5557, 5558, 5559, 5560, 5561, 5562, 5563});
  expectVersionsAndSources(p300Melts(), {{"878", 68}}, {{"1988", 68}});
  expectLiquidIdentifiers(p300Melts());
}

// The rubidium chloride melts' three kinds of set keep ranges of their own
// (5555: density 1010-1150 K, surface tension 870-1170 K, pair 1060-1150 K).
TEST(SaltMix2P300, EachSetKeepsItsOwnRange) {
  expectOneRange(p300Melts(), {5559, 5560, 5561, 5562, 5563}, RES, 948, 1273.16);
  expectOneRange(p300Melts(), {8300, 8301}, SIGMA, 833, 1233.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p300Melts(), {5555}, p, 1010, 1150);
    expectOneRange(p300Melts(), {5556}, p, 1010, 1170);
    expectOneRange(p300Melts(), {5557}, p, 1111, 1273.16);
    expectOneRange(p300Melts(), {5561}, p, 861, 1273.16);
  }
  expectRanges(p300Melts(), {{5555, ST, 870, 1170},
                             {5555, RES, 1060, 1150},
                             {5556, ST, 980, 1170},
                             {5556, SIGMA, 1050, 1150},
                             {8298, RES, 1153, 1233.16},
                             {8303, RES, 1073, 1233.16},
                             {5557, SIGMA, 1023, 1273.16}});
}

TEST(SaltMix2P300, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p300Melts(), {{5561, RHO, LIQUID, 861, 2.35771, 1e-7},
                                   {5555, ST, LIQUID, 870, 0.11262, 1e-6},
                                   {8300, SIGMA, LIQUID, 833, 90.8116687, 1e-6},
                                   {8303, SIGMA, LIQUID, 1233.16, 327.343757, 1e-6},
                                   {5557, SIGMA, LIQUID, 1023, 155.16658, 1e-6}});
}

// Sodium chloride lightens the rubidium and the strontium chloride melts
// and raises their conductance and that of the scandium chloride melts.
TEST(SaltMix2P300, TheMeltsRunWithSodiumChloride) {
  expectRunsAlong(p300Melts(), RUBIDIUM, RHO, 1100, -1);
  expectRunsAlong(p300Melts(), STRONTIUM, RHO, 1200, -1);
  expectRunsAlong(p300Melts(), STRONTIUM, SIGMA, 1200, 1);
  expectRunsAlong(p300Melts(), SCANDIUM, SIGMA, 1200, 1);
}

// The correlations' own expansion: cubic dL/L for 50 mol % NaCl - RbCl and
// 10 to 40 mol % NaCl - SrCl2, quartics for the others.
TEST(SaltMix2P300, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p300Melts(), {5555, 5557, 5558, 5559, 5560}, {5556, 5561, 5562, 5563});
  expectExpansionWithinItsBounds(p300Melts());
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p300Melts(), p, 8);
  expectDecimals(p300Melts(), RHO, 6);
}
