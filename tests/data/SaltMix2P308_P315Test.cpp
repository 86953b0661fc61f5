// zDefine2SaltMixP315: the sodium nitrate - sodium molybdate melts from 30
// to 96.8 mol % NaNO3, going on from zDefine2SaltMixP314 without a
// separator.  Its table of counts, the group running on, the atoms, notes,
// ranges kept as they stand, values worked from the quoted texts and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p315Melts() {
  static const Mixtures m(315, 315, 13);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> MOLYBDATES = {5693, 5694, 5695, 5696, 5697, 5698, 5699, 5700, 5701, 8350, 5702, 8351};
const std::vector<long> DENSITIES = {5693, 5694, 5695, 5696, 5697, 5698, 5699, 5700, 5701, 8350, 5702};

}  // namespace

TEST(SaltMix2P315, AppendsItsRecordsInOrder) {
  expectClassCounts(315, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 2});
  expectIds(p315Melts(), MOLYBDATES);
  std::vector<std::string> holds(12, "DP");
  holds.back() = "P";
  expectHoldsAll(p315Melts(), holds);
  expectThePairAlone(p315Melts(), {8351});
}

// The group goes on from 20 mol % NaNO3 (zDefine2SaltMixP314); 96.8 mol %
// keeps its fractional atoms.
TEST(SaltMix2P315, ItsGroupAndAtoms) {
  expectGroupRunsOnFrom(315, 5692);
  expectSeparatorsBetweenGroups(p315Melts());
  expectAtomsPer100Mol(p315Melts(), {{5693, {{"Na", 170}, {"N", 30}, {"O", 370}, {"Mo", 70}}},
                                     {8350, {{"Na", 108}, {"N", 92}, {"O", 308}, {"Mo", 8}}},
                                     {8351, {{"Na", 103.2}, {"N", 96.8}, {"O", 303.2}, {"Mo", 3.2}}}});
}

TEST(SaltMix2P315, NotesSourcesAndVersions) {
  expectNotedSets(p315Melts(), RHO, {8350});
  expectNotedSets(p315Melts(), RES, {5694, 5696, 5697, 5698, 5700, 5701, 5702});
  expectExpansionFromDensity(p315Melts(), {DENSITIES.begin(), DENSITIES.end()});
  expectCorrelationsOwn(p315Melts(), 68);
}

// The estimated 92 mol %'s pair starts below its density and ends above it.
TEST(SaltMix2P315, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p315Melts(), {5693, 5694}, p, 850, 1090);
    expectOneRange(p315Melts(), {5697}, p, 770, 1050);
    expectOneRange(p315Melts(), {8350}, p, 670, 850);
    expectOneRange(p315Melts(), {5702}, p, 630, 850);
  }
  expectRanges(p315Melts(), {{5693, RES, 900, 1020},
                             {5696, SIGMA, 807, 994},
                             {5701, RES, 647, 874},
                             {8350, SIGMA, 620, 860},
                             {8351, RES, 620, 780}});
}

// 30 mol % NaNO3 conducts 1.12 S/cm at 900 K, 96.8 mol % 1.65 at 780 K.
TEST(SaltMix2P315, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p315Melts(), {{5693, SIGMA, LIQUID, 900, 111.649198, 1e-6},
                                   {8351, SIGMA, LIQUID, 780, 164.695433, 1e-6},
                                   {8350, RHO, LIQUID, 670, 2.02291631, 1e-7},
                                   {5694, RHO, LIQUID, 1090, 2.701294, 1e-7}});
}

// Sodium nitrate raises the melt's conductance, on from
// zDefine2SaltMixP314, and lightens it, but the correlations' 40 mol %
// line, whose slope is two thirds of its neighbours', lies above that of
// 30 mol % at 850 K (2.78 g/cm3 against 2.70): their own.
TEST(SaltMix2P315, TheMeltsRunWithSodiumNitrate) {
  expectRunsAlongFromTheClassBefore(315, joined({{5691, 5692}, MOLYBDATES}), SIGMA, 900, 1);
  expectRunsAlong(p315Melts(), MOLYBDATES, SIGMA, 780, 1);
  expectRunsAlong(p315Melts(), {5693, 5695, 5696, 5697, 5698, 5699, 5700, 5701, 8350, 5702}, RHO, 850, -1);
}

// A cubic dL/L but for 70, 90, 92 and 96 mol %, quartics; the mean
// coefficient of the estimated 92 mol % density printed to six decimals.
TEST(SaltMix2P315, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p315Melts(), {5693, 5694, 5695, 5696, 5698, 5699, 5700}, {5697, 5701, 8350, 5702});
  expectExpansionOfItsDensity(p315Melts(), DENSITIES);
  for (int p : {DLL, CTE, RES}) expectDecimals(p315Melts(), p, 8);
  expectDecimals(p315Melts(), RHO, 6);
  expectDecimals(p315Melts(), MTE, 8, {{8350, 6}});
}
