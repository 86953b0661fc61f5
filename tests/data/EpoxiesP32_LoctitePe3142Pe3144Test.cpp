// The LOCTITE PE 3142 and PE 3144 potting combinations of zDefineEpoxiesP32:
// the records in their groups with their older names and identities read
// against their data sheets' compositions, the conductivity and
// resistivity pairs, the expansion sets of the recipe (a glass transition
// below room temperature) and the dielectric curves at 23 C to ASTM D150.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(32, 30, 10); }

const std::vector<long> IDS = {-1, 11106, 11107, 11108, 11109, 11110, -1, 11111, 11112, 11113};

TEST(EpoxiesP32_LoctitePe3142Pe3144, AppendsTenRecordsInTheirGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 40, 29);
  const Identity rows[] = {
      {11106, 65, 299.15, EP_TYPE, 9}, {11107, 65, 315.15, EP_TYPE, 9}, {11108, 65, 303.15, EP_TYPE, 9},
      {11109, 60, 302.15, EP_TYPE, 9}, {11110, 65, 357.15, EP_TYPE, 9}, {11111, 0, 298.15, EP_TYPE, 8},
      {11112, 0, 293.15, EP_TYPE, 8},  {11113, 0, 288.15, EP_TYPE, 8},
  };
  expectLaterIdentities(run(), rows, "C");
  for (long uid : IDS) {
    if (uid < 0) continue;
    const std::string name = str(run().byId(uid).getFullName());
    EXPECT_EQ("hysol " + name.substr(11, 4) + "/" + name.substr(21, 4), str(run().byId(uid).getOtherNames())) << uid;
    // Only the alumina-filled PE 3142 grades give a conductivity.
    const bool pe3142 = name.find("PE 3142") != std::string::npos;
    EXPECT_EQ(pe3142, run().find(uid, P::THERMAL_CONDUCTIVITY, 0, -1) != nullptr) << uid;
    EXPECT_EQ(pe3142 ? "" : "epoxy", str(run().byId(uid).getComposition()).substr(0, pe3142 ? 0 : 5)) << uid;
  }
  expectVersionAndReference(run(), VERSION, run().at(11106, P::ELECTRICAL_RESISTIVITY, 0).getReference());
}

TEST(EpoxiesP32_LoctitePe3142Pe3144, SheetValues) {
  std::vector<long> uids;
  for (long uid : IDS) {
    if (uid < 0) continue;
    uids.push_back(uid);
    EXPECT_EQ(singleNote("ASTM(D257)ASTM"), str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << uid;
  }
  expectResistivityPairs(run(), uids);
  EXPECT_DOUBLE_EQ(3e13, valueOf(run(), 11106, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(0.00862, valueOf(run(), 11106, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ(singleNote(""), str(run().at(11106, P::THERMAL_CONDUCTIVITY, 0).getNote()));
}

// The recipe holds throughout; PE 3144 / PE 3163's mean coefficient steps
// at its glass transition, 293 K, and PE 3144 / PE 3164's transition lies
// below room temperature.
TEST(EpoxiesP32_LoctitePe3142Pe3144, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS);
  EXPECT_DOUBLE_EQ(6.71e-5, valueOf(run(), 11112, P::MTE, 0, -1, 292.9));
  EXPECT_DOUBLE_EQ(1.4e-4, valueOf(run(), 11112, P::MTE, 0, -1, 293.1));
  EXPECT_EQ(253, run().at(11113, P::DL_L, 0).getTemperature(0));
  EXPECT_DOUBLE_EQ(1.47e-4, valueOf(run(), 11113, P::MTE, 0, -1, 300));
  EXPECT_EQ(282, run().at(11113, P::MTE, 0).getTemperature(1));
}

TEST(EpoxiesP32_LoctitePe3142Pe3144, DielectricCurves) {
  const std::string note = str(run().at(11106, DK, 0, 0).getNote());
  for (long uid : IDS) {
    if (uid < 0) continue;
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ("ASTM D150", run().phaseLabel(uid, p, 0)) << uid;
      EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK()) << uid;
      EXPECT_EQ(0u, str(d.getNote()).find(note)) << uid;
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, p, x * (1 - 1e-9)), valueAt(d, p, x * (1 + 1e-9)), 1e-4 * valueAt(d, p, x)) << uid;
      }
      EXPECT_GT(valueAt(d, p, 100), 0) << uid;
    }
  }
  // PE 3142 / PE 3160's loss starts from 0.001, its note says why.
  EXPECT_NEAR(0.001, valueOf(run(), 11106, DF, 0, 0, 100), 1e-6);
  EXPECT_DOUBLE_EQ(0.01, valueOf(run(), 11106, DF, 0, 0, 5e4));
  EXPECT_GT(str(run().at(11106, DF, 0, 0).getNote()).size(), note.size());
}

}  // namespace
