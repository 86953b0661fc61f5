// The LOCTITE PE 3140 and PE 3141 potting combinations of zDefineEpoxiesP31:
// the records with their older names and identities read against their
// data sheets' compositions, the resistivity pairs (two without a test
// standard), the uncured density, the expansion sets of the recipe and
// the dielectric curves at 23 C to ASTM D150.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(31, 30, 10); }

const std::vector<long> IDS = {11097, 11098, 11099, 11100, -1, 11101, 11102, 11103, 11104, 11105};

TEST(EpoxiesP31_LoctitePe3140Pe3141, AppendsTenRecords) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 45, 27);
  const Identity rows[] = {
      {11097, 45, 308.15, EP_TYPE, 8}, {11098, 45, 293.15, EP_TYPE, 8}, {11099, 40, 300.15, EP_TYPE, 8},
      {11100, 45, 340.15, EP_TYPE, 8}, {11101, 42, 316.15, EP_TYPE, 8}, {11102, 42, 348.15, EP_TYPE, 8},
      {11103, 42, 311.15, EP_TYPE, 8}, {11104, 42, 304.15, EP_TYPE, 8}, {11105, 42, 377.15, EP_TYPE, 8},
  };
  expectLaterIdentities(run(), rows, "C");
  // The older name pairs the resin and hardener numbers.
  for (long uid : IDS) {
    if (uid < 0) continue;
    const std::string name = str(run().byId(uid).getFullName());
    EXPECT_EQ("hysol " + name.substr(11, 4) + "/" + name.substr(21, 4), str(run().byId(uid).getOtherNames())) << uid;
  }
  expectVersionAndReference(run(), VERSION, FXString(""));
}

TEST(EpoxiesP31_LoctitePe3140Pe3141, ResistivityPairsAndUncuredDensity) {
  std::vector<long> uids;
  for (long uid : IDS) {
    if (uid < 0) continue;
    uids.push_back(uid);
    const bool plain = uid == 11099 || uid == 11100;
    EXPECT_EQ(singleNote(plain ? "" : "ASTM(D257)ASTM"), str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()))
        << uid;
    const FXString ref = run().at(uid, P::DENSITY, 1).getReference();
    EXPECT_EQ(uid == 11098 ? FXString("") : run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getReference(), ref) << uid;
    EXPECT_EQ(singleNote("uncured material"), str(run().at(uid, P::DENSITY, 1).getNote())) << uid;
  }
  expectResistivityPairs(run(), uids);
  EXPECT_DOUBLE_EQ(2.5e13, valueOf(run(), 11097, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(1.41, valueOf(run(), 11098, P::DENSITY, 1, -1, 293.15));
}

// The recipe holds throughout; PE 3140 / PE 3163's mean coefficient steps
// at its glass transition, 293 K.
TEST(EpoxiesP31_LoctitePe3140Pe3141, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS);
  EXPECT_DOUBLE_EQ(4.49e-5, valueOf(run(), 11098, P::MTE, 0, -1, 292.9));
  EXPECT_DOUBLE_EQ(1.33e-4, valueOf(run(), 11098, P::MTE, 0, -1, 293.1));
  EXPECT_EQ(308, run().at(11097, P::MTE, 0).getTemperature(1));
}

TEST(EpoxiesP31_LoctitePe3140Pe3141, DielectricCurves) {
  const std::string note = str(run().at(11097, DK, 0, 0).getNote());
  for (long uid : IDS) {
    if (uid < 0) continue;
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ("ASTM D150", run().phaseLabel(uid, p, 0)) << uid;
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uid, p, 0, 0)) << uid;
      EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK()) << uid;
      EXPECT_EQ(note, str(d.getNote())) << uid;
      EXPECT_EQ(100, d.getTemperature(0)) << uid;
      EXPECT_EQ(1e5, d.getTemperature(d.getNumOfEqu())) << uid;
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, p, x * (1 - 1e-9)), valueAt(d, p, x * (1 + 1e-9)), 1e-4 * valueAt(d, p, x)) << uid;
      }
      EXPECT_GT(valueAt(d, p, 1e5), 0) << uid;
    }
  }
  for (double f : {100.0, 1e3, 1e4, 1e5}) {
    EXPECT_DOUBLE_EQ(0.01, valueOf(run(), 11102, DF, 0, 0, f)) << f;
  }
}

}  // namespace
