// zDefine2SaltMixP297: the sodium chloride - sodium pyrophosphate melts
// from 50.2 mol % NaCl, closing the group the class before opens, and,
// each after a separator, the sodium chloride melts with niobium
// pentachloride, with neodymium chloride and (10 mol % NaCl) with lead
// chloride.  Its table of counts, the groups across the class's bounds,
// the atoms of each melt, notes, sources and versions, the conductance
// measured on 80.9 mol %, ranges, values worked from the quoted texts and
// the expansion of the correlations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p297Melts() {
  static const Mixtures m(297, 297, 71);
  return m;
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> PYROPHOSPHATE = {5537, 8284, 5538, 5539, 8285, 8286};
const std::vector<long> NIOBIUM = {8287, 8288, 8289};
const std::vector<long> NEODYMIUM = {5540, 5541, 5542, 5543, 5544, 5545};

}  // namespace

TEST(SaltMix2P297, AppendsItsRecordsInOrder) {
  expectClassCounts(297, {6, 6, 6, 6, 2, 2, -1, 2, 2, 2, -1, 4, 4, 4, 4, 4, 4, -1, 3});
  expectIds(p297Melts(), joined({PYROPHOSPHATE, {-1}, NIOBIUM, {-1}, NEODYMIUM, {-1, 8290}}));
  expectHoldsAll(p297Melts(), {"DP", "DP", "DP", "DP", "P", "P", "-", "P", "P", "P", "-", "D", "D", "D", "D", "D",
                               "D", "-", "PS"});
  expectSeparatorsBetweenGroups(p297Melts());
  expectNoSetsOf(p297Melts(), joined({PYROPHOSPHATE, NIOBIUM, NEODYMIUM, {8290}}), {VIS, TC, VP});
}

TEST(SaltMix2P297, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(297);
  const Mixtures own(297, 297);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

// Each atom amount is the two salts' atoms added (Na 4 per Na4P2O7, Cl 5
// per NbCl5); the neighbouring melt of 80 mol % keeps its own.
TEST(SaltMix2P297, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p297Melts(), {{5537, {{"Na", 249.4}, {"Cl", 50.2}, {"P", 99.6}, {"O", 348.6}}},
                                     {5539, {{"Na", 160}, {"Cl", 80}, {"P", 40}, {"O", 140}}},
                                     {8287, {{"Na", 78.3}, {"Cl", 186.8}, {"Nb", 21.7}}},
                                     {5540, {{"Na", 15}, {"Cl", 270}, {"Nd", 85}}},
                                     {8290, {{"Na", 10}, {"Cl", 190}, {"Pb", 90}}}});
}

// 50.2 mol % NaCl - Na4P2O7 has its own density but an estimated
// conductance, 60.3 mol % the reverse.
TEST(SaltMix2P297, NotesSourcesAndVersions) {
  expectNotedSets(p297Melts(), RHO, {8284});
  expectNotedSets(p297Melts(), RES, {5537});
  expectNotedSets(p297Melts(), ST, {8290});
  expectMeasuredOn(p297Melts(), {{5539, RES, 80.9, true}});
  expectExpansionFromDensity(p297Melts(), {5537, 8284, 5538, 5539, 5540, 5541, 5542, 5543, 5544, 5545});
  expectVersionsAndSources(p297Melts(), {{"878", 61}}, {{"1988", 61}});
  expectLiquidIdentifiers(p297Melts());
}

TEST(SaltMix2P297, EachSetKeepsItsOwnRange) {
  expectOneRange(p297Melts(), NIOBIUM, RES, 1073, 1123.16);
  expectOneRange(p297Melts(), NIOBIUM, SIGMA, 1073, 1123.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p297Melts(), {5537, 8284}, p, 1170, 1370);
    expectOneRange(p297Melts(), {5538, 5539}, p, 1070, 1370);
    expectOneRange(p297Melts(), {5540}, p, 1021, 1273.16);
    expectOneRange(p297Melts(), {5545}, p, 1131, 1284);
  }
  expectRanges(p297Melts(), {{5537, RES, 1174, 1295},
                             {8285, SIGMA, 1073, 1273.16},
                             {8286, RES, 1123, 1323.16},
                             {8290, RES, 830, 1070},
                             {8290, ST, 1102, 1464}});
}

// Niobium pentachloride makes a poorer conductor than lead chloride: 132
// S/m for 78.3 mol % NaCl at 1073 K against 178 for 10 NaCl - 90 PbCl2 at
// 830 K.
TEST(SaltMix2P297, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p297Melts(), {{5537, RHO, LIQUID, 1170, 2.07254, 1e-7},
                                   {5540, RHO, LIQUID, 1021, 3.259297, 1e-7},
                                   {8287, SIGMA, LIQUID, 1073, 131.822849, 1e-6},
                                   {5539, SIGMA, LIQUID, 1320, 326.041943, 1e-6},
                                   {8290, SIGMA, LIQUID, 830, 177.740255, 1e-6},
                                   {8290, ST, LIQUID, 1102, 0.0986264, 1e-6}});
}

// Sodium chloride lightens the pyrophosphate and the neodymium chloride
// melts and, with less niobium pentachloride, raises the conductance.
TEST(SaltMix2P297, TheMeltsRunWithSodiumChloride) {
  expectRunsAlong(p297Melts(), {5537, 5538, 5539}, RHO, 1200, -1);
  expectRunsAlong(p297Melts(), NEODYMIUM, RHO, 1150, -1);
  expectRunsAlong(p297Melts(), {8287, 8288}, SIGMA, 1100, 1);
  expectRunsAlong(p297Melts(), {5538, 5539, 8285, 8286}, SIGMA, 1200, 1);
}

// The correlations' own expansion: cubic dL/L for 50.2 and 60.3 mol %
// NaCl - Na4P2O7 and 87.5 mol % NaCl - NdCl3, quartics (whose
// coefficients are not their derivatives) for the others.
TEST(SaltMix2P297, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p297Melts(), {5537, 8284, 5545}, {5538, 5539, 5540, 5541, 5542, 5543, 5544});
  expectExpansionWithinItsBounds(p297Melts());
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p297Melts(), p, 8);
  expectDecimals(p297Melts(), RHO, 6, {{8284, 8}});
}
