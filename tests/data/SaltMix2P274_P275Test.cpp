// zDefine2SaltMixP275: the lithium carbonate - sodium carbonate melts from
// 70 to 90 mol % Li2CO3, closing the group the class before opens, and the
// lithium molybdate - molybdenum trioxide melts from 16.03 to 60 mol %
// Li2MoO4, continued by the class after.  Its table of counts, the groups
// across both bounds, notes and sources, ranges, values worked from the
// quoted texts, the estimates from the neighbouring melts, the way the
// melts run with the lithium salt and the correlations' expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P274_Support.h"

using namespace p274;

namespace {

const Mixtures& p275() {
  static const Mixtures m(275, 275, 29);
  return m;
}

// With the classes on either side, for the estimates from their melts.
const Mixtures& p274To276() {
  static const Mixtures m(274, 276, 29);
  return m;
}

const std::vector<long> CARBONATES = {5386, 5387, 5388};
const std::vector<long> MOLYBDATES = {5390, 5391, 6561, 6562, 5392, 5393, 6563};
// The molybdate melts whose density and conductance the correlations
// estimated from the neighbouring melts.
const std::vector<long> ESTIMATED = {6561, 6562, 6563};

}  // namespace

TEST(SaltMix2P275, AppendsItsRecordsInOrder) {
  expectClassCounts(275, {8, 8, 8, -1, 6, 6, 7, 7, 7, 7, 7});
  expectIds(p275(), joined({CARBONATES, {-1}, MOLYBDATES}));
  expectHoldsAll(p275(), {"DPVS", "DPVS", "DPVS", "-", "DP", "DP", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p275());
  expectNoSetsOf(p275(), MOLYBDATES, {VIS, VP, TC});
}

TEST(SaltMix2P275, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(275);
  expectEndsWithTheGroupAfter(275);
}

TEST(SaltMix2P275, NotesSourcesAndVersions) {
  expectNotedSets(p275(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p275(), RES, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p275(), ST, {5387, 5392, 5393});
  expectNotedSets(p275(), VIS, {});
  // The expansion of an estimated density is noted as calculated from it,
  // as every other.
  expectExpansionFromDensity(p275(), {5386, 5387, 5388, 5390, 5391, 6561, 6562, 5392, 5393, 6563});
  expectMeasuredOn(p275(), {});
  expectEutectics(p275(), {});
  expectVersionsAndSources(p275(), {{"878", 71}}, {{"1988", 71}});
  expectLiquidIdentifiers(p275());
  expectAtomsPer100Mol(p275(), {{5390, {{"Li", 32.06}, {"Mo", 100}, {"O", 316.03}}},
                                {5393, {{"Li", 105.02}, {"Mo", 100}, {"O", 352.51}}}});
}

TEST(SaltMix2P275, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p275(), {5391, 6561, 6562}, p, 1040, 1190);
    expectOneRange(p275(), {5393, 6563}, p, 1090, 1210);
  }
  expectOneRange(p275(), {5386, 5387}, RES, 973, 1196);
  expectOneRange(p275(), {5391, 6561, 6562, 5392}, RES, 1040, 1180);
  expectRanges(p275(), {{5392, ST, 926, 1255.41}, {5388, VIS, 1113, 1180}, {6563, SIGMA, 1099, 1220}});
}

TEST(SaltMix2P275, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p275(), {{5390, RHO, LIQUID, 1100, 3.20739, 1e-6},
                              {5386, VIS, LIQUID, 1000, 6.081379e-3, 1e-6},
                              {6562, ST, LIQUID, 1000, 0.13889, 1e-6},
                              {5393, DLL, LIQUID, 1210, 7.065455e-3, 1e-5}});
}

// The molybdate melts' densities and pairs estimated at 30 and 40 mol %
// between 27.56 and 41.18, at 60 between 52.51 and the first melt of the
// class after (65.23); the surface tension of 80 mol % Li2CO3 between 70
// and 90, of 41.18 and 52.51 mol % Li2MoO4 between 40 and 60.
TEST(SaltMix2P275, EstimatesComeFromTheNeighbouringMelts) {
  expectInterpolatedLines(p274To276(), RHO,
                          {{6561, 5391, 5392, 30, 27.56, 41.18}, {6562, 5391, 5392, 40, 27.56, 41.18},
                           {6563, 5393, 5394, 60, 52.51, 65.23}});
  expectInterpolatedLines(p274To276(), ST,
                          {{5387, 5386, 5388, 80, 70, 90}, {5392, 6562, 6563, 41.18, 40, 60},
                           {5393, 6562, 6563, 52.51, 40, 60}});
  expectArrheniusBetween(p274To276(), RES,
                         {{6561, 5391, 5392, (30 - 27.56) / (41.18 - 27.56)},
                          {6562, 5391, 5392, (40 - 27.56) / (41.18 - 27.56)},
                          {6563, 5393, 5394, (60 - 52.51) / (65.23 - 52.51)}});
}

// Lithium molybdate lightens the molybdenum trioxide melts and raises
// their surface tension; lithium carbonate lightens the sodium carbonate
// melts, carried on from the class before.
TEST(SaltMix2P275, TheMeltsRunWithTheLithiumSalt) {
  expectRunsAlong(p275(), MOLYBDATES, RHO, 1100, -1);
  expectRunsAlong(p275(), {6561, 6562, 5392, 5393, 6563}, ST, 1100, 1);
  expectRunsAlongFromTheClassBefore(275, {5383, 5384, 5385, 5386, 5387, 5388}, RHO, 1150, -1);
}

// The correlations' own expansion, to eight decimals: a quartic dL/L for
// 70 mol % Li2CO3, whose coefficient is not its derivative, cubics
// elsewhere.
TEST(SaltMix2P275, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p275(), {5387, 5388, 5390, 5391, 6561, 6562, 5392, 5393, 6563}, {5386});
  expectExpansionWithinItsBounds(p275());
  expectDecimals(p275(), RHO, 6);
  expectDecimals(p275(), ST, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p275(), p, 8);
}
