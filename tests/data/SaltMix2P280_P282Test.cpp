// zDefine2SaltMixP282: the lithium cryolite - rubidium cryolite melts from
// 70 to 90 mol % Li3AlF6, closing the group the class before opens, then,
// each after a separator, the magnesium chloride melt with 1.8 mol %
// magnesium oxide and the magnesium chloride - sodium chloride melts from 5
// to 30 mol % MgCl2.  Its table of counts, the separators and the oxide
// melt between them, the sums of chlorine, notes, sources and the vapour
// pressure found on the 29 mol % melt, ranges, values worked from the
// quoted texts, the estimates from the neighbouring melts and the
// correlations' expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P280_Support.h"

using namespace p280;

namespace {

const Mixtures& p282Melts() {
  static const Mixtures m(282, 282, 71);
  return m;
}

const std::vector<long> RUBIDIUM = {5434, 5435, 5436};
const long OXIDE = 8197;
// In the order the class appends them (not that of their IDs).
const std::vector<long> SODIUM = {5437, 6585, 5438, 6586, 5439, 5440, 6587};

}  // namespace

TEST(SaltMix2P282, AppendsItsRecordsInOrder) {
  expectClassCounts(282, {4, 4, 4, -1, 2, -1, 7, 7, 7, 8, 8, 9, 8});
  expectIds(p282Melts(), joined({RUBIDIUM, {-1, OXIDE, -1}, SODIUM}));
  expectHoldsAll(p282Melts(), {"D", "D", "D", "-", "P", "-", "DPS", "DPS", "DPS", "DPVS", "DPVS", "DPVQS", "DPVS"});
  expectSeparatorsBetweenGroups(p282Melts());
  expectNoSetsOf(p282Melts(), RUBIDIUM, {RES, SIGMA, VIS, VP, ST, TC});
  expectNoSetsOf(p282Melts(), {OXIDE}, {RHO, DLL, MTE, CTE, ST, VIS, VP, TC});
  expectNoSetsOf(p282Melts(), SODIUM, {TC});
}

TEST(SaltMix2P282, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(282);
  const Mixtures own(282, 282);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

// The oxide melt's element family names magnesium and chlorine alone, the
// correlations' own text; its composition holds the oxygen of 1.8 mol %
// MgO.  The chlorine of 23.6 and 28.9 mol % MgCl2 is summed from the two
// salts as it comes out, a unit in the last place off the decimal.
TEST(SaltMix2P282, TheOxideMeltAndTheSumsOfChlorine) {
  const Material& oxide = p282Melts().record(4);
  EXPECT_EQ(OXIDE, oxide.getUniqueID());
  EXPECT_EQ("SALTS Mg Cl", str(oxide.getElementFamily()));
  const double cl236 = 2 * 23.6 + 76.4, cl289 = 2 * 28.9 + 71.1;
  EXPECT_NE(123.6, cl236);
  EXPECT_NE(128.9, cl289);
  expectAtomsPer100Mol(p282Melts(), {{OXIDE, {{"Mg", 100}, {"Cl", 196.4}, {"O", 1.8}}},
                                     {5439, {{"Mg", 23.6}, {"Cl", cl236}, {"Na", 76.4}}},
                                     {5440, {{"Mg", 28.9}, {"Cl", cl289}, {"Na", 71.1}}},
                                     {5434, {{"Li", 210}, {"Al", 100}, {"F", 600}, {"Rb", 90}}}});
}

// The vapour pressure of 28.9 mol % was found by the boiling point
// technique on the 29 mol % melt, whose composition it carries; the
// record keeps its own.
TEST(SaltMix2P282, NotesSourcesAndVersions) {
  expectNotedSets(p282Melts(), RHO, {6585, 6586, 6587});
  expectNotedSets(p282Melts(), RES, {5437, 6585, 5438, 5439, 5440, 6587});
  expectNotedSets(p282Melts(), ST, {5437, 5438, 5439, 5440});
  expectNotedSets(p282Melts(), VIS, {5439, 5440});
  expectMeasuredOn(p282Melts(), {{5440, VP, 29, false}});
  EXPECT_EQ("boiling point technique", str(p282Melts().at(5440, VP, LIQUID).getNote()));
  expectExpansionFromDensity(p282Melts(), {5434, 5435, 5436, 5437, 6585, 5438, 6586, 5439, 5440, 6587});
  expectEutectics(p282Melts(), {});
  expectVersionsAndSources(p282Melts(), {{"878", 67}, {"990", 1}}, {{"1988", 67}, {"1981", 1}});
  expectLiquidIdentifiers(p282Melts());
}

TEST(SaltMix2P282, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p282Melts(), {5434, 5435}, p, 1080, 1270);
    expectOneRange(p282Melts(), {5436}, p, 1038, 1270);
    expectOneRange(p282Melts(), {6585, 5438}, p, 1080, 1120);
    expectOneRange(p282Melts(), {6586}, p, 1080, 1090);
  }
  expectOneRange(p282Melts(), {6586, 5439, 5440, 6587}, ST, 980, 1170);
  expectOneRange(p282Melts(), {6586, 5439, 5440, 6587}, VIS, 973, 1073.16);
  expectRanges(p282Melts(), {{OXIDE, RES, 1000, 1240}, {5437, ST, 1060, 1195}, {5437, SIGMA, 1080, 1113.16},
                             {5440, RES, 1011, 1073.16}, {5440, VP, 1170, 1320}, {5438, ST, 1025, 1170}});
}

