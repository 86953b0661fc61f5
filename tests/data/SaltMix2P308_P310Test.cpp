// zDefine2SaltMixP310: after a separator, 50 mol % sodium iodide -
// rubidium iodide; after a second, the sodium nitrite - sodium nitrate
// melts from 10 to 70 mol % NaNO2 with the eutectics of 50 and 60 mol %.
// Its table of counts, the separators, the atoms, the eutectics' melting
// points, notes, the later revision's 55 mol % melt with its heat
// capacity, ranges kept as they stand, values worked from the quoted texts
// and the expansion of each density.
#include <gtest/gtest.h>

#include <set>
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
const std::vector<long> NITRITES = {5644, 5645, 8332, 5646, 5647, 5648, 18380, 5649, 5650, 5651};
const long EUTECTIC = 5648, SECOND_EUTECTIC = 5649, REVISED = 18380;

}  // namespace

TEST(SaltMix2P310, AppendsItsRecordsInOrder) {
  expectClassCounts(310, {-1, 6, -1, 7, 7, 7, 7, 7, 7, 9, 7, 7, 7});
  expectIds(p310Melts(), joined({{-1, 5643, -1}, NITRITES}));
  expectHoldsAll(p310Melts(), {"-", "DP", "-", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  expectNoSetsOf(p310Melts(), {5643}, {ST, VIS, TC, VP, HCAP, SPH});
  expectNoSetsOf(p310Melts(), {5644, 5645, 8332, 5646, 5647, 5648, 5649, 5650, 5651}, {VIS, TC, VP, HCAP, SPH});
  expectNoSetsOf(p310Melts(), {REVISED}, {VIS, TC, VP});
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
                                     {5648, {{"Na", 100}, {"N", 100}, {"O", 250}}},
                                     {18380, {{"Na", 100}, {"N", 100}, {"O", 245}}},
                                     {5650, {{"Na", 100}, {"N", 100}, {"O", 232.5}}},
                                     {5651, {{"Na", 100}, {"N", 100}, {"O", 230}}}});
}

TEST(SaltMix2P310, NotesSourcesAndVersions) {
  for (long i = 0; i < p310Melts().count(); ++i) {
    const Material& m = p310Melts().record(i);
    if (m.getUniqueID() == EUTECTIC || m.getUniqueID() == SECOND_EUTECTIC) continue;
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
  // 235 C and 233 C, converted at load.
  EXPECT_NEAR(508.15, p310Melts().byId(EUTECTIC).getTmp(), 1e-9);
  EXPECT_NEAR(506.15, p310Melts().byId(SECOND_EUTECTIC).getTmp(), 1e-9);
  for (long uid : {EUTECTIC, SECOND_EUTECTIC})
    EXPECT_EQ("eutectic composition", str(p310Melts().byId(uid).getMaterialNote())) << uid;
  expectNotedSets(p310Melts(), RHO, {8332, REVISED});
  expectNotedSets(p310Melts(), ST, {5644, 8332, 5646, 5648, REVISED, 5651});
  expectNotedSets(p310Melts(), RES, {5644, 5646, 5647, REVISED, 5649, 5650});
  expectExpansionFromDensity(p310Melts(), {5643, 5644, 5645, 8332, 5646, 5647, 5648, 5649, 5650, 5651});
  expectVersionsAndSources(p310Melts(), {{"878", 69}, {"990", 9}}, {{"1988", 76}, {"1981", 2}});
  expectLiquidIdentifiers(p310Melts());
}

// The pairs end at 720 K, their densities at 760 K; the iodide's pair
// starts below its density; three tensions end at 703.16 K; the first
// eutectic's density starts at 505 K, below its melting point, the
// second's at 520 K, above its own.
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
                             {5648, ST, 522, 703.16},
                             {REVISED, ST, 530, 703.16},
                             {5649, ST, 530, 710},
                             {5650, ST, 545, 710},
                             {5651, ST, 567, 742}});
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p310Melts(), {REVISED, 5649}, p, 520, 760);
    expectOneRange(p310Melts(), {5650, 5651}, p, 565, 760);
  }
  expectOneRange(p310Melts(), {REVISED, 5649, 5650, 5651}, RES, 520, 720);
  expectOneRange(p310Melts(), {REVISED, 5649, 5650, 5651}, SIGMA, 520, 720);
  EXPECT_LT(low(p310Melts().at(EUTECTIC, RHO, LIQUID)), p310Melts().byId(EUTECTIC).getTmp());
  EXPECT_GT(low(p310Melts().at(SECOND_EUTECTIC, RHO, LIQUID)), p310Melts().byId(SECOND_EUTECTIC).getTmp());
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
                                   {5648, ST, LIQUID, 650, 0.114275, 1e-6},
                                   {REVISED, SIGMA, LIQUID, 600, 126.527838, 1e-6},
                                   {REVISED, ST, LIQUID, 703.16, 0.11245729, 1e-6},
                                   {5649, SIGMA, LIQUID, 520, 91.7888497, 1e-6},
                                   {5649, RHO, LIQUID, 506.15, 1.87657158, 1e-7},
                                   {5651, ST, LIQUID, 742, 0.1109512, 1e-6}});
}

