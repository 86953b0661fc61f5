// zDefine2SaltMixP299: the sodium chloride - praseodymium chloride melts
// from 42.9 to 88.4 mol % NaCl, closing the group the class before opens,
// and, after a separator, 25 mol % NaCl - RbCl, which opens the sodium
// chloride - rubidium chloride group.  Its table of counts, the groups
// across the class's bounds, the atoms of each melt, notes, sources and
// versions, the conductance measured on 74.7 mol %, ranges, values worked
// from the quoted texts and the expansion of the correlations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p299Melts() {
  static const Mixtures m(299, 299, 71);
  return m;
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> PRASEODYMIUM = {6621, 8295, 6622, 5551, 8296, 6623, 5552, 8297, 5553};

}  // namespace

TEST(SaltMix2P299, AppendsItsRecordsInOrder) {
  expectClassCounts(299, {7, 7, 7, 7, 7, 7, 7, 7, 7, -1, 7});
  expectIds(p299Melts(), joined({PRASEODYMIUM, {-1, 5554}}));
  expectHoldsAll(p299Melts(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "-", "DPS"});
  expectSeparatorsBetweenGroups(p299Melts());
  expectNoSetsOf(p299Melts(), joined({PRASEODYMIUM, {5554}}), {VIS, TC, VP});
}

TEST(SaltMix2P299, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(299);
  const Mixtures own(299, 299);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

// 25 NaCl - 75 RbCl carries its name without the label markup.
TEST(SaltMix2P299, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p299Melts(), {{6621, {{"Na", 42.9}, {"Cl", 214.2}, {"Pr", 57.1}}},
                                     {5553, {{"Na", 88.4}, {"Cl", 123.2}, {"Pr", 11.6}}},
                                     {5554, {{"Na", 25}, {"Cl", 100}, {"Rb", 75}}}});
  EXPECT_EQ("25 NaCl - 75 RbCl (mol %)", str(p299Melts().record(10).getFullName()));
}

// The conductance of 74.2 mol % was measured on the 74.7 mol % melt; the
// record keeps its own composition.
TEST(SaltMix2P299, NotesSourcesAndVersions) {
  expectNotedSets(p299Melts(), RHO, {6621, 8295, 6622, 8296, 6623, 8297});
  expectNotedSets(p299Melts(), RES, {6621, 6622, 5551, 6623, 5553});
  expectNotedSets(p299Melts(), ST, {8295, 5551, 8296, 5552, 8297, 5553});
  expectMeasuredOn(p299Melts(), {{5552, RES, 74.7, true}});
  expectExpansionFromDensity(p299Melts(), {6621, 8295, 6622, 5551, 8296, 6623, 5552, 8297, 5553, 5554});
  expectVersionsAndSources(p299Melts(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p299Melts());
}

TEST(SaltMix2P299, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p299Melts(), {6621, 8295, 6622, 5551, 8296, 6623}, p, 1103, 1273.16);
    expectOneRange(p299Melts(), {5552}, p, 1083, 1273.16);
    expectOneRange(p299Melts(), {8297}, p, 1113, 1273.16);
    expectOneRange(p299Melts(), {5553}, p, 1113, 1278.16);
    expectOneRange(p299Melts(), {5554}, p, 1000, 1150);
  }
  expectRanges(p299Melts(), {{6621, RES, 907, 1262},
                             {6621, ST, 1151, 1213.16},
                             {5552, SIGMA, 910, 1255.41},
                             {5553, ST, 1098.9, 1214.3},
                             {5554, RES, 1050, 1160},
                             {5554, ST, 900, 1170}});
}

TEST(SaltMix2P299, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p299Melts(), {{6621, RHO, LIQUID, 1103, 2.76594231, 1e-7},
                                   {5554, RHO, LIQUID, 1000, 2.1079, 1e-7},
                                   {5554, SIGMA, LIQUID, 1050, 178.820934, 1e-6},
                                   {5553, SIGMA, LIQUID, 1262, 312.486518, 1e-6},
                                   {8297, ST, LIQUID, 1099, 0.107795931, 1e-6}});
}

// Sodium chloride lightens the praseodymium chloride melts and raises
// their conductance.
TEST(SaltMix2P299, TheMeltsRunWithSodiumChloride) {
  expectRunsAlong(p299Melts(), PRASEODYMIUM, RHO, 1200, -1);
  expectRunsAlong(p299Melts(), PRASEODYMIUM, SIGMA, 1200, 1);
}

// The correlations' own expansion: a quartic dL/L for 87.2 mol % NaCl -
// PrCl3, cubics for the others; the estimated melts of 50.7, 63 and
// 87.2 mol % print their mean coefficient to six decimals.
TEST(SaltMix2P299, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p299Melts(), {6621, 8295, 6622, 5551, 8296, 6623, 5552, 5553, 5554}, {8297});
  expectExpansionWithinItsBounds(p299Melts());
  for (int p : {DLL, CTE, RES}) expectDecimals(p299Melts(), p, 8);
  expectDecimals(p299Melts(), MTE, 8, {{8295, 6}, {8296, 6}, {8297, 6}});
  expectDecimals(p299Melts(), RHO, 6);
}
