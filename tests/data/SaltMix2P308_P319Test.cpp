// zDefine2SaltMixP319: the sodium nitrate - thallium nitrite melts from 40
// to 55 mol % NaNO3, going on from zDefine2SaltMixP318; after a separator,
// the sodium nitrate - thallium nitrate melts from 10 to 80 mol % NaNO3,
// the pair of 23 mol % measured on 23.5 mol %.  Its table of counts, the
// separator and the group running on, the atoms, notes, ranges kept as
// they stand, values worked from the quoted texts and the expansion of
// each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p319Melts() {
  static const Mixtures m(319, 319, 41);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> THALLIUM_NITRITES = {8363, 8364, 8365};
const std::vector<long> THALLIUM_NITRATES = {5727, 5728, 5729, 5730, 8366, 5731, 5732, 5733, 5734, 5735};
const long MEASURED_ON_NEIGHBOUR = 5729;

}  // namespace

TEST(SaltMix2P319, AppendsItsRecordsInOrder) {
  expectClassCounts(319, {2, 2, 2, -1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p319Melts(), joined({THALLIUM_NITRITES, {-1}, THALLIUM_NITRATES}));
  std::vector<std::string> holds(14, "DP");
  holds[0] = holds[1] = holds[2] = "P";
  holds[3] = "-";
  expectHoldsAll(p319Melts(), holds);
  expectThePairAlone(p319Melts(), THALLIUM_NITRITES);
}

// The thallium nitrites go on from 30 mol % (zDefine2SaltMixP318); the
// separator names rubidium too, as the correlations' tables give it.
TEST(SaltMix2P319, ItsSeparatorAndAtoms) {
  expectGroupRunsOnFrom(319, 8362);
  expectSeparatorsBetweenGroups(p319Melts());
  expectSeparatorNaming(p319Melts().record(3), {"NaNO3", "TlNO2", "RbNO3", "TlNO3", " Rb ", " Tl "});
  expectAtomsPer100Mol(p319Melts(), {{8363, {{"Na", 40}, {"N", 100}, {"O", 240}, {"Tl", 60}}},
                                     {8365, {{"Na", 55}, {"N", 100}, {"O", 255}, {"Tl", 45}}},
                                     {5727, {{"Na", 10}, {"N", 100}, {"O", 300}, {"Tl", 90}}},
                                     {MEASURED_ON_NEIGHBOUR, {{"Na", 23}, {"N", 100}, {"O", 300}, {"Tl", 77}}}});
}

// 23 mol %'s pair is the data of 23.5 mol %, both sets carrying that
// melt's composition while the record keeps its own.
TEST(SaltMix2P319, NotesSourcesAndVersions) {
  expectNotedSets(p319Melts(), RHO, {8366});
  expectNotedSets(p319Melts(), RES, {5730});
  expectMeasuredOn(p319Melts(), {{MEASURED_ON_NEIGHBOUR, RES, 23.5, true}});
  EXPECT_EQ("data for 23.5 CC(NaNO3)CC - 76.5 CC(TlNO3)CC (mol %)",
            str(p319Melts().at(MEASURED_ON_NEIGHBOUR, SIGMA, LIQUID).getNote()));
  EXPECT_EQ("data for 23.5 CC(NaNO3)CC - 76.5 CC(TlNO3)CC (mol %), calculated as the reciprocal of the conductivity",
            str(p319Melts().at(MEASURED_ON_NEIGHBOUR, RES, LIQUID).getNote()));
  EXPECT_NE(std::string::npos, str(p319Melts().byId(MEASURED_ON_NEIGHBOUR).getComposition()).find("23 CC(NaNO3)CC, 77 CC(TlNO3)CC (mol %)"));
  expectExpansionFromDensity(p319Melts(), {THALLIUM_NITRATES.begin(), THALLIUM_NITRATES.end()});
  expectCorrelationsOwn(p319Melts(), 66);
}

// 32 mol %'s pair reaches beyond its density at both ends; several bounds
// keep their .16.
TEST(SaltMix2P319, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA}) expectOneRange(p319Melts(), THALLIUM_NITRITES, p, 453, 553.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p319Melts(), {5727}, p, 470, 620);
    expectOneRange(p319Melts(), {5728}, p, 443, 613.16);
    expectOneRange(p319Melts(), {8366}, p, 493, 610);
    expectOneRange(p319Melts(), {5731}, p, 493, 623.16);
    expectOneRange(p319Melts(), {5735}, p, 553, 633.16);
  }
  expectRanges(p319Melts(), {{5727, RES, 473, 614},
                             {MEASURED_ON_NEIGHBOUR, SIGMA, 473, 613.16},
                             {5730, RES, 481, 618.16},
                             {8366, SIGMA, 483, 619},
                             {5732, RES, 513, 633.16},
                             {5734, SIGMA, 543, 623.16}});
}

// 10 mol % NaNO3 - TlNO3 conducts 0.72 S/cm at 614 K.
TEST(SaltMix2P319, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p319Melts(), {{5727, SIGMA, LIQUID, 614, 71.7612975, 1e-6},
                                   {MEASURED_ON_NEIGHBOUR, SIGMA, LIQUID, 473, 33.0782017, 1e-6},
                                   {5735, RHO, LIQUID, 633.16, 2.54058674, 1e-7}});
}

// Sodium nitrate lightens the thallium nitrate melt and raises its
// conductance (23 mol %'s pair, of 23.5 mol %, aside); it lowers the
// thallium nitrite melt's conductance, on from zDefine2SaltMixP318, to 47
// mol %.
TEST(SaltMix2P319, TheMeltsRunWithSodiumNitrate) {
  expectRunsAlong(p319Melts(), THALLIUM_NITRATES, RHO, 600, -1);
  expectRunsAlong(p319Melts(), {5727, 5728, 5730, 8366, 5731, 5732, 5733, 5734, 5735}, SIGMA, 600, 1);
  expectRunsAlongFromTheClassBefore(319, {8360, 8361, 8362, 8363, 8364}, SIGMA, 500, -1);
}

// A cubic dL/L for every density but 20 mol %'s, a quartic.
TEST(SaltMix2P319, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p319Melts(), {5727, 5729, 5730, 8366, 5731, 5732, 5733, 5734, 5735}, {5728});
  expectExpansionOfItsDensity(p319Melts(), THALLIUM_NITRATES);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p319Melts(), p, 8);
  expectDecimals(p319Melts(), RHO, 6);
}
