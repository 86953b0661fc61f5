// zDefine2SaltMixP312: the sodium nitrite - sodium molybdate melts from 20
// to 96.5 mol % NaNO2, going on from zDefine2SaltMixP311 without a
// separator.  Its table of counts, the group running on, the atoms, notes,
// ranges kept as they stand, values worked from the quoted texts and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p312Melts() {
  static const Mixtures m(312, 312, 23);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> MOLYBDATES = {5655, 5656, 5657, 5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5666};

}  // namespace

TEST(SaltMix2P312, AppendsItsRecordsInOrder) {
  expectClassCounts(312, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p312Melts(), MOLYBDATES);
  expectHoldsAll(p312Melts(), std::vector<std::string>(12, "DP"));
  expectNoSetsOf(p312Melts(), MOLYBDATES, {HCAP, SPH});
}

// The group goes on from 10 mol % NaNO2, the last melt of
// zDefine2SaltMixP311; each atom amount is the two salts' atoms added (Na
// 2 and O 4 per Na2MoO4), 96.5 mol %'s fractional.
TEST(SaltMix2P312, ItsGroupAndAtoms) {
  expectGroupRunsOnFrom(312, 5654);
  expectSeparatorsBetweenGroups(p312Melts());
  expectAtomsPer100Mol(p312Melts(), {{5655, {{"Na", 180}, {"N", 20}, {"O", 360}, {"Mo", 80}}},
                                     {5661, {{"Na", 125}, {"N", 75}, {"O", 250}, {"Mo", 25}}},
                                     {5665, {{"Na", 108}, {"N", 92}, {"O", 216}, {"Mo", 8}}},
                                     {5666, {{"Na", 103.5}, {"N", 96.5}, {"O", 207}, {"Mo", 3.5}}}});
}

TEST(SaltMix2P312, NotesSourcesAndVersions) {
  expectNotedSets(p312Melts(), RHO, {});
  expectNotedSets(p312Melts(), RES, {5655, 5657, 5659, 5660, 5661, 5663, 5664});
  expectExpansionFromDensity(p312Melts(), {MOLYBDATES.begin(), MOLYBDATES.end()});
  expectCorrelationsOwn(p312Melts(), 72);
}

// Every pair keeps its own range: 96.5 mol %'s starts below its density,
// 50 mol %'s above it, 88 mol %'s ends above it.
TEST(SaltMix2P312, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p312Melts(), {5655}, p, 920, 1120);
    expectOneRange(p312Melts(), {5656, 5657}, p, 880, 1120);
    expectOneRange(p312Melts(), {5658}, p, 820, 1120);
    expectOneRange(p312Melts(), {5660}, p, 780, 1040);
    expectOneRange(p312Melts(), {5664}, p, 680, 880);
    expectOneRange(p312Melts(), {5666}, p, 680, 840);
  }
  expectRanges(p312Melts(), {{5655, RES, 910, 1077},
                             {5658, SIGMA, 870, 990},
                             {5661, RES, 770, 924},
                             {5664, SIGMA, 670, 884},
                             {5665, RES, 630, 870},
                             {5666, SIGMA, 590, 750}});
}

// 20 mol % NaNO2 conducts 1.39 S/cm at 1000 K, 96.5 mol % 1.41 at 590 K.
TEST(SaltMix2P312, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p312Melts(), {{5655, SIGMA, LIQUID, 1000, 138.829283, 1e-6},
                                   {5666, SIGMA, LIQUID, 590, 141.388226, 1e-6},
                                   {5666, RHO, LIQUID, 680, 1.84496, 1e-7}});
}

// Sodium nitrite lightens the melt and raises its conductance, on from 10
// mol % in zDefine2SaltMixP311.
TEST(SaltMix2P312, TheMeltsRunWithSodiumNitrite) {
  expectRunsAlongFromTheClassBefore(312, joined({{5654}, MOLYBDATES}), RHO, 900, -1);
  expectRunsAlongFromTheClassBefore(312, joined({{5654}, MOLYBDATES}), SIGMA, 900, 1);
  expectRunsAlong(p312Melts(), MOLYBDATES, SIGMA, 750, 1);
}

// A cubic dL/L for every density, the coefficient its derivative.
TEST(SaltMix2P312, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p312Melts(), MOLYBDATES, {});
  expectExpansionOfItsDensity(p312Melts(), MOLYBDATES);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p312Melts(), p, 8);
  expectDecimals(p312Melts(), RHO, 6);
}
