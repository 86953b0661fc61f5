// Potassium to sodium sulfides and the sodium polysulfide melts
// (zDefineSaltsSulfidesP01): their records, the heat capacity and specific
// heat pairs, sodium sulfide's liquid specific heat, the melts' expansion,
// conductance and sulfur pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/SaltsSulfidesP00_Support.h"

namespace {

using namespace sulfides00;

const Sulfides& sulfides() {
  static const Sulfides s(1, 1, 40, 42);
  return s;
}

constexpr long K2S = 15791, K2S3_4 = 18398, LAS = 15792, LI2S3_9 = 8189, MNS2 = 15795, MO2S3 = 15796, NA2S = 3553,
               NA2S1_7 = 18245, NA2S4_4 = 5815;

}  // namespace

TEST(SaltsSulfidesP01, RecordsAndSets) {
  const Sulfides& r = sulfides();
  EXPECT_EQ(r.start() + 42, r.end());
  EXPECT_EQ(0, r.separators());
  EXPECT_EQ(K2S, r.record(0).getUniqueID());
  EXPECT_EQ(NA2S4_4, r.record(41).getUniqueID());
  // The polysulfide melts by rising sulfur amount, but Na2S3.6 appended
  // before Na2S3.5.
  for (int i = 15; i < 42; ++i) {
    const double before = atomsInOrder(formulaOf(str(r.record(i - 1).getFullName())))[1].second;
    const double now = atomsInOrder(formulaOf(str(r.record(i).getFullName())))[1].second;
    EXPECT_NEAR(i == 33 ? -0.1 : (i == 32 || i == 34 ? 0.2 : 0.1), now - before, 1e-9) << i;
  }
  int sets = 0;
  for (int i = 0; i < 42; ++i) sets += DataTest::countDataSets(r.record(i));
  EXPECT_EQ(139, sets);
  // Only K2S has a boiling point; only Li2S3.9 other names and a note.
  for (int i = 1; i < 42; ++i) EXPECT_EQ(0.0, r.record(i).getTbp()) << i;
  EXPECT_EQ(1185.0, r.byId(K2S).getTbp());
  for (int i = 0; i < 42; ++i) {
    const bool li = r.record(i).getUniqueID() == LI2S3_9;
    EXPECT_EQ(li, !str(r.record(i).getOtherNames()).empty()) << i;
    EXPECT_EQ(li, !str(r.record(i).getMaterialNote()).empty()) << i;
  }
  EXPECT_DOUBLE_EQ(637.15, r.byId(LI2S3_9).getTmp());
  EXPECT_DOUBLE_EQ(2243.15, r.byId(15792).getTmp());
  EXPECT_EQ(2, DataTest::countDataSets(r.byId(MNS2)));
  EXPECT_EQ(4, DataTest::countDataSets(r.byId(MO2S3)));
  // Na2S1.7 holds the sulfur pressure over it alone.
  EXPECT_EQ(1, DataTest::countDataSets(r.byId(NA2S1_7)));
  EXPECT_EQ(1073.0, low(r.at(NA2S1_7, VP, LIQUID)));
  EXPECT_EQ(1173.15, high(r.at(NA2S1_7, VP, LIQUID)));
}

TEST(SaltsSulfidesP01, EveryRecordIsItsFormula) {
  const Sulfides& r = sulfides();
  int pairs = 0;
  for (int i = 0; i < 42; ++i) {
    expectCompoundIdentity(r.record(i));
    expectTransitionTemperatures(r.record(i));
    expectCurvesPositive(r.record(i));
    // Sodium sulfide's liquid specific heat is its compilation's own.
    pairs += expectHeatCapacityPairs(r.record(i), r.record(i).getUniqueID() == NA2S ? LIQUID : -1);
  }
  EXPECT_GT(pairs, 15);
  EXPECT_EQ(0.0, r.byId(K2S3_4).getMolecularWeight());
  EXPECT_NEAR(78.04, r.byId(NA2S).getMolecularWeight(), 0.01);
}

// The compilation divided sodium sulfide's liquid heat capacity by sodium
// oxide's 61.98, and the set keeps its text: 0.3519 cal/g-K at 1300 K, where
// Na2S's own 78.04 would give 0.2794.
TEST(SaltsSulfidesP01, SodiumSulfideLiquidSpecificHeatIsItsCompilations) {
  const Sulfides& r = sulfides();
  for (double T : {1300.0, 1650.0, 2000.0}) {
    const double cp = valueAt(r.at(NA2S, HCAP, LIQUID), HCAP, T);
    EXPECT_NEAR(cp / 61.98, valueAt(r.at(NA2S, SPH, LIQUID), SPH, T), 1e-5) << T;
  }
  EXPECT_NEAR(0.3519, valueAt(r.at(NA2S, SPH, LIQUID), SPH, 1300), 0.0005);
  EXPECT_EQ(3, r.at(NA2S, SPH, SOLID).getNumOfEqu());
  EXPECT_EQ(1276.0, r.at(NA2S, SPH, SOLID).getTemperature(2));
}

TEST(SaltsSulfidesP01, MeltsExpansionConductanceAndSulfurPressure) {
  const Sulfides& r = sulfides();
  for (long uid : {LI2S3_9, 5812L, 5813L, 5814L, 3517L, NA2S4_4}) SaltMix2Test::expectExpansionFromDensity(r.byId(uid));
  int pairs = 0;
  for (int i = 0; i < 42; ++i) pairs += expectEveryResistivityPair(r.record(i));
  EXPECT_EQ(14, pairs);
  EXPECT_TRUE(r.at(LAS, RES, SOLID).isSinglePointData());
  EXPECT_EQ("", str(r.at(LAS, RES, SOLID).note));
  // The sulfur pressure rises with temperature over every melt.
  for (int i = 14; i < 42; ++i) {
    const BlockOfData& vp = r.at(r.record(i).getUniqueID(), VP, LIQUID);
    EXPECT_GT(valueAt(vp, VP, high(vp)), valueAt(vp, VP, low(vp))) << i;
    EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(r.at(NA2S1_7, VP, LIQUID).getNote()), str(vp.getNote())) << i;
    EXPECT_FALSE(str(vp.getNote()).empty());
  }
}
