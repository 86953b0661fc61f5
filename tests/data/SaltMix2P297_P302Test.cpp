// zDefine2SaltMixP302: the sodium chloride - thorium chloride melts from 76
// to 89 mol % NaCl, closing the group the class before opens, the sodium
// chloride - yttrium chloride melts and the first sodium chloride - zinc
// chloride melts, each of those after a separator.  Its table of counts,
// the groups across the class's bounds, the atoms of each melt, notes,
// sources and versions, the conductance measured on a neighbouring melt,
// the polynomials of ln y, ranges, values worked from the quoted texts and
// the expansion of the correlations.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p302Melts() {
  static const Mixtures m(302, 302, 73);
  return m;
}

const std::vector<long> THORIUM = {5575, 5576, 5577, 5578};
const std::vector<long> YTTRIUM = {5579, 5580, 5581, 5582, 5583, 5584};
const std::vector<long> ZINC = {5585, 5586, 5587};

}  // namespace

TEST(SaltMix2P302, AppendsItsRecordsInOrder) {
  expectClassCounts(302, {6, 6, 4, 4, -1, 4, 4, 4, 4, 4, 4, -1, 6, 6, 6});
  expectIds(p302Melts(), joined({THORIUM, {-1}, YTTRIUM, {-1}, ZINC}));
  expectHoldsAll(p302Melts(), {"DP", "DP", "D", "D", "-", "D", "D", "D", "D", "D", "D", "-", "DP", "DP", "DP"});
  expectSeparatorsBetweenGroups(p302Melts());
  expectNoSetsOf(p302Melts(), joined({THORIUM, YTTRIUM, ZINC}), {ST, VIS, TC, VP});
  expectNoSetsOf(p302Melts(), joined({{5577, 5578}, YTTRIUM}), {RES, SIGMA});
}

// The thorium chloride group runs on from the class before; the zinc
// chloride group runs on into the next class.
TEST(SaltMix2P302, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(302);
  const Mixtures own(302, 302);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

TEST(SaltMix2P302, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p302Melts(), {{5575, {{"Na", 76}, {"Cl", 172}, {"Th", 24}}},
                                     {5580, {{"Na", 30.2}, {"Cl", 239.6}, {"Y", 69.8}}},
                                     {5585, {{"Na", 2.61}, {"Cl", 197.39}, {"Zn", 97.39}}}});
}

// The conductance of 76 mol % NaCl - ThCl4 and of 4.6 and 6.21 mol % NaCl -
// ZnCl2 is estimated from the melts beside them; that of 2.61 mol % was
// measured on the 2.64 mol % melt.
TEST(SaltMix2P302, NotesSourcesAndVersions) {
  expectNotedSets(p302Melts(), RHO, {});
  expectNotedSets(p302Melts(), RES, {5575, 5586, 5587});
  expectMeasuredOn(p302Melts(), {{5585, RES, 2.64, true}});
  expectExpansionFromDensity(p302Melts(), {5575, 5576, 5577, 5578, 5579, 5580, 5581, 5582, 5583, 5584, 5585, 5586,
                                           5587});
  expectVersionsAndSources(p302Melts(), {{"878", 62}}, {{"1988", 62}});
  expectLiquidIdentifiers(p302Melts());
}

// The zinc chloride melts' conductance is a polynomial of T for ln y (a
// sextic at 2.61 mol % NaCl, quintics at 4.6 and 6.21 mol %); the
// thorium chloride melts' Arrhenius lines.
TEST(SaltMix2P302, ThePolynomialsOfLnY) {
  expectPairFits(p302Melts(), {{5585, {EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 6}},
                               {5586, {EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 5}},
                               {5587, {EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 5}}});
  expectTwoSegmentSets(p302Melts(), {});
}

TEST(SaltMix2P302, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p302Melts(), {5575}, p, 790, 1070);
    expectOneRange(p302Melts(), {5577}, p, 940, 1120);
    expectOneRange(p302Melts(), {5581}, p, 1080, 1278.16);
    expectOneRange(p302Melts(), {5584}, p, 1070, 1233.16);
    expectOneRange(p302Melts(), {5585}, p, 590, 780);
  }
  expectOneRange(p302Melts(), {5586, 5587}, SIGMA, 680, 860);
  expectRanges(p302Melts(), {{5575, RES, 933, 1034}, {5576, SIGMA, 973, 1073.16}, {5585, RES, 600, 860},
                             {5583, RHO, 1080, 1263.16}});
}

TEST(SaltMix2P302, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p302Melts(), {{5575, RHO, LIQUID, 790, 2.7452, 1e-7},
                                   {5579, RHO, LIQUID, 1272, 2.426692, 1e-7},
                                   {5576, SIGMA, LIQUID, 1073.16, 178.887545, 1e-7},
                                   {5585, RES, LIQUID, 700, 0.168630623, 1e-6},
                                   {5587, SIGMA, LIQUID, 800, 26.3301733, 1e-6}});
}

// Sodium chloride lightens the thorium, yttrium and zinc chloride melts
// and makes the zinc chloride melts conduct better.
TEST(SaltMix2P302, TheMeltsRunWithSodiumChloride) {
  expectRunsAlong(p302Melts(), THORIUM, RHO, 1050, -1);
  expectRunsAlong(p302Melts(), YTTRIUM, RHO, 1150, -1);
  expectRunsAlong(p302Melts(), ZINC, RHO, 700, -1);
  expectRunsAlong(p302Melts(), ZINC, SIGMA, 700, 1);
  expectRunsAlongFromTheClassBefore(302, {5574, 5575, 5576}, RHO, 1050, -1);
}

// The correlations' own expansion: cubic dL/L for the yttrium chloride
// melts and for 2.61 and 6.21 mol % NaCl - ZnCl2, quartics for the others,
// held to their densities' cube-root relation.
TEST(SaltMix2P302, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p302Melts(), joined({YTTRIUM, {5585, 5587}}), {5575, 5576, 5577, 5578, 5586});
  expectExpansionWithinComputedBounds(p302Melts(), joined({THORIUM, YTTRIUM, ZINC}), 3e-7, 2.5e-6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p302Melts(), p, 8);
  expectDecimals(p302Melts(), RHO, 6);
}
