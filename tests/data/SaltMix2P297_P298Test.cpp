// zDefine2SaltMixP298: the sodium chloride - lead chloride melts from 20 to
// 80 mol % NaCl, continuing the group the class before opens, and, after a
// separator, the sodium chloride - praseodymium chloride melts from 13.8
// to 38.1 mol % NaCl.  Its table of counts, the groups across the class's
// bounds, the atoms of each melt, notes, sources and versions, the
// conductance measured on 24.9 and 37.6 mol %, ranges, values worked from
// the quoted texts and the expansion of the correlations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p298Melts() {
  static const Mixtures m(298, 298, 71);
  return m;
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> LEAD = {8291, 5546, 8292, 5547, 8293, 5548, 8294};
const std::vector<long> PRASEODYMIUM = {6619, 5549, 6620, 5550};

}  // namespace

TEST(SaltMix2P298, AppendsItsRecordsInOrder) {
  expectClassCounts(298, {3, 7, 7, 7, 7, 7, 3, -1, 7, 7, 7, 7});
  expectIds(p298Melts(), joined({LEAD, {-1}, PRASEODYMIUM}));
  expectHoldsAll(p298Melts(), {"PS", "DPS", "DPS", "DPS", "DPS", "DPS", "PS", "-", "DPS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p298Melts());
  expectNoSetsOf(p298Melts(), joined({LEAD, PRASEODYMIUM}), {VIS, TC, VP});
  expectNoSetsOf(p298Melts(), {8291, 8294}, {RHO, DLL, MTE, CTE});
}

TEST(SaltMix2P298, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(298);
  const Mixtures own(298, 298);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

TEST(SaltMix2P298, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p298Melts(), {{8291, {{"Na", 20}, {"Cl", 180}, {"Pb", 80}}},
                                     {8293, {{"Na", 66.7}, {"Cl", 133.3}, {"Pb", 33.3}}},
                                     {6619, {{"Na", 13.8}, {"Cl", 272.4}, {"Pr", 86.2}}},
                                     {5550, {{"Na", 38.1}, {"Cl", 223.8}, {"Pr", 61.9}}}});
}

// The conductance of 24.8 and 38.1 mol % NaCl - PrCl3 was measured on the
// 24.9 and 37.6 mol % melts; the record keeps its own composition.
TEST(SaltMix2P298, NotesSourcesAndVersions) {
  expectNotedSets(p298Melts(), RHO, {8292, 8293, 6619, 6620});
  expectNotedSets(p298Melts(), RES, {5546, 5548, 6619, 6620});
  expectNotedSets(p298Melts(), ST, {8291, 8292, 8293, 8294, 5549, 5550});
  expectMeasuredOn(p298Melts(), {{5549, RES, 24.9, true}, {5550, RES, 37.6, true}});
  expectExpansionFromDensity(p298Melts(), {5546, 8292, 5547, 8293, 5548, 6619, 5549, 6620, 5550});
  expectVersionsAndSources(p298Melts(), {{"878", 69}}, {{"1988", 69}});
  expectLiquidIdentifiers(p298Melts());
}

// The sets of one melt keep ranges of their own (8291: the pair 780-1070
// K, the surface tension 1034-1468.16 K).
TEST(SaltMix2P298, EachSetKeepsItsOwnRange) {
  expectOneRange(p298Melts(), {8291, 5546, 8292}, RES, 780, 1070);
  expectOneRange(p298Melts(), {8291, 5546, 8292}, SIGMA, 780, 1070);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p298Melts(), {5546}, p, 770, 970);
    expectOneRange(p298Melts(), {5549}, p, 1093, 1273.16);
    expectOneRange(p298Melts(), {6620, 5550}, p, 1098, 1273.16);
  }
  expectRanges(p298Melts(), {{8291, ST, 1034, 1468.16},
                             {5548, RES, 1020, 1077},
                             {8294, SIGMA, 1060, 1080},
                             {6619, RHO, 1120, 1250},
                             {6619, ST, 1148, 1183.16},
                             {6620, RES, 973, 1258.16},
                             {6620, ST, 1088, 1198.16}});
}

TEST(SaltMix2P298, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p298Melts(), {{5546, RHO, LIQUID, 770, 4.39396, 1e-7},
                                   {5550, RHO, LIQUID, 1098, 2.844616, 1e-7},
                                   {8291, SIGMA, LIQUID, 780, 154.086785, 1e-6},
                                   {5549, SIGMA, LIQUID, 993, 90.075486, 1e-6},
                                   {6619, ST, LIQUID, 1148, 0.09995776, 1e-6}});
}

// Sodium chloride lightens the lead and the praseodymium chloride melts
// and raises their conductance.
TEST(SaltMix2P298, TheMeltsRunWithSodiumChloride) {
  expectRunsAlong(p298Melts(), {5546, 8292, 5547}, RHO, 950, -1);
  expectRunsAlong(p298Melts(), {8293, 5548}, RHO, 1000, -1);
  expectRunsAlong(p298Melts(), PRASEODYMIUM, RHO, 1200, -1);
  expectRunsAlong(p298Melts(), {5547, 8293, 5548, 8294}, SIGMA, 1070, 1);
  expectRunsAlong(p298Melts(), PRASEODYMIUM, SIGMA, 1200, 1);
}

// The correlations' own expansion: quartic dL/L for 25 and 50 mol % NaCl -
// PbCl2, cubics for the others; the estimated melts of 28 and 66.7 mol %
// print their mean coefficient to six decimals.
TEST(SaltMix2P298, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p298Melts(), {8292, 8293, 5548, 6619, 5549, 6620, 5550}, {5546, 5547});
  expectExpansionWithinItsBounds(p298Melts());
  for (int p : {DLL, CTE, RES}) expectDecimals(p298Melts(), p, 8);
  expectDecimals(p298Melts(), MTE, 8, {{8292, 6}, {8293, 6}});
  expectDecimals(p298Melts(), RHO, 6);
}
