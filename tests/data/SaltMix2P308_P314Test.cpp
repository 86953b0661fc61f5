// zDefine2SaltMixP314: the sodium nitrite - sodium tungstate melts of 97
// and 98 mol % NaNO2, going on from zDefine2SaltMixP313; after a
// separator, the sodium nitrate - sodium hydroxide melts with their two
// eutectics; after a second, the first sodium nitrate - sodium molybdate
// melts.  Its table of counts, the separators and the groups running on,
// the atoms, the eutectics' melting points, notes, ranges kept as they
// stand, values worked from the quoted texts and the expansion of each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p314Melts() {
  static const Mixtures m(314, 314, 17);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> HYDROXIDES = {5681, 5682, 5683, 5684, 5685, 5686, 5687, 5688, 5689, 5690};
const std::vector<long> MOLYBDATES = {5691, 5692};
const std::vector<long> DENSITIES = joined({{5679}, HYDROXIDES, MOLYBDATES});

}  // namespace

TEST(SaltMix2P314, AppendsItsRecordsInOrder) {
  expectClassCounts(314, {2, 6, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, -1, 6, 6});
  expectIds(p314Melts(), joined({{8335, 5679, -1}, HYDROXIDES, {-1}, MOLYBDATES}));
  expectHoldsAll(p314Melts(), {"P", "DP", "-", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "-", "DP", "DP"});
  expectThePairAlone(p314Melts(), {8335});
  expectNoSetsOf(p314Melts(), HYDROXIDES, {RES, SIGMA, ST, VIS, HCAP, SPH});
}

// The tungstates go on from 92 mol % NaNO2 (zDefine2SaltMixP313), the
// molybdates into zDefine2SaltMixP315; NaOH brings hydrogen, one atom per
// formula unit.
TEST(SaltMix2P314, ItsSeparatorsGroupsAndAtoms) {
  expectGroupRunsOnFrom(314, 5678);
  expectSeparatorsBetweenGroups(p314Melts());
  expectSeparatorNaming(p314Melts().record(2), {"NaNO2", "Na2WO4", "NaNO3", "NaOH", " W ", " H "});
  expectSeparatorNaming(p314Melts().record(13), {"NaNO3", "NaOH", "Na2MoO4", " H ", " Mo "});
  expectGroupRunsOnFrom(315, 5692);
  expectAtomsPer100Mol(p314Melts(), {{8335, {{"Na", 103}, {"N", 97}, {"O", 206}, {"W", 3}}},
                                     {5681, {{"Na", 100}, {"N", 10}, {"O", 120}, {"H", 90}}},
                                     {5689, {{"Na", 100}, {"N", 72}, {"O", 244}, {"H", 28}}},
                                     {5691, {{"Na", 190}, {"N", 10}, {"O", 390}, {"Mo", 90}}}});
}

// The eutectics of 18 and 72 mol % NaNO3 melt at 258 C and 246 C, below
// every range of theirs.
TEST(SaltMix2P314, NotesSourcesAndVersions) {
  expectCorrelationsOwn(p314Melts(), 60, {{5682, 258}, {5689, 246}});
  EXPECT_NEAR(531.15, p314Melts().byId(5682).getTmp(), 1e-9);
  EXPECT_NEAR(519.15, p314Melts().byId(5689).getTmp(), 1e-9);
  expectNotedSets(p314Melts(), RHO, {});
  expectNotedSets(p314Melts(), RES, {5679, 5691, 5692});
  expectExpansionFromDensity(p314Melts(), {DENSITIES.begin(), DENSITIES.end()});
}

// Every hydroxide set, derived ones too, ends at 753.16 K; the 10 mol %
// molybdate's pair ends above its density.
TEST(SaltMix2P314, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p314Melts(), {5681, 5690}, p, 573, 753.16);
    expectOneRange(p314Melts(), {5682, 5683, 5684, 5685, 5686, 5687, 5688, 5689}, p, 553, 753.16);
    expectOneRange(p314Melts(), {5679}, p, 620, 840);
    expectOneRange(p314Melts(), {5691}, p, 930, 1090);
    expectOneRange(p314Melts(), {5692}, p, 890, 1090);
  }
  expectRanges(p314Melts(), {{8335, RES, 620, 760},
                             {5679, SIGMA, 620, 760},
                             {5691, RES, 953, 1114},
                             {5692, SIGMA, 927, 1067}});
}

// 97 mol % NaNO2 conducts 1.92 S/cm at 700 K.
TEST(SaltMix2P314, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p314Melts(), {{8335, SIGMA, LIQUID, 700, 191.775075, 1e-6},
                                   {5679, SIGMA, LIQUID, 620, 160.162502, 1e-6},
                                   {5679, RHO, LIQUID, 620, 1.87824, 1e-7},
                                   {5682, RHO, LIQUID, 753.16, 1.67138876, 1e-7},
                                   {5691, SIGMA, LIQUID, 1114, 163.924953, 1e-6},
                                   {5692, RHO, LIQUID, 890, 2.76709, 1e-7}});
}

// Sodium nitrite raises the tungstate melt's conductance and lightens it,
// on from zDefine2SaltMixP313.  From 25 mol % on sodium nitrate makes the
// hydroxide melt heavier; the correlations' 10 and 18 mol % lines lie
// above that of 25 mol % (1.75 and 1.73 g/cm3 at 650 K against 1.70), their
// own.
TEST(SaltMix2P314, TheMeltsRunWithTheirFirstSalt) {
  expectRunsAlongFromTheClassBefore(314, {5678, 8335, 5679}, SIGMA, 750, 1);
  expectRunsAlongFromTheClassBefore(314, {5678, 5679}, RHO, 700, -1);
  expectRunsAlong(p314Melts(), {5683, 5684, 5685, 5686, 5687, 5688, 5689, 5690}, RHO, 650, 1);
  expectRunsAlong(p314Melts(), MOLYBDATES, RHO, 950, -1);
}

// Quartic dL/L for 98 mol % NaNO2 and the hydroxides but those of 25 and
// 34 mol %, cubics, as the molybdates'.
TEST(SaltMix2P314, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p314Melts(), {5683, 5684, 5691, 5692}, {5679, 5681, 5682, 5685, 5686, 5687, 5688, 5689, 5690});
  expectExpansionOfItsDensity(p314Melts(), DENSITIES);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p314Melts(), p, 8);
  expectDecimals(p314Melts(), RHO, 6);
}
