// zDefine2SaltMixP317: the sodium nitrate - sodium tungstate melts from 90
// to 98 mol % NaNO3, going on from zDefine2SaltMixP316; after a separator,
// sodium nitrate with lead chloride; after a second, with lead nitrate.
// Its table of counts, the separators and the group running on, the atoms
// (five elements with lead chloride), notes, ranges kept as they stand,
// values worked from the quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p317Melts() {
  static const Mixtures m(317, 317, 7);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> TUNGSTATES = {5713, 8355, 5714, 8356, 5715};
const std::vector<long> CHLORIDES = {8357, 8358, 8359};
const std::vector<long> LEAD_NITRATES = {5716, 5717, 5718, 5719, 5720, 5721};
const std::vector<long> DENSITIES = joined({TUNGSTATES, LEAD_NITRATES});

}  // namespace

TEST(SaltMix2P317, AppendsItsRecordsInOrder) {
  expectClassCounts(317, {6, 6, 6, 6, 6, -1, 2, 2, 2, -1, 4, 4, 4, 4, 4, 4});
  expectIds(p317Melts(), joined({TUNGSTATES, {-1}, CHLORIDES, {-1}, LEAD_NITRATES}));
  expectHoldsAll(p317Melts(), {"DP", "DP", "DP", "DP", "DP", "-", "P", "P", "P", "-", "D", "D", "D", "D", "D", "D"});
  expectThePairAlone(p317Melts(), CHLORIDES);
  expectNoSetsOf(p317Melts(), LEAD_NITRATES, {RES, SIGMA, ST, VIS, HCAP, SPH});
}

// The tungstates go on from 85 mol % (zDefine2SaltMixP316); lead chloride
// brings two chlorine atoms, lead nitrate two nitrogen and six oxygen.
TEST(SaltMix2P317, ItsSeparatorsGroupsAndAtoms) {
  expectGroupRunsOnFrom(317, 5712);
  expectSeparatorsBetweenGroups(p317Melts());
  expectSeparatorNaming(p317Melts().record(5), {"NaNO3", "Na2WO4", "PbCl2", " W ", " Pb ", " Cl "});
  expectSeparatorNaming(p317Melts().record(9), {"NaNO3", "PbCl2", "Pb(NO3)2", " Pb ", " Cl "});
  expectAtomsPer100Mol(p317Melts(), {{5713, {{"Na", 110}, {"N", 90}, {"O", 310}, {"W", 10}}},
                                     {8357, {{"Na", 91.992}, {"N", 91.992}, {"O", 275.976}, {"Pb", 8.008}, {"Cl", 16.016}}},
                                     {8359, {{"Na", 96.914}, {"N", 96.914}, {"O", 290.742}, {"Pb", 3.086}, {"Cl", 6.172}}},
                                     {5716, {{"Na", 75}, {"N", 125}, {"O", 375}, {"Pb", 25}}},
                                     {5718, {{"Na", 84.2}, {"N", 115.8}, {"O", 347.4}, {"Pb", 15.8}}}});
}

TEST(SaltMix2P317, NotesSourcesAndVersions) {
  expectNotedSets(p317Melts(), RHO, {8355, 8356});
  expectNotedSets(p317Melts(), RES, {5713, 5714, 5715});
  expectExpansionFromDensity(p317Melts(), {DENSITIES.begin(), DENSITIES.end()});
  expectCorrelationsOwn(p317Melts(), 60);
}

// The lead chloride melts' pairs span 10 and 20 K.
TEST(SaltMix2P317, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p317Melts(), {5713}, p, 750, 930);
    expectOneRange(p317Melts(), {8356}, p, 710, 850);
    expectOneRange(p317Melts(), {5715}, p, 630, 850);
    expectOneRange(p317Melts(), {5716}, p, 600, 640);
    expectOneRange(p317Melts(), {5721}, p, 580, 690);
  }
  for (int p : {RES, SIGMA}) {
    expectOneRange(p317Melts(), {8357, 8358}, p, 620, 630);
    expectOneRange(p317Melts(), {8359}, p, 620, 640);
  }
  expectRanges(p317Melts(), {{5713, RES, 790, 886},
                             {5714, SIGMA, 690, 840},
                             {8356, RES, 630, 820},
                             {5715, SIGMA, 630, 824}});
}

// 90 mol % NaNO3 - Na2WO4 has 0.00648077 ohm-m at 800 K (1.54 S/cm).
TEST(SaltMix2P317, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p317Melts(), {{5713, RES, LIQUID, 800, 0.00648077394, 1e-6},
                                   {5713, SIGMA, LIQUID, 800, 154.302558, 1e-6},
                                   {8357, SIGMA, LIQUID, 625, 108.346189, 1e-6},
                                   {5718, RHO, LIQUID, 570, 2.4848752, 1e-7}});
}

// Sodium nitrate lightens the tungstate melt, on from
// zDefine2SaltMixP316, and the lead nitrate melt; it raises the lead
// chloride melt's conductance.
TEST(SaltMix2P317, TheMeltsRunWithSodiumNitrate) {
  expectRunsAlongFromTheClassBefore(317, joined({{5712}, TUNGSTATES}), RHO, 850, -1);
  expectRunsAlong(p317Melts(), TUNGSTATES, RHO, 800, -1);
  expectRunsAlong(p317Melts(), LEAD_NITRATES, RHO, 620, -1);
  expectRunsAlong(p317Melts(), CHLORIDES, SIGMA, 625, 1);
}

// A cubic dL/L for every density but 98 mol % Na2WO4's, a quartic; the
// mean coefficient of the two estimated densities printed to six
// decimals.
TEST(SaltMix2P317, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p317Melts(), {5713, 8355, 5714, 8356, 5716, 5717, 5718, 5719, 5720, 5721}, {5715});
  expectExpansionOfItsDensity(p317Melts(), DENSITIES);
  for (int p : {DLL, CTE, RES}) expectDecimals(p317Melts(), p, 8);
  expectDecimals(p317Melts(), RHO, 6);
  expectDecimals(p317Melts(), MTE, 8, {{8355, 6}, {8356, 6}});
}
