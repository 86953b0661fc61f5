// zDefine2SaltMixP303: the sodium chloride - zinc chloride melts from 9.7 to
// 30.4 mol % NaCl, going on with the group the class before opens and
// running on into the next, with no separator.  Its table of counts, the
// group across the class's bounds, the atoms of each melt, notes, sources
// and versions, the conductance measured on neighbouring melts, the two
// quartics of ln y and the viscosities in two segments, ranges, values
// worked from the quoted texts and the expansion of the correlations.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p303Melts() {
  static const Mixtures m(303, 303, 89);
  return m;
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> ZINC = {5588, 8873, 8874, 5589, 8305, 5590, 8875, 8876, 5591, 5592, 8877};
const std::vector<long> WITH_VISCOSITY = {8873, 8874, 5589, 8305, 5590, 8875, 8876, 5591, 5592, 8877};

}  // namespace

TEST(SaltMix2P303, AppendsItsRecordsInOrder) {
  expectClassCounts(303, {6, 5, 5, 5, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p303Melts(), ZINC);
  expectHoldsAll(p303Melts(), {"DP", "DV", "DV", "DV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV"});
  expectNoSetsOf(p303Melts(), ZINC, {ST, TC, VP});
  expectNoSetsOf(p303Melts(), {8873, 8874, 5589}, {RES, SIGMA});
  expectNoSetsOf(p303Melts(), {5588}, {VIS});
}

TEST(SaltMix2P303, TheZincChlorideGroupRunsOnAcrossBothBounds) {
  expectGroupRunsOnFrom(303, 5587);
  const Mixtures own(303, 303);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

TEST(SaltMix2P303, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p303Melts(), {{5588, {{"Na", 9.7}, {"Cl", 190.3}, {"Zn", 90.3}}},
                                     {8305, {{"Na", 15.83}, {"Cl", 184.17}, {"Zn", 84.17}}},
                                     {8877, {{"Na", 30.4}, {"Cl", 169.6}, {"Zn", 69.6}}}});
}

// Six densities, four pairs and five viscosities are estimated from the
// melts beside them; the pairs of 9.7, 29.8 and 30.4 mol % NaCl were
// measured on the 10.06 and 30.35 mol % melts.
TEST(SaltMix2P303, NotesSourcesAndVersions) {
  expectNotedSets(p303Melts(), RHO, {8873, 8874, 8305, 8875, 8876, 8877});
  expectNotedSets(p303Melts(), RES, {5590, 8875, 8876, 5591});
  expectNotedSets(p303Melts(), VIS, {5589, 8305, 5590, 5591, 5592});
  expectMeasuredOn(p303Melts(), {{5588, RES, 10.06, true}, {5592, RES, 30.35, true}, {8877, RES, 30.35, true}});
  expectExpansionFromDensity(p303Melts(), {5588, 8873, 8874, 5589, 8305, 5590, 8875, 8876, 5591, 5592, 8877});
  expectVersionsAndSources(p303Melts(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p303Melts());
}

// 29.8 and 30.4 mol % NaCl hold pairs measured on one neighbouring melt,
// on one range, but of different texts.
TEST(SaltMix2P303, TwoPairsOfOneNeighbouringMelt) {
  const BlockOfData& a = p303Melts().at(5592, SIGMA, LIQUID);
  const BlockOfData& b = p303Melts().at(8877, SIGMA, LIQUID);
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
  EXPECT_EQ(str(a.getNote()), str(b.getNote()));
  EXPECT_NE(str(a.getEquation(0)), str(b.getEquation(0)));
  EXPECT_NE(str(p303Melts().byId(5592).getComposition()), str(p303Melts().byId(8877).getComposition()));
}

// The pair of 9.7 mol % NaCl is two quartics of T for ln y, on 600-703 and
// 703-860 K; the viscosities of 20.7 and 30.4 mol % change slope at 646
// and 631 K.
TEST(SaltMix2P303, TheSetsInTwoSegments) {
  expectPairFits(p303Melts(), {{5588, {EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 4}}});
  expectTwoSegmentSets(p303Melts(), {{{5588, RES}, 703}, {{8876, VIS}, 646}, {{8877, VIS}, 631}});
  for (int p : {RES, SIGMA})
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, (int)p303Melts().at(5588, p, LIQUID).getEquationType());
}

TEST(SaltMix2P303, EachSetKeepsItsOwnRange) {
  expectOneRange(p303Melts(), {8873, 8874, 5589}, RHO, 600, 770);
  expectOneRange(p303Melts(), {8305, 5590, 8875, 8876}, CTE, 600, 730);
  expectOneRange(p303Melts(), {5589, 8305, 5590}, VIS, 585, 638.16);
  expectOneRange(p303Melts(), {8876, 5591, 5592}, VIS, 570, 768.16);
  expectOneRange(p303Melts(), {5592, 8877}, SIGMA, 560, 880);
  expectRanges(p303Melts(), {{5588, RES, 600, 860}, {8305, SIGMA, 580, 860}, {5590, RES, 580, 793.16},
                             {8875, RES, 580, 771}, {8876, SIGMA, 580, 763.16}, {8877, VIS, 553, 769},
                             {5588, DLL, 590, 860}, {5592, MTE, 570, 860}});
}

TEST(SaltMix2P303, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p303Melts(), {{5589, RHO, LIQUID, 600, 2.474376, 1e-7},
                                   {5588, RES, LIQUID, 650, 0.116757875, 1e-6},
                                   {5588, RES, LIQUID, 800, 0.0291274495, 1e-6},
                                   {8305, SIGMA, LIQUID, 700, 23.9750959, 1e-7},
                                   {8876, VIS, LIQUID, 600, 0.0508969387, 1e-7},
                                   {8876, VIS, LIQUID, 700, 0.0124105242, 1e-7},
                                   {8877, VIS, LIQUID, 700, 0.00743164873, 1e-7}});
}

// Sodium chloride lightens the zinc chloride melts, makes them flow more
// easily and conduct better.
TEST(SaltMix2P303, TheMeltsRunWithSodiumChloride) {
  expectRunsAlong(p303Melts(), ZINC, RHO, 650, -1);
  expectRunsAlong(p303Melts(), WITH_VISCOSITY, VIS, 620, -1);
  expectRunsAlong(p303Melts(), {8305, 5590, 8875, 8876, 5591, 5592, 8877}, SIGMA, 700, 1);
  expectRunsAlongFromTheClassBefore(303, {5587, 5588}, RHO, 650, -1);
}

// The correlations' own expansion: quartic dL/L for 9.7, 29.8 and
// 30.4 mol % NaCl, cubics for the others; the estimated melts print their
// mean coefficients to six decimals.
TEST(SaltMix2P303, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p303Melts(), {8873, 8874, 5589, 8305, 5590, 8875, 8876, 5591}, {5588, 5592, 8877});
  expectExpansionWithinComputedBounds(p303Melts(), ZINC, 3e-7, 2.5e-6);
  for (int p : {DLL, CTE}) expectDecimals(p303Melts(), p, 8);
  expectDecimals(p303Melts(), MTE, 8, {{8873, 6}, {8874, 6}, {8305, 6}, {8875, 6}, {8876, 6}, {8877, 6}});
  expectDecimals(p303Melts(), RES, 8, {{5588, 9}});
  expectDecimals(p303Melts(), VIS, 8, {{8876, 9}, {8877, 9}});
  expectDecimals(p303Melts(), RHO, 6);
}
