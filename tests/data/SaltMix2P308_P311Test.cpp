// zDefine2SaltMixP311: the sodium nitrite - sodium nitrate melts from 80 to
// 92.5 mol % NaNO2, going on from zDefine2SaltMixP310; after separators,
// sodium nitrite with thallium nitrite, with thallium nitrate, and the
// first sodium nitrite - sodium molybdate melt.  Its table of counts, the
// separators and the groups running on across both ends, the atoms, notes,
// ranges kept as they stand, values worked from the quoted texts and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p311Melts() {
  static const Mixtures m(311, 311, 31);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> NITRATES = {5652, 8333, 5653, 8334};
const std::vector<long> THALLIUM_NITRITES = {8336, 8337, 8338, 8339, 8340, 8341};
const std::vector<long> THALLIUM_NITRATES = {8342, 8343, 8344, 8345, 8346, 8347, 8348, 8349};
const long MOLYBDATE = 5654;

}  // namespace

TEST(SaltMix2P311, AppendsItsRecordsInOrder) {
  expectClassCounts(311, {7, 7, 7, 3, -1, 2, 2, 2, 2, 2, 2, -1, 2, 2, 2, 2, 2, 2, 2, 2, -1, 6});
  expectIds(p311Melts(), joined({NITRATES, {-1}, THALLIUM_NITRITES, {-1}, THALLIUM_NITRATES, {-1, MOLYBDATE}}));
  expectHoldsAll(p311Melts(), {"DPS", "DPS", "DPS", "PS", "-", "P", "P", "P", "P", "P", "P", "-", "P", "P", "P", "P",
                               "P", "P", "P", "P", "-", "DP"});
  expectThePairAlone(p311Melts(), joined({THALLIUM_NITRITES, THALLIUM_NITRATES}));
  expectNoSetsOf(p311Melts(), {8334}, {RHO, DLL, MTE, CTE});
}

// The nitrite - nitrate melts go on from zDefine2SaltMixP310 and the
// molybdate melt into zDefine2SaltMixP312 without a separator; the
// separator before the thallium nitrates names molybdenum too.
TEST(SaltMix2P311, ItsSeparatorsAndGroups) {
  expectGroupRunsOnFrom(311, 5651);
  expectSeparatorsBetweenGroups(p311Melts());
  expectSeparatorNaming(p311Melts().record(4), {"NaNO2", "NaNO3", "TlNO2", " Na ", " N ", " O ", " Tl "});
  expectSeparatorNaming(p311Melts().record(11), {"NaNO2", "TlNO2", "TlNO3", " Mo ", " Tl "});
  expectSeparatorNaming(p311Melts().record(20), {"NaNO2", "TlNO3", "Na2MoO4", " Mo ", " Tl "});
  expectGroupRunsOnFrom(312, MOLYBDATE);
}

// Each atom amount is the two salts' atoms added (O 2 per TlNO2, 3 per
// TlNO3, 4 per Na2MoO4); 92.5 mol % keeps its fractional oxygen.
TEST(SaltMix2P311, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p311Melts(), {{5652, {{"Na", 100}, {"N", 100}, {"O", 220}}},
                                     {8334, {{"Na", 100}, {"N", 100}, {"O", 207.5}}},
                                     {8336, {{"Na", 10}, {"N", 100}, {"O", 200}, {"Tl", 90}}},
                                     {8341, {{"Na", 64}, {"N", 100}, {"O", 200}, {"Tl", 36}}},
                                     {8342, {{"Na", 10}, {"N", 100}, {"O", 290}, {"Tl", 90}}},
                                     {8348, {{"Na", 85}, {"N", 100}, {"O", 215}, {"Tl", 15}}},
                                     {MOLYBDATE, {{"Na", 190}, {"N", 10}, {"O", 380}, {"Mo", 90}}}});
}

