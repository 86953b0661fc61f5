// zDefine2SaltMixP307: the sodium fluoride - cryolite melts from 36 to
// 77 mol % NaF, going on with the group the class before opens, then
// sodium fluoride with samarium, strontium and thorium fluoride, each
// after a separator.  Its table of counts, the groups across the class's
// bounds, the atoms of each melt, notes, sources and versions, the
// conductance measured on neighbouring melts, ranges, values worked from
// the quoted texts and the expansion of the correlations.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P297_Support.h"

using namespace p297;

namespace {

const Mixtures& p307Melts() {
  static const Mixtures m(307, 307, 67);
  return m;
}

// In the order the class appends them (not that of their IDs).
const std::vector<long> CRYOLITE = {5618, 5619, 8320, 5620, 5621};
const std::vector<long> SAMARIUM = {5622, 5623, 5624, 5625, 5626};

}  // namespace

TEST(SaltMix2P307, AppendsItsRecordsInOrder) {
  expectClassCounts(307, {7, 7, 6, 6, 6, -1, 6, 6, 6, 6, 6, -1, 2, -1, 6});
  expectIds(p307Melts(), joined({CRYOLITE, {-1}, SAMARIUM, {-1}, {8321}, {-1}, {5627}}));
  expectHoldsAll(p307Melts(), {"DPV", "DPV", "DP", "DP", "DP", "-", "DP", "DP", "DP", "DP", "DP", "-", "P", "-",
                               "DP"});
  expectSeparatorsBetweenGroups(p307Melts());
  expectNoSetsOf(p307Melts(), {8321}, {RHO, DLL, MTE, CTE, VIS});
  expectNoSetsOf(p307Melts(), joined({CRYOLITE, SAMARIUM, {8321, 5627}}), {ST, TC, VP});
  expectNoSetsOf(p307Melts(), joined({{8320, 5620, 5621}, SAMARIUM, {5627}}), {VIS});
}

TEST(SaltMix2P307, ItsGroupsRunAcrossTheClassesBounds) {
  expectGroupRunsOnFrom(307, 5617);
  const Mixtures own(307, 307);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

TEST(SaltMix2P307, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p307Melts(), {{5618, {{"Na", 228}, {"F", 420}, {"Al", 64}}},
                                     {5621, {{"Na", 146}, {"F", 215}, {"Al", 23}}},
                                     {5622, {{"Na", 50}, {"F", 200}, {"Sm", 50}}},
                                     {8321, {{"Na", 59.9}, {"F", 140.1}, {"Sr", 40.1}}},
                                     {5627, {{"Na", 50}, {"F", 250}, {"Th", 50}}}});
}

// The density of 50 mol % NaF - Na3AlF6 and the conductance of 47 and
// 56 mol % are estimated from the melts beside them; the conductance of
// 36 and 77 mol % was measured on the 35.7 and 76.9 mol % melts.
TEST(SaltMix2P307, NotesSourcesAndVersions) {
  expectNotedSets(p307Melts(), RHO, {8320});
  expectNotedSets(p307Melts(), RES, {5619, 5620});
  expectNotedSets(p307Melts(), VIS, {});
  expectMeasuredOn(p307Melts(), {{5618, RES, 35.7, true}, {5621, RES, 76.9, true}});
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p307Melts().at(8320, RES, LIQUID).getNote()));
  expectExpansionFromDensity(p307Melts(), {5618, 5619, 8320, 5620, 5621, 5622, 5623, 5624, 5625, 5626, 5627});
  expectVersionsAndSources(p307Melts(), {{"878", 70}}, {{"1988", 70}});
  expectLiquidIdentifiers(p307Melts());
  expectTwoSegmentSets(p307Melts(), {});
  expectPairFits(p307Melts(), {});
}

// The sets of one melt keep ranges of their own.
TEST(SaltMix2P307, EachSetKeepsItsOwnRange) {
  expectOneRange(p307Melts(), CRYOLITE, SIGMA, 1270, 1350);
  expectOneRange(p307Melts(), {5619, 8320, 5620}, RHO, 1260, 1340);
  expectRanges(p307Melts(), {{5618, RHO, 1280, 1340}, {5618, VIS, 1250, 1290}, {5619, VIS, 1240, 1300},
                             {5621, DLL, 1220, 1340}, {5623, RES, 1150, 1340}, {5626, SIGMA, 1180, 1340},
                             {8321, RES, 1180, 1360}, {5627, CTE, 1080, 1350}, {5627, RES, 1080, 1270}});
}

TEST(SaltMix2P307, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p307Melts(), {{5627, RHO, LIQUID, 1080, 5.092368, 1e-7},
                                   {5622, RHO, LIQUID, 1300, 4.21211, 1e-7},
                                   {5618, SIGMA, LIQUID, 1300, 319.548499, 1e-7},
                                   {5619, VIS, LIQUID, 1270, 0.0048709136, 1e-7},
                                   {8321, RES, LIQUID, 1200, 0.00216223861, 1e-7}});
}

// Sodium fluoride lightens the samarium fluoride melts and makes them and
// the cryolite melts conduct better.
TEST(SaltMix2P307, TheMeltsRunWithSodiumFluoride) {
  expectRunsAlong(p307Melts(), SAMARIUM, RHO, 1300, -1);
  expectRunsAlong(p307Melts(), SAMARIUM, SIGMA, 1300, 1);
  expectRunsAlong(p307Melts(), CRYOLITE, SIGMA, 1300, 1);
  expectRunsAlongFromTheClassBefore(307, {5617, 5618}, SIGMA, 1300, 1);
}

// The correlations' own expansion: cubic dL/L throughout; the estimated
// melt of 50 mol % NaF - Na3AlF6 prints its mean coefficient to six
// decimals.
TEST(SaltMix2P307, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p307Melts(), joined({CRYOLITE, SAMARIUM, {5627}}), {});
  expectExpansionWithinComputedBounds(p307Melts(), joined({CRYOLITE, SAMARIUM, {5627}}), 3e-7, 2.5e-6);
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p307Melts(), p, 8);
  expectDecimals(p307Melts(), MTE, 8, {{8320, 6}});
  expectDecimals(p307Melts(), RHO, 6);
}
