// The LOCTITE ABLESTIK ABP 8064 T to C 805-1 grades of zDefineEpoxiesP18:
// the records in order with the separators between the series, their
// identities, the resistivity pairs, the expansions (C 805-1's of one
// coefficient below its Tg), ABP 8066 T's conductivities per cure and ACP
// 3122's liquid and storage-modulus sets.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(18, 41, 17); }

TEST(EpoxiesP18_LoctiteAblestikAbp8064TToC805, RecordsInOrder) {
  expectRecordOrder(run(), {11000, 10997, 10999, 11001, 11002, 11291, 10332, -1, 11293, -1, 11029, -1, 11294, 11295, -1,
                            11296, 11297});
  expectCurvesAndSingles(run(), 43, 28);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {11000, 85, 317.65, 0, 6},         {10997, 82, 321.15, 6, 6},         {10999, 80, 340.15, 0, 8},
      {11001, none, 313.15, EP_TYPE, 8}, {11002, none, 298.15, EP_TYPE, 6}, {11291, 0, 366.15, EP_TYPE, 4},
      {10332, none, 303.15, EP_TYPE, 4}, {11293, 23, 373.15, EP_TYPE, 3},   {11029, 3, 363.15, EP_TYPE, 4},
      {11294, 0, 435.15, 58, 3},         {11295, 49, 435.15, 58, 4},        {11296, 85, 38.7 + 273.15, 0, 7},
      {11297, none, 381.15, EP_TYPE, 8}};
  expectIdentities(run(), rows);
  const Names names[] = {{11000, "C Ag", "epoxy"}, {10997, "C Ag", "epoxy"}, {10999, "C Ag", ""},
                         {11001, "C Ag", "epoxy"}, {11002, "C Ag", "epoxy"}, {11291, "C", ""},
                         {10332, "C", ""},         {11293, "C", ""},         {11029, "C", ""},
                         {11294, "C", "epoxy"},    {11295, "C", "epoxy"},    {11296, "C Ag", "epoxy"},
                         {11297, "C Ag", ""}};
  expectNames(run(), names);
}

// Seven materials store their volume resistivity twice; the silver-filled
// grades lie far above bulk silver, the semi-sintering ABP 8068 TA and TB
// at least twice it.
TEST(EpoxiesP18_LoctiteAblestikAbp8064TToC805, ResistivityPairs) {
  expectResistivityPairs(run(), {11000, 10997, 10999, 11001, 11002, 11296, 11297});
  for (long uid : {10999L, 11296L, 11297L}) expectMetalFilledResistivity(run(), uid, 1.59e-8);
  for (long uid : {11000L, 10997L, 11001L, 11002L}) expectMetalFilledResistivity(run(), uid, 1.59e-8, 2);
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg.  The moduli fall with temperature.
TEST(EpoxiesP18_LoctiteAblestikAbp8064TToC805, ExpansionAndModuli) {
  for (long uid : {11000L, 10997L, 10999L, 11001L, 11002L, 11291L, 10332L, 11029L, 11294L, 11295L, 11296L})
    expectTgSplitExpansion(run(), uid);
  for (long uid : {11297L}) expectLimitedExpansion(run(), uid);
  for (long uid : {11000L, 10997L, 11001L, 11002L, 10332L, 11029L, 11296L})
    expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  // ABP 8068 TB's mean coefficient stops 10 K below the top of its dL/L.
  EXPECT_EQ(343.16, run().at(11002, P::DL_L, 0).getTemperature(2));
  const BlockOfData& mte = run().at(11002, P::MTE, 0);
  EXPECT_EQ(333.16, mte.getTemperature(mte.getNumOfEqu()));
  EXPECT_EQ(4, run().at(11001, P::MTE, 0).getNumOfEqu());
}

// ABP 8066 T's thermal conductivity per cure.
TEST(EpoxiesP18_LoctiteAblestikAbp8064TToC805, ConductivityPerCure) { expectConductivityPerCure(run(), 10999); }

// ACP 3122 has no solid-phase set: the uncured liquid's density, a storage
// modulus labelled as its phase, and the shear-rate viscosity of the liquid
// tested at 25 C (converted while loading), thinning with shear.
TEST(EpoxiesP18_LoctiteAblestikAbp8064TToC805, LiquidAndStorageModulusSets) {
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(11293, P::DENSITY, 1));
  EXPECT_EQ(1.2, valueOf(run(), 11293, P::DENSITY, 1, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(11293, P::DENSITY, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(11293, P::ELASTIC_MODULUS, 0));
  const BlockOfData& eta = run().at(11293, P::APPARENT_VISCOSITY, 1, 0);
  EXPECT_EQ(298.15, eta.getRefTemperatureK());
  EXPECT_EQ(15.0, eta.getTemperature(0));
  EXPECT_EQ(30.0, eta.getTemperature(1));
  EXPECT_GT(valueAt(eta, P::APPARENT_VISCOSITY, 15), valueAt(eta, P::APPARENT_VISCOSITY, 30));
  EXPECT_EQ(nullptr, run().find(11293, P::APPARENT_VISCOSITY, 1));
}

// Only the unfilled black epoxy and the PET film name no filler content;
// C 130's Tg is the Celsius value's sum, and the PET film has no density.
TEST(EpoxiesP18_LoctiteAblestikAbp8064TToC805, DefaultsAndSums) {
  for (long uid : {11291L, 11294L}) {
    EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
  EXPECT_EQ(38.7 + 273.15, run().byId(11296).getTg());
  EXPECT_EQ(nullptr, run().find(11294, P::DENSITY, 0));
  EXPECT_EQ(nullptr, run().find(11294, P::DENSITY, 1));
}

}  // namespace
