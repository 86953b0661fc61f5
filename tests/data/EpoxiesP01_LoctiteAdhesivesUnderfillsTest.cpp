// LOCTITE acrylic and cyanoacrylic adhesives, underfills and UV-cure
// encapsulants (zDefineEpoxiesP01): the records in order with their
// identities, the resistivity pairs, the expansion sets of one coefficient
// and the Tg-split ones, the uncured and cured densities and the moduli
// converted from ksi.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(1, 29, 13); }

TEST(EpoxiesP01_LoctiteAdhesivesUnderfills, AppendsThirteenMaterialsInOrder) {
  expectRecordOrder(run(), {11378, 11376, 11051, 10956, 10428, 11128, 11129, 11380, 10405, 10408, 11137, 11138, 11132});
  expectCurvesAndSingles(run(), 51, 36);
  for (int i = 0; i < 13; ++i) EXPECT_EQ("C", str(run().record(i).getElementFamily())) << i;
}

TEST(EpoxiesP01_LoctiteAdhesivesUnderfills, Identities) {
  const Identity rows[] = {
      {11378, 0, 333.15, ACRYLIC_TYPE, 14}, {11376, 0, 323.15, ACRYLIC_TYPE, 14}, {11051, 0, 0, EP_TYPE, 9},
      {10956, 0, 373.15, ACRYLIC_TYPE, 4},  {10428, 0, 299.15, EP_TYPE, 5},       {11128, 0, 318.15, EP_TYPE, 10},
      {11129, 0, 318.15, EP_TYPE, 2},       {11380, 0, 355.15, EP_TYPE, 4},       {10405, 43, 413.15, EP_TYPE, 5},
      {10408, 40, 383.15, EP_TYPE, 5},      {11137, 0, 308.15, EP_TYPE, 4},       {11138, 0, 387.15, EP_TYPE, 5},
      {11132, 0, 326.15, ACRYLIC_TYPE, 6},
  };
  expectIdentities(run(), rows);
  EXPECT_EQ(0u, str(run().byId(10428).getOtherNames()).find("LOCTITE UF 3037 "));
  EXPECT_EQ(str(run().byId(11128).getMaterialNote()), str(run().byId(11129).getMaterialNote()));
}

TEST(EpoxiesP01_LoctiteAdhesivesUnderfills, ResistivityIsStoredAsResistivityAndConductivity) {
  expectResistivityPairs(run(), {11378, 11376, 11051, 11128});
  EXPECT_DOUBLE_EQ(5.2e9, valueOf(run(), 11378, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ("calculated as the reciprocal of the resistivity",
            str(run().at(11128, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()).substr(0, 47));
}

TEST(EpoxiesP01_LoctiteAdhesivesUnderfills, ExpansionOfOneCoefficient) {
  for (long uid : {11378L, 11376L, 11051L, 10405L, 10408L, 11137L, 11138L, 11132L}) expectLimitedExpansion(run(), uid);
}

// The Tg-split sheets: dL/L breaks at Tg less 0.15 K, is continuous there
// and zero at 293 K; the mean coefficient is dL/L / (T - 293) below Tg and
// rises above it; 3128 NH holds the very sets of 3128.
TEST(EpoxiesP01_LoctiteAdhesivesUnderfills, TgSplitExpansion) {
  for (long uid : {10956L, 10428L, 11128L, 11380L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = run().at(uid, P::DL_L, 0);
    const BlockOfData& mte = run().at(uid, P::MTE, 0);
    ASSERT_EQ(2, dll.getNumOfEqu());
    const double tg = dll.getTemperature(1);
    EXPECT_DOUBLE_EQ(run().byId(uid).getTg() - 0.15, tg);
    EXPECT_EQ(tg, mte.getTemperature(1));
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
    EXPECT_NEAR(valueAt(dll, P::DL_L, tg - 1e-6), valueAt(dll, P::DL_L, tg + 1e-6), 1e-6);
    EXPECT_NEAR(valueAt(dll, P::DL_L, 280) / -13, valueAt(mte, P::MTE, 280), 1e-9);
    EXPECT_GT(valueAt(mte, P::MTE, mte.getTemperature(mte.getNumOfEqu())), valueAt(mte, P::MTE, 280));
  }
  EXPECT_TRUE(sameCurve(run().at(11128, P::DL_L, 0), run().at(11129, P::DL_L, 0)));
  EXPECT_TRUE(sameCurve(run().at(11128, P::MTE, 0), run().at(11129, P::MTE, 0)));
}

TEST(EpoxiesP01_LoctiteAdhesivesUnderfills, UncuredAndCuredDensities) {
  for (long uid : {11378L, 11376L, 11051L, 10956L, 10428L, 11380L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& liquid = run().at(uid, P::DENSITY, 1);
    const BlockOfData& cured = run().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(liquid.isSinglePointData());
    EXPECT_FALSE(cured.isSinglePointData());
    EXPECT_GT(valueAt(cured, P::DENSITY, 293) * 1.01, valueAt(liquid, P::DENSITY, 293.15));
  }
  for (long uid : {10405L, 10408L, 11137L, 11138L, 11132L, 11128L, 11129L})
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1)) << uid;
}

// The adhesive handbook's moduli of 3337, 3340 and 3345 are 6, 210 and 37
// ksi; LOCTITE 3037's modulus is its storage modulus.
TEST(EpoxiesP01_LoctiteAdhesivesUnderfills, ModuliAndLabels) {
  EXPECT_DOUBLE_EQ(6 * 0.006895, valueOf(run(), 11137, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(210 * 0.006895, valueOf(run(), 11138, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(37 * 0.006895, valueOf(run(), 11132, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(10428, P::ELASTIC_MODULUS, 0));
  for (long uid : {11378L, 11376L})
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0)) << uid;
  // Dielectric lines: 100 Hz to 1 MHz for 383 and 384, 10 kHz to 10 MHz
  // for 3128, all at 23 C.
  const struct {
    long uid;
    double lo, hi;
  } ranges[] = {{11378, 100, 1e6}, {11376, 100, 1e6}, {11128, 1e4, 1e7}};
  for (const auto& c : ranges) {
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(c.uid, p, 0, 0);
      EXPECT_EQ(c.lo, d.getTemperature(0)) << c.uid << " " << p;
      EXPECT_EQ(c.hi, d.getTemperature(d.getNumOfEqu())) << c.uid << " " << p;
      EXPECT_EQ(23 + 273.15, d.getRefTemperatureK()) << c.uid << " " << p;
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(c.uid, p, 0, 0)) << c.uid << " " << p;
    }
  }
}

}  // namespace