// Sodium nitrite lightens the melt (one slope, falling intercepts) and
// raises its conductance.
TEST(SaltMix2P310, TheMeltsRunWithSodiumNitrite) {
  expectRunsAlong(p310Melts(), NITRITES, RHO, 650, -1);
  expectRunsAlong(p310Melts(), NITRITES, SIGMA, 650, 1);
}

// Quartic dL/L for every density but the later revision's 55 mol %, a
// cubic; the mean coefficient of the estimated 25 mol % density printed to
// six decimals, every text of 55 mol % to nine.
TEST(SaltMix2P310, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p310Melts(), {REVISED}, {5643, 5644, 5645, 8332, 5646, 5647, 5648, 5649, 5650, 5651});
  expectExpansionOfItsDensity(p310Melts(), joined({{5643}, NITRITES}));
  for (int p : {DLL, CTE, RES}) expectDecimals(p310Melts(), p, 8, {{REVISED, 9}});
  for (int p : {RHO, ST}) expectDecimals(p310Melts(), p, 6, {{REVISED, 9}});
  expectDecimals(p310Melts(), MTE, 8, {{8332, 6}, {REVISED, 9}});
  for (int p : {HCAP, SPH}) expectDecimals(p310Melts(), p, 9);
}

// The later revision's 55 mol % melt: every set of version 990, its
// expansion noted as calculated from the estimated density, the 1981 compilation's heat capacity
// and specific heat by drop calorimetry (per gram of 76.211 g/mol, the
// compilation's own, 2.1e-4 above the salts' 76.195), the estimated pair
// and the estimated tension.
TEST(SaltMix2P310, TheRevisedMeltOf55MolPercent) {
  const Material& m = p310Melts().byId(REVISED);
  std::set<int> held;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    held.insert(p);
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ((std::set<int>{RHO, DLL, CTE, MTE, HCAP, SPH, RES, SIGMA, ST}), held);
  const std::string joinedNote = std::string(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text()) + ", " +
                                 ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();
  for (int p : {DLL, CTE, MTE}) EXPECT_EQ(joinedNote, str(p310Melts().at(REVISED, p, LIQUID).getNote())) << p;
  for (int p : {HCAP, SPH}) {
    const BlockOfData& d = p310Melts().at(REVISED, p, LIQUID);
    EXPECT_EQ("drop calorimetry, +/- 10% uncertainty", str(d.getNote())) << p;
    EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(d.getReference())) << p;
    EXPECT_EQ(508, low(d));
    EXPECT_EQ(766, high(d));
  }
  for (double T : {508.0, 640.0, 766.0})
    EXPECT_NEAR(76.211, valueAt(p310Melts().at(REVISED, HCAP, LIQUID), HCAP, T) /
                            valueAt(p310Melts().at(REVISED, SPH, LIQUID), SPH, T), 1e-3) << T << " K";
  EXPECT_NEAR(76.195, m.getMolecularWeight(), 6e-3);
}
