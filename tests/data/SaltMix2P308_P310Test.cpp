// zDefine2SaltMixP310 as far as it has landed: after a separator, 50 mol %
// sodium iodide - rubidium iodide; after a second, the sodium nitrite -
// sodium nitrate melts from 10 mol % NaNO2 to the 50 mol % eutectic.  Its
// table of counts, the separators, the atoms, the eutectic's melting point,
// notes, ranges kept as they stand, values worked from the quoted texts and
// the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p310Melts() {
  static const Mixtures m(310, 310, 29);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> NITRITES = {5644, 5645, 8332, 5646, 5647, 5648};
const long EUTECTIC = 5648;

}  // namespace

TEST(SaltMix2P310, AppendsItsRecordsInOrder) {
  expectClassCounts(310, {-1, 6, -1, 7, 7, 7, 7, 7, 7});
  expectIds(p310Melts(), joined({{-1, 5643, -1}, NITRITES}));
  expectHoldsAll(p310Melts(), {"-", "DP", "-", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectNoSetsOf(p310Melts(), {5643}, {ST, VIS, TC, VP});
  expectNoSetsOf(p310Melts(), NITRITES, {VIS, TC, VP, HCAP, SPH});
}

// The 50 mol % iodide melt's name carries no formula markup; each
// separator names the salts on either side of it.
TEST(SaltMix2P310, ItsSeparatorsAndNames) {
  expectSeparatorNaming(p310Melts().record(0), {"NaI", "NdI3", "RbI", " Nd ", " Na ", " I ", " Rb "});
  expectSeparatorNaming(p310Melts().record(2), {"NaI", "RbI", "NaNO2", "NaNO3", " Rb ", " I ", " Na ", " N ", " O "});
  expectSeparatorsBetweenGroups(p310Melts());
  EXPECT_EQ("50 NaI - 50 RbI (mol %)", str(p310Melts().byId(5643).getFullName()));
  expectAtomsPer100Mol(p310Melts(), {{5643, {{"Na", 50}, {"I", 100}, {"Rb", 50}}},
                                     {5644, {{"Na", 100}, {"N", 100}, {"O", 290}}},
                                     {8332, {{"Na", 100}, {"N", 100}, {"O", 275}}},
                                     {5647, {{"Na", 100}, {"N", 100}, {"O", 260}}},
                                     {5648, {{"Na", 100}, {"N", 100}, {"O", 250}}}});
}

TEST(SaltMix2P310, NotesSourcesAndVersions) {
  for (long i = 0; i < p310Melts().count(); ++i) {
    const Material& m = p310Melts().record(i);
    if (m.getUniqueID() == EUTECTIC) continue;
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
  // 235 C, converted at load.
  EXPECT_NEAR(508.15, p310Melts().byId(EUTECTIC).getTmp(), 1e-9);
  EXPECT_EQ("eutectic composition", str(p310Melts().byId(EUTECTIC).getMaterialNote()));
  expectNotedSets(p310Melts(), RHO, {8332});
  expectNotedSets(p310Melts(), ST, {5644, 8332, 5646, 5648});
  expectNotedSets(p310Melts(), RES, {5644, 5646, 5647});
  expectExpansionFromDensity(p310Melts(), {5643, 5644, 5645, 8332, 5646, 5647, 5648});
  expectVersionsAndSources(p310Melts(), {{"878", 48}}, {{"1988", 48}});
  expectLiquidIdentifiers(p310Melts());
}

// The pairs end at 720 K, their densities at 760 K; the iodide's pair
// starts below its density; two tensions end at 703.16 K; the eutectic's
// density starts at 505 K, below its melting point.
TEST(SaltMix2P310, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p310Melts(), {5643}, p, 970, 1130);
    expectOneRange(p310Melts(), {5645, 8332}, p, 565, 760);
    expectOneRange(p310Melts(), {5647, 5648}, p, 505, 760);
  }
  expectRanges(p310Melts(), {{5643, RES, 930, 1120},
                             {5644, SIGMA, 585, 720},
                             {8332, RES, 560, 720},
                             {5647, RES, 536, 720},
                             {5648, SIGMA, 520, 720},
                             {5644, ST, 547, 684},
                             {8332, ST, 526, 707},
                             {5646, ST, 522, 703.16},
                             {5647, ST, 515, 695},
                             {5648, ST, 522, 703.16}});
  EXPECT_LT(low(p310Melts().at(EUTECTIC, RHO, LIQUID)), p310Melts().byId(EUTECTIC).getTmp());
}

// 10 mol % NaNO2 conducts 1.05 S/cm at 600 K and holds 0.118 N/m at
// NaNO3's melting point.
TEST(SaltMix2P310, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p310Melts(), {{5644, SIGMA, LIQUID, 600, 104.731726, 1e-6},
                                   {5643, SIGMA, LIQUID, 1000, 142.982808, 1e-6},
                                   {5643, RHO, LIQUID, 970, 2.760985, 1e-7},
                                   {5644, ST, LIQUID, 583, 0.11776255, 1e-6},
                                   {5646, ST, LIQUID, 703.16, 0.11163308, 1e-6},
                                   {5648, SIGMA, LIQUID, 600, 124.419040, 1e-6},
                                   {5648, RHO, LIQUID, 508.15, 1.88732006, 1e-7},
                                   {5648, ST, LIQUID, 650, 0.114275, 1e-6}});
}

// Sodium nitrite lightens the melt (one slope, falling intercepts) and
// raises its conductance.
TEST(SaltMix2P310, TheMeltsRunWithSodiumNitrite) {
  expectRunsAlong(p310Melts(), NITRITES, RHO, 650, -1);
  expectRunsAlong(p310Melts(), NITRITES, SIGMA, 650, 1);
}

// Quartic dL/L for every density; the mean coefficient of the estimated
// 25 mol % density printed to six decimals.
TEST(SaltMix2P310, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p310Melts(), {}, joined({{5643}, NITRITES}));
  expectExpansionOfItsDensity(p310Melts(), joined({{5643}, NITRITES}));
  for (int p : {DLL, CTE, RES}) expectDecimals(p310Melts(), p, 8);
  for (int p : {RHO, ST}) expectDecimals(p310Melts(), p, 6);
  expectDecimals(p310Melts(), MTE, 8, {{8332, 6}});
}
