// The LOCTITE Stycast ES potting compounds of zDefineEpoxiesP40: the seven
// records with identities read against their data sheets' compositions,
// the strengths given in ksi, the resistivity pairs, the expansion sets of
// the recipe, the storage moduli and the dielectric curves at 25 C and
// 105 C.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP40_Support.h"

namespace {

using namespace EpoxiesP40Test;

const Epoxies& run() { return classRun(40, 30, 7); }

const std::vector<long> IDS = {11463, 11464, 11465, 11466, 11467, 11468, 11469};
const long ES_1001 = 11463, ES_1900 = 11465, ES_2502 = 11467, ES_2505_CAT_9 = 11468, ES_2505_CAT_24 = 11469;

TEST(EpoxiesP40_StycastEsPotting, AppendsSevenMaterials) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 44, 41);
  const Identity rows[] = {
      {11463, 52, 309.15, EP_TYPE, 14}, {11464, 52, 323.15, EP_TYPE, 15}, {11465, 0, 353.15, EP_TYPE, 11},
      {11466, 0, 317.15, EP_TYPE, 10},  {11467, 62, 0, EP_TYPE, 13},      {11468, 45, 359.15, EP_TYPE, 11},
      {11469, 40, 338.15, EP_TYPE, 11},
  };
  expectLaterIdentities(run(), rows, "C");
  for (long uid : {ES_2505_CAT_9, ES_2505_CAT_24}) {
    const std::string c = str(run().byId(uid).getComposition());
    const std::string estimated = str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING);
    EXPECT_EQ(c.size() - estimated.size(), c.rfind(estimated)) << c;
  }
  std::vector<std::pair<long, int>> surface;
  for (long uid : IDS) surface.push_back({uid, P::SURFACE_ELECTRICAL_RESISTIVITY});
  expectVersionAndReference(run(), VERSION, run().at(ES_1001, P::DL_L, 0).getReference(), surface);
}

