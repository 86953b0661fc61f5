// zDefine2SaltMixP280: after a separator closing the lithium tungstate -
// tungsten trioxide melts, the lithium cryolite - sodium cryolite melts
// from 5 to 50 mol % Li3AlF6.  Its table of counts, the separator, notes,
// sources and the viscosity measured on the 24.5 mol % melt, ranges,
// values worked from the quoted texts, the estimates from the neighbouring
// melts and the expansion of the correlations and the six-point one of
// 48.2 mol %.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P280_Support.h"

using namespace p280;

namespace {

const Mixtures& p280Melts() {
  static const Mixtures m(280, 280, 71);
  return m;
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> CRYOLITE = {8190, 5420, 8191, 5421, 8192, 5422, 8193, 5423, 8194, 8862, 18342, 5424};
const std::vector<long> MEASURED_DENSITY = {5420, 5421, 5422, 5423, 5424};
const std::vector<long> ESTIMATED_DENSITY = {8191, 8192, 8193, 8194, 8862, 18342};

}  // namespace

TEST(SaltMix2P280, AppendsItsRecordsInOrder) {
  expectClassCounts(280, {-1, 3, 7, 7, 7, 7, 8, 7, 7, 7, 7, 8, 7});
  expectIds(p280Melts(), joined({{-1}, CRYOLITE}));
  expectHoldsAll(p280Melts(), {"-", "PV", "DPV", "DPV", "DPV", "DPV", "DPVQ", "DPV", "DPV", "DPV", "DPV", "DPVQ", "DPV"});
  expectSeparatorsBetweenGroups(p280Melts());
  expectNoSetsOf(p280Melts(), CRYOLITE, {ST, TC});
  expectNoSetsOf(p280Melts(), {8190}, {RHO, DLL, MTE, CTE});
}

// The separator names the tungstates before it and the cryolites after it.
TEST(SaltMix2P280, TheSeparatorClosesTheTungstateMelts) {
  const Material& s = p280Melts().record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  expectSeparatorNaming(s, {"Li2WO4", "WO3", "Li3AlF6", "Na3AlF6"});
  EXPECT_EQ(0, DataTest::countDataSets(s));
  if (DataTest::isRegistered(classNames(279, 279)[0])) {
    const Mixtures both(279, 280);
    const long first = both.count() - p280Melts().count();
    EXPECT_EQ(5419, both.record(first - 1).getUniqueID());
    expectSeparatorsBetweenGroups(both);
  }
  const Mixtures own(280, 280);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

// The viscosity of 25 mol % was measured on the 24.5 mol % melt, whose
// composition it carries and whose name its note gives; the record keeps
// its own composition.  The vapour pressures of 30 and 48.2 mol % are the
// 1981 compilation's (990).
TEST(SaltMix2P280, NotesSourcesAndVersions) {
  expectNotedSets(p280Melts(), RHO, {ESTIMATED_DENSITY.begin(), ESTIMATED_DENSITY.end()});
  expectNotedSets(p280Melts(), RES, {8862, 18342, 5424});
  expectNotedSets(p280Melts(), VIS, {8190, 5420, 8191, 5421, 5422, 8193, 5423, 8194, 18342, 5424});
  expectNotedSets(p280Melts(), VP, {});
  expectMeasuredOn(p280Melts(), {{8192, VIS, 24.5, true}});
  const std::vector<long> withDensity = joined({MEASURED_DENSITY, ESTIMATED_DENSITY});
  expectExpansionFromDensity(p280Melts(), {withDensity.begin(), withDensity.end()});
  expectEutectics(p280Melts(), {});
  expectVersionsAndSources(p280Melts(), {{"878", 80}, {"990", 2}}, {{"1988", 80}, {"1981", 2}});
  expectLiquidIdentifiers(p280Melts());
  expectAtomsPer100Mol(p280Melts(), {{8192, {{"Li", 75}, {"Al", 100}, {"F", 600}, {"Na", 225}}},
                                {18342, {{"Li", 3 * 48.2}, {"Al", 100}, {"F", 600}, {"Na", 3 * 51.8}}}});
  const BlockOfData& measured = p280Melts().at(8192, VIS, LIQUID);
  EXPECT_EQ("data for 24.5 CC(Li3AlF6)CC - 75.5 CC(Na3AlF6)CC (mol %)", str(measured.getNote()));
}

TEST(SaltMix2P280, EachSetKeepsItsOwnRange) {
  expectOneRange(p280Melts(), CRYOLITE, RES, 1180, 1370);
  expectOneRange(p280Melts(), CRYOLITE, SIGMA, 1180, 1370);
  expectOneRange(p280Melts(), {5422, 18342}, VP, 1200, 1470);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p280Melts(), {5420, 8191}, p, 1260, 1320);
    expectOneRange(p280Melts(), {5421, 8192}, p, 1250, 1320);
    expectOneRange(p280Melts(), {5422, 8193}, p, 1240, 1320);
    expectOneRange(p280Melts(), {5423, 8194, 8862, 18342, 5424}, p, 1230, 1320);
  }
  expectRanges(p280Melts(), {{8190, VIS, 1300, 1424}, {5420, VIS, 1279, 1418.16}, {8192, VIS, 1220, 1400},
                        {5422, VIS, 1217, 1388.16}, {8862, VIS, 1210, 1350}, {5424, VIS, 1207, 1355}});
}

