// The LOCTITE Stycast 2057 CAT 28 and the mica-filled 2651 grades of
// zDefineEpoxiesP34: the nine records with identities read against their
// data sheets' compositions, the resistivity pairs, the expansion sets of
// the recipe (with the cure schedules some sheets name), the moduli
// against temperature and the dielectric curves.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(34, 30, 9); }

const std::vector<long> IDS = {11411, 10954, 11414, 11415, 11420, 11421, 11422, 11423, 11427};

TEST(EpoxiesP34_Stycast2057And2651, AppendsNineMaterials) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 46, 39);
  const Identity rows[] = {
      {11411, 45, 356.15, EP_TYPE, 10}, {10954, 45, 0, EP_TYPE, 8},       {11414, 45, 0, EP_TYPE, 10},
      {11415, 45, 0, EP_TYPE, 7},       {11420, 45, 0, EP_TYPE, 9},       {11421, 45, 0, EP_TYPE, 8},
      {11422, 45, 318.15, EP_TYPE, 11}, {11423, 45, 376.15, EP_TYPE, 11}, {11427, 45, 380.15, EP_TYPE, 11},
  };
  expectLaterIdentities(run(), rows, "C");
  // Three 2651 grades state only a lower bound of their glass transition.
  for (long uid : {10954L, 11414L, 11415L}) {
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::Tg_str) + " > $$120C$$"))
        << uid;
  }
  std::vector<std::pair<long, int>> surface;
  for (long uid : {11411L, 11422L, 11423L, 11427L}) surface.push_back({uid, P::SURFACE_ELECTRICAL_RESISTIVITY});
  expectVersionAndReference(run(), VERSION, run().at(11411, P::ELECTRICAL_RESISTIVITY, 0).getReference(), surface);
}

TEST(EpoxiesP34_Stycast2057And2651, ResistivityPairsAndSheetValues) {
  expectResistivityPairs(run(), IDS);
  for (long uid : IDS) {
    EXPECT_EQ(singleNote(""), str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << uid;
  }
  EXPECT_DOUBLE_EQ(9.6e13, valueOf(run(), 11411, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(45, valueOf(run(), 11420, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(singleNote("estimated value, uncured material"), str(run().at(11411, P::DENSITY, 1).getNote()));
}

// The recipe holds throughout; the one-coefficient curves of 2651 CAT 9 and
// CAT 11 name their cure schedules instead.
TEST(EpoxiesP34_Stycast2057And2651, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS);
  for (const auto& c : {std::make_pair(10954L, "limited data, cured 8 h at $$25C$$"),
                        std::make_pair(11414L, "limited data, cured 3 h at $$100C$$"),
                        std::make_pair(11415L, "limited data, cured material")}) {
    for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
      EXPECT_EQ(c.second, str(run().at(c.first, p, 0).getNote())) << c.first << " " << p;
    }
  }
}

// The moduli against temperature fall and stay continuous; the dielectric
// curves at 23 C or 25 C are positive and continuous.
TEST(EpoxiesP34_Stycast2057And2651, SheetCurves) {
  for (long uid : {11411L, 11422L, 11423L, 11427L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& e = run().at(uid, P::ELASTIC_MODULUS, 0);
    for (int k = 1; k < e.getNumOfEqu(); ++k) {
      const double x = e.getTemperature(k);
      EXPECT_NEAR(valueAt(e, P::ELASTIC_MODULUS, x - 1e-7), valueAt(e, P::ELASTIC_MODULUS, x + 1e-7),
                  2e-3 * valueAt(e, P::ELASTIC_MODULUS, x) + 1e-6)
          << x;
    }
    EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, 293), valueAt(e, P::ELASTIC_MODULUS, e.getTemperature(e.getNumOfEqu())));
  }
  for (long uid : {11411L, 11414L, 11422L, 11423L, 11427L}) {
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ("unknown method", run().phaseLabel(uid, p, 0)) << uid;
      EXPECT_DOUBLE_EQ(uid == 11411 ? 298.15 : 296.15, d.getRefTemperatureK()) << uid;
      EXPECT_EQ(run().at(uid, DK, 0, 0).getNote(), d.getNote()) << uid;
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, p, x * (1 - 1e-9)), valueAt(d, p, x * (1 + 1e-9)), 1e-4 * valueAt(d, p, x) + 1e-9)
            << uid;
      }
      EXPECT_GT(valueAt(d, p, 1e6), 0) << uid;
    }
  }
  for (long uid : {10954L, 11415L, 11420L, 11421L}) {
    EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("at 1 MHz: Dk = ")) << uid;
  }
}

}  // namespace