// Molten MgCl2 with a little MgO conducts about 1.2 S/cm at 1100 K, the
// sodium chloride melts far better.
TEST(SaltMix2P282, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p282Melts(), {{OXIDE, SIGMA, LIQUID, 1100, 121.917, 1e-5},
                                   {5437, SIGMA, LIQUID, 1100, 350.892, 1e-5},
                                   {6586, VIS, LIQUID, 1000, 1.37637e-3, 1e-5},
                                   {5440, VP, LIQUID, 1250, 6.85488, 1e-5}});
}

// 10 mol % MgCl2 between 5 and 11 (w = 5/6), 20 between 11 and 23.6;
// the surface tensions of 11, 23.6 and 28.9 mol % between those of 10 and
// 20, 20 and 30; the pairs and viscosities between the melts beside them.
TEST(SaltMix2P282, EstimatesComeFromTheNeighbouringMelts) {
  expectInterpolatedLines(p282Melts(), RHO, {{6585, 5437, 5438, 10, 5, 11}, {6586, 5438, 5439, 20, 11, 23.6}});
  expectInterpolatedLines(p282Melts(), ST, {{5438, 6585, 6586, 11, 10, 20},
                                            {5439, 6586, 6587, 23.6, 20, 30},
                                            {5440, 6586, 6587, 28.9, 20, 30}});
  expectArrheniusBetween(p282Melts(), RES, {{6585, 5437, 5438, 5.0 / 6}, {5438, 6585, 6586, 0.1},
                                           {5439, 6586, 6587, 0.36}, {5440, 6586, 6587, 0.89}});
  expectArrheniusBetween(p282Melts(), VIS, {{5439, 6586, 6587, 0.36}, {5440, 6586, 6587, 0.89}});
}

// Magnesium chloride, the denser melt, makes the sodium chloride melts
// denser and lowers their surface tension; lithium cryolite lightens the
// rubidium cryolite melts.
TEST(SaltMix2P282, TheMeltsRunWithTheirFirstSalt) {
  expectRunsAlong(p282Melts(), {5437, 5438, 5439, 5440}, RHO, 1080, 1);
  expectRunsAlong(p282Melts(), SODIUM, ST, 1100, -1);
  expectRunsAlong(p282Melts(), RUBIDIUM, RHO, 1200, -1);
  expectRunsAlongFromTheClassBefore(282, {5432, 5433, 5434, 5435, 5436}, RHO, 1200, -1);
}

// The correlations' own expansion, dL/L to eight decimals: quartics for the
// cryolite melts, whose coefficients are not their derivatives, cubics for
// the chloride melts.
TEST(SaltMix2P282, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p282Melts(), {5437, 6585, 5438, 6586, 5439, 5440, 6587}, RUBIDIUM);
  expectExpansionWithinItsBounds(p282Melts());
  for (int p : {RHO, ST}) expectDecimals(p282Melts(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p282Melts(), p, 8);
  expectDecimals(p282Melts(), VP, 9);
}