// Sodium cryolite conducts about 2.8 S/cm near its melting point; the
// vapour over it a few mm Hg there.
TEST(SaltMix2P280, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p280Melts(), {{8190, SIGMA, LIQUID, 1285, 281.583, 1e-5},
                              {5420, RHO, LIQUID, 1290, 2.0693, 1e-6},
                              {5422, VP, LIQUID, 1300, 9.5641, 1e-4},
                              {8192, VIS, LIQUID, 1300, 2.04207e-3, 1e-5}});
}

// The estimated densities lie on the lines between the measured ones,
// 15 to 35 mol % midway, 45, 46.4 and 48.2 mol % at w = 0.5, 0.64 and 0.82
// between 40 and 50; the pairs of 46.4 and 48.2 mol % between those of 45
// and 50 mol % (w = 0.28, 0.64).
TEST(SaltMix2P280, EstimatesComeFromTheNeighbouringMelts) {
  expectInterpolatedLines(p280Melts(), RHO, {{8191, 5420, 5421, 15, 10, 20},
                                        {8192, 5421, 5422, 25, 20, 30},
                                        {8193, 5422, 5423, 35, 30, 40},
                                        {8194, 5423, 5424, 45, 40, 50},
                                        {8862, 5423, 5424, 46.4, 40, 50},
                                        {18342, 5423, 5424, 48.2, 40, 50}});
  expectArrheniusBetween(p280Melts(), RES, {{8862, 8194, 5424, 0.28}, {18342, 8194, 5424, 0.64}});
}

// The pair of 50 mol % lies midway between those of 45 and 55 mol %, the
// first melt of the class after, once it lands.
TEST(SaltMix2P280, TheEquimolarPairLiesBetweenItsNeighbours) {
  if (!DataTest::isRegistered(classNames(281, 281)[0])) GTEST_SKIP() << "the 55 mol % melt has not landed";
  expectArrheniusBetween(Mixtures(280, 281, 71), RES, {{5424, 8194, 8195, 0.5}});
}

// Lithium cryolite lightens the melts and lets them conduct better.
TEST(SaltMix2P280, TheMeltsRunWithLithiumCryolite) {
  expectRunsAlong(p280Melts(), MEASURED_DENSITY, RHO, 1300, -1);
  expectRunsAlong(p280Melts(), {5420, 8191, 5421, 8192, 5422}, SIGMA, 1300, 1);
}

// The correlations' own expansion, dL/L to eight decimals (a quartic for
// 20 mol %, whose coefficient is not its derivative); that of 48.2 mol %
// worked from its estimated density at six points, to nine.
TEST(SaltMix2P280, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p280Melts(), {5420, 8191, 8192, 5422, 8193, 5423, 8194, 8862, 18342, 5424}, {5421});
  expectExpansionWithinItsBounds(p280Melts());
  expectDensityRule(p280Melts(), {18342}, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p280Melts(), p, 8, {{18342, 9}});
  expectDecimals(p280Melts(), RHO, 6, {{8191, 8}, {8192, 8}, {8193, 8}, {8194, 8}, {8862, 8}, {18342, 9}});
  expectDecimals(p280Melts(), VP, 9);
}