// Seven strengths are given in ksi; ES 1002's are in MPa.
TEST(EpoxiesP40_StycastEsPotting, StrengthsInKsiAreStoredInMPa) {
  const KsiValue rows[] = {
      {11463, P::ULTIMATE_TENSILE_STRENGTH, 1.4}, {11465, P::ULTIMATE_TENSILE_STRENGTH, 9.9},
      {11465, P::FLEXURAL_STRENGTH, 14.5},        {11466, P::ULTIMATE_TENSILE_STRENGTH, 7.9},
      {11466, P::FLEXURAL_STRENGTH, 10},          {11467, P::ULTIMATE_TENSILE_STRENGTH, 1.35},
      {11467, P::FLEXURAL_STRENGTH, 1.02},
  };
  expectKsiStrengths(run(), rows);
  EXPECT_NEAR(9.653, valueOf(run(), ES_1001, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), 1e-9);
  EXPECT_DOUBLE_EQ(18.5, valueOf(run(), 11464, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(34.3, valueOf(run(), 11464, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  for (long uid : {11463L, 11464L, 11465L, 11466L, 11467L}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().phaseLabel(uid, P::PERCENT_ELONGATION, 0)) << uid;
  }
}

// Four grades store the resistivity as a line through their sheets' two
// values, three as their sheets' single value with no note.
TEST(EpoxiesP40_StycastEsPotting, ResistivityPairs) {
  expectResistivityPairs(run(), IDS);
  expectResistivityLine(run(), ES_1001, 3.406e11, 378.16, 3.932e7);
  expectResistivityLine(run(), 11464, 1.108e13, 378.16, 9.117e8);
  expectResistivityLine(run(), 11466, 1.741e14, 398.16, 2.277e11);
  expectResistivityLine(run(), ES_2502, 5.431e12, 378.16, 2.971e10);
  EXPECT_NEAR(1 / 3.406e11, valueOf(run(), ES_1001, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 5e-4 / 3.406e11);
  for (long uid : {ES_1900, ES_2505_CAT_9, ES_2505_CAT_24}) {
    EXPECT_TRUE(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ(singleNote(""), str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << uid;
    EXPECT_EQ(singleNote(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY)),
              str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()))
        << uid;
  }
  EXPECT_DOUBLE_EQ(3e14, valueOf(run(), ES_1900, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// The six grades with a glass transition follow the recipe, broken at Tg
// and the mean coefficient again 20 K higher; ES 2502 Parts AB has no Tg
// and stores its two densities as single values.
TEST(EpoxiesP40_StycastEsPotting, ExpansionRecipe) {
  std::vector<long> withTg;
  for (long uid : IDS)
    if (uid != ES_2502) withTg.push_back(uid);
  expectRecipeOfAll(run(), withTg);
  for (long uid : withTg) {
    expectTgSplitExpansion(run(), uid);
    expectMeanBrokenAtTgAnd20KHigher(run(), uid);
  }
  const BlockOfData& dll = run().at(ES_1001, P::DL_L, 0);
  EXPECT_NEAR(0.001184, valueAt(dll, P::DL_L, 309 - 1e-9), 1e-9);
  EXPECT_NEAR(0.001184, valueAt(dll, P::DL_L, 309 + 1e-9), 1e-9);
  EXPECT_EQ(0.0, run().byId(ES_2502).getTg());
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    EXPECT_EQ(nullptr, run().find(ES_2502, p, 0)) << p;
  }
  EXPECT_DOUBLE_EQ(1.72, valueOf(run(), ES_2502, P::DENSITY, 1, -1, 293.15));
  EXPECT_DOUBLE_EQ(1.74, valueOf(run(), ES_2502, P::DENSITY, 0, -1, 293.15));
  EXPECT_TRUE(run().at(ES_2502, P::DENSITY, 0).isSinglePointData());
}

// The ES 2505 grades' storage moduli fall across the glass transition and
// stay continuous; CAT 24 LV's ends at 100 C though its note names values
// to 150 C.
TEST(EpoxiesP40_StycastEsPotting, StorageModuli) {
  for (long uid : {ES_2505_CAT_9, ES_2505_CAT_24}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(0u,
              str(run().at(uid, P::ELASTIC_MODULUS, 0).getNote()).find(str(ConstantsForPlasticsData::STORAGE_MODULUS)));
    expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  }
  const BlockOfData& e = run().at(ES_2505_CAT_24, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(373.16, e.getTemperature(e.getNumOfEqu()));
  EXPECT_NE(std::string::npos, str(e.getNote()).find("$$150C$$"));
  EXPECT_NEAR(0.04442, valueAt(e, P::ELASTIC_MODULUS, 373.16), 1e-5);
}

// Dielectric curves at 25 C (and 105 C where the sheet gives them) against
// frequency; ES 1900 and ES 1902 give single values in their notes.
TEST(EpoxiesP40_StycastEsPotting, DielectricCurves) {
  for (long uid : {11463L, 11464L, 11467L}) expectDielectricsAtTheirTemperatures(run(), uid, 2);
  for (long uid : {ES_2505_CAT_9, ES_2505_CAT_24}) expectDielectricsAtTheirTemperatures(run(), uid, 1);
  for (long uid : {ES_1900, 11466L}) {
    EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("at 1 kHz: Dk = ")) << uid;
  }
  const BlockOfData& dk = run().at(ES_1001, DK, 0, 0);
  ASSERT_EQ(1, dk.getNumOfEqu());
  for (const auto& fv : {std::make_pair(100.0, 5.7), std::make_pair(1000.0, 4.9), std::make_pair(10000.0, 4.4)}) {
    EXPECT_NEAR(fv.second, valueAt(dk, DK, fv.first), 1e-6) << fv.first;
  }
  EXPECT_EQ("unknown method", run().phaseLabel(ES_1001, DF, 0));
  EXPECT_DOUBLE_EQ(378.15, run().at(ES_2502, DK, 0, 1).getRefTemperatureK());
}

}  // namespace
