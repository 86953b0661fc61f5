// zDefine2SaltMixP304: the sodium chloride - zinc chloride melts from 31 to
// 62.6 mol % NaCl, going on with the group that opens in
// zDefine2SaltMixP302 and running on into the next class, with no
// separator.  Its table of counts, the group across the class's bounds,
// the atoms of each melt, notes, sources and versions, the viscosities
// measured on neighbouring melts, two of them in two segments, ranges,
// values worked from the quoted texts and the expansion of the
// correlations.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p304Melts() {
  static const Mixtures m(304, 304, 59);
  return m;
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> ZINC = {8882, 8306, 5593, 5594, 5595, 5596, 8307, 5597, 8878, 8308};
const std::vector<long> WITH_PAIR = {8306, 5593, 5594, 5595, 5596, 8307, 5597, 8878, 8308};

}  // namespace

TEST(SaltMix2P304, AppendsItsRecordsInOrder) {
  expectClassCounts(304, {5, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p304Melts(), ZINC);
  expectHoldsAll(p304Melts(), {"DV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV"});
  expectNoSetsOf(p304Melts(), ZINC, {ST, TC, VP});
  expectNoSetsOf(p304Melts(), {8882}, {RES, SIGMA});
}

TEST(SaltMix2P304, TheZincChlorideGroupRunsOnAcrossBothBounds) {
  expectGroupRunsOnFrom(304, 8877);
  const Mixtures own(304, 304);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

// The composition of 31 mol % NaCl gives the mol-weighted mean of the two
// salts' formula weights (112.15 g/mol); the viscosity measured on
// 38.1 mol % leaves the 38.12 mol % melt's own composition and weight
// (106.6 g/mol) alone.
TEST(SaltMix2P304, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p304Melts(), {{8882, {{"Na", 31}, {"Cl", 169}, {"Zn", 69}}},
                                     {5597, {{"Na", 55.3}, {"Cl", 144.7}, {"Zn", 44.7}}},
                                     {8308, {{"Na", 62.6}, {"Cl", 137.4}, {"Zn", 37.4}}}});
  EXPECT_NEAR(112.15, p304Melts().byId(8882).getMolecularWeight(), 0.05);
  const Material& m = p304Melts().byId(8306);
  EXPECT_NE(str(m.getComposition()), str(p304Melts().at(8306, VIS, LIQUID).getComposition()));
  EXPECT_NEAR(106.6, m.getMolecularWeight(), 0.05);
}

// Five densities, six pairs and four viscosities are estimated from the
// melts beside them; the viscosities of 38.12, 39.6, 52.5 and 55.3 mol %
// NaCl were measured on the 38.1, 39.4, 51.9 and 55.7 mol % melts.
TEST(SaltMix2P304, NotesSourcesAndVersions) {
  expectNotedSets(p304Melts(), RHO, {8882, 8306, 8307, 8878, 8308});
  expectNotedSets(p304Melts(), RES, {5593, 5594, 5595, 5596, 5597, 8878});
  expectNotedSets(p304Melts(), VIS, {5594, 5595, 5596, 8308});
  expectMeasuredOn(p304Melts(), {{8306, VIS, 38.1, true},
                                 {5593, VIS, 39.4, true},
                                 {8307, VIS, 51.9, true},
                                 {5597, VIS, 55.7, true}});
  expectExpansionFromDensity(p304Melts(), {8882, 8306, 5593, 5594, 5595, 5596, 8307, 5597, 8878, 8308});
  expectVersionsAndSources(p304Melts(), {{"878", 68}}, {{"1988", 68}});
  expectLiquidIdentifiers(p304Melts());
}

// The viscosities of 38.12 and 55.3 mol % NaCl change slope at 606 and
// 723 K; every pair is an Arrhenius line.
TEST(SaltMix2P304, TheSetsInTwoSegments) {
  expectTwoSegmentSets(p304Melts(), {{{8306, VIS}, 606}, {{5597, VIS}, 723}});
  expectPairFits(p304Melts(), {});
}

TEST(SaltMix2P304, EachSetKeepsItsOwnRange) {
  expectOneRange(p304Melts(), {8882, 8306, 5593}, RHO, 570, 770);
  expectOneRange(p304Melts(), {8878, 8308}, MTE, 740, 840);
  expectRanges(p304Melts(), {{8306, RES, 540, 760}, {5593, SIGMA, 548, 773.16}, {5594, VIS, 548, 623.16},
                             {8306, VIS, 533, 772}, {5597, VIS, 635, 771}, {8308, VIS, 779, 948.16},
                             {5595, DLL, 595, 736}, {8878, SIGMA, 666, 869}});
}

TEST(SaltMix2P304, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p304Melts(), {{5595, RHO, LIQUID, 595, 2.2638565, 1e-7},
                                   {8308, SIGMA, LIQUID, 800, 138.428453, 1e-7},
                                   {8306, VIS, LIQUID, 570, 0.0227111893, 1e-7},
                                   {8306, VIS, LIQUID, 700, 0.00569298089, 1e-7},
                                   {5597, VIS, LIQUID, 700, 0.0040032737, 1e-7},
                                   {5597, VIS, LIQUID, 750, 0.00306924125, 1e-7}});
}

// Sodium chloride makes the zinc chloride melts conduct better, from the
// class before on.
TEST(SaltMix2P304, TheMeltsRunWithSodiumChloride) {
  expectRunsAlong(p304Melts(), WITH_PAIR, SIGMA, 750, 1);
  expectRunsAlongFromTheClassBefore(304, {8877, 8306}, SIGMA, 750, 1);
}

// The correlations' own expansion: dL/L printed to nine decimals, cubic
// for 39.6, 43.5, 58.3 and 62.6 mol % NaCl and quartic for the others;
// the estimated melts print their mean coefficients to six decimals.
TEST(SaltMix2P304, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p304Melts(), {5593, 5595, 8878, 8308}, {8882, 8306, 5594, 5596, 8307, 5597});
  expectExpansionWithinComputedBounds(p304Melts(), ZINC, 3e-7, 2.5e-6);
  expectDecimals(p304Melts(), DLL, 9);
  expectDecimals(p304Melts(), MTE, 8, {{8882, 6}, {8306, 6}, {8307, 6}, {8878, 6}, {8308, 6}});
  expectDecimals(p304Melts(), CTE, 8);
  expectDecimals(p304Melts(), RES, 8);
  expectDecimals(p304Melts(), VIS, 8, {{8306, 9}, {5597, 9}});
  expectDecimals(p304Melts(), RHO, 6);
}