TEST(SaltMix2P311, NotesSourcesAndVersions) {
  expectNotedSets(p311Melts(), RHO, {8333});
  expectNotedSets(p311Melts(), ST, {8333, 5653, 8334});
  expectNotedSets(p311Melts(), RES, {5652, 5653, MOLYBDATE});
  expectExpansionFromDensity(p311Melts(), {5652, 8333, 5653, MOLYBDATE});
  expectCorrelationsOwn(p311Melts(), 58);
}

// The nitrate melts' pairs and tensions start below their densities; the
// molybdate's pair ends above its density; 90 mol %'s tension ends at
// 698.5 K and every thallium nitrate pair at 573.16 K.
TEST(SaltMix2P311, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p311Melts(), {5652, 8333, 5653}, p, 580, 760);
    expectOneRange(p311Melts(), {MOLYBDATE}, p, 920, 1120);
  }
  expectOneRange(p311Melts(), {8336, 8337, 8338, 8339}, SIGMA, 473, 534);
  for (int p : {RES, SIGMA}) {
    expectOneRange(p311Melts(), {8343, 8344, 8345, 8346}, p, 453, 573.16);
    expectOneRange(p311Melts(), {8342, 8348}, p, 513, 573.16);
  }
  expectRanges(p311Melts(), {{5652, RES, 540, 720},
                             {5652, ST, 560, 740},
                             {8333, ST, 561, 720},
                             {5653, ST, 562, 698.5},
                             {8334, SIGMA, 560, 720},
                             {8334, ST, 562, 689},
                             {8341, RES, 533, 554},
                             {8349, SIGMA, 533, 573.16},
                             {MOLYBDATE, SIGMA, 950, 1124}});
}

// 92.5 mol % NaNO2 conducts 1.44 S/cm at 600 K; 10 mol % NaNO2 - TlNO2
// 0.64 S/cm at 500 K.
TEST(SaltMix2P311, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p311Melts(), {{8334, SIGMA, LIQUID, 600, 144.197521, 1e-6},
                                   {8336, SIGMA, LIQUID, 500, 64.4592944, 1e-6},
                                   {8349, SIGMA, LIQUID, 573.16, 149.6535, 1e-6},
                                   {MOLYBDATE, SIGMA, LIQUID, 1124, 170.217386, 1e-6},
                                   {MOLYBDATE, RHO, LIQUID, 920, 2.7884, 1e-7},
                                   {5653, ST, LIQUID, 698.5, 0.11460325, 1e-6},
                                   {5652, RHO, LIQUID, 700, 1.731368, 1e-7}});
}

// Sodium nitrite lightens the nitrate melt and raises its conductance, on
// from zDefine2SaltMixP310; it raises the thallium nitrate melts'
// conductance throughout and the thallium nitrite melts' from 18 mol %.
TEST(SaltMix2P311, TheMeltsRunWithSodiumNitrite) {
  expectRunsAlongFromTheClassBefore(311, {5651, 5652, 8333, 5653}, RHO, 650, -1);
  expectRunsAlongFromTheClassBefore(311, {5651, 5652, 8333, 5653, 8334}, SIGMA, 650, 1);
  expectRunsAlong(p311Melts(), {8337, 8338, 8339, 8340, 8341}, SIGMA, 534, 1);
  expectRunsAlong(p311Melts(), THALLIUM_NITRATES, SIGMA, 560, 1);
}

// A quartic dL/L beside the nitrate melts, a cubic beside the molybdate;
// the mean coefficient of the estimated 85 mol % density printed to six
// decimals.
TEST(SaltMix2P311, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p311Melts(), {MOLYBDATE}, {5652, 8333, 5653});
  expectExpansionOfItsDensity(p311Melts(), {5652, 8333, 5653, MOLYBDATE});
  for (int p : {DLL, CTE, RES}) expectDecimals(p311Melts(), p, 8);
  for (int p : {RHO, ST}) expectDecimals(p311Melts(), p, 6);
  expectDecimals(p311Melts(), MTE, 8, {{8333, 6}});
}
