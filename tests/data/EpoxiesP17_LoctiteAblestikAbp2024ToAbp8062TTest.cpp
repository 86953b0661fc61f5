// The LOCTITE ABLESTIK ABP 2024 to ABP 8062 T grades of zDefineEpoxiesP17:
// the records in order, the separator first, with their identities, the
// resistivity pairs, the expansions (ABP 2024's of one coefficient, ABP
// 8038's offset by the sheet), the two-phase density of ABP 2024, ABP 8060
// T-1's conductivities per cure and ABP 2035 SCR's storage modulus.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(17, 41, 15); }

TEST(EpoxiesP17_LoctiteAblestikAbp2024ToAbp8062T, RecordsInOrder) {
  expectRecordOrder(
      run(), {-1, 11283, 11284, 10989, 11285, 11286, 10993, 10994, 10995, 11287, 11288, 10996, 10990, 10991, 10992});
  expectCurvesAndSingles(run(), 43, 34);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {{11283, none, 0, 5, 8},
                           {11284, none, 0, 0, 4},
                           {10989, 73, 383.15, EP_TYPE, 7},
                           {11285, none, 402.15, EP_TYPE, 4},
                           {11286, 50, 391.15, 0, 5},
                           {10993, 37, 301.15, EP_TYPE, 4},
                           {10994, 74, 288.15, 0, 4},
                           {10995, none, 286.15, 0, 4},
                           {11287, none, 395.15, EP_TYPE, 5},
                           {11288, none, 313.15, EP_TYPE, 6},
                           {10996, 90, 293.15, ACRYLATE_TYPE, 6},
                           {10990, 83, 383.15, 5, 7},
                           {10991, none, 340.15, 0, 7},
                           {10992, 85, 317.15, 0, 6}};
  expectIdentities(run(), rows);
  const Names names[] = {{11283, "C", "epoxy"},    {11284, "C Ag", "epoxy"}, {10989, "C Ag", ""},
                         {11285, "C Ag", ""},      {11286, "C", "epoxy"},    {10993, "C", ""},
                         {10994, "C", "epoxy"},    {10995, "C", "epoxy"},    {11287, "C Ag", ""},
                         {11288, "C Ag", ""},      {10996, "C", "epoxy"},    {10990, "C Ag", "epoxy"},
                         {10991, "C Ag", "epoxy"}, {10992, "C Ag", "epoxy"}};
  expectNames(run(), names);
}

// Ten materials store their volume resistivity twice; the metal-filled
// grades lie far above bulk silver, ABP 8038 (gold and palladium) above
// bulk gold.
TEST(EpoxiesP17_LoctiteAblestikAbp2024ToAbp8062T, ResistivityPairs) {
  expectResistivityPairs(run(), {11283, 11284, 10989, 11285, 11287, 11288, 10996, 10990, 10991, 10992});
  for (long uid : {11284L, 10989L, 11287L, 11288L, 10991L, 10992L}) expectMetalFilledResistivity(run(), uid, 1.59e-8);
  for (long uid : {11285L, 10990L}) expectMetalFilledResistivity(run(), uid, 1.59e-8, 2);
  expectMetalFilledResistivity(run(), 10996, 2.2e-8);
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg.  The moduli fall with temperature.
TEST(EpoxiesP17_LoctiteAblestikAbp2024ToAbp8062T, ExpansionAndModuli) {
  for (long uid : {10989L, 11285L, 11286L, 10993L, 11287L, 11288L, 10990L, 10991L, 10992L})
    expectTgSplitExpansion(run(), uid);
  // The source's constant mean coefficient is a fitted one, within 0.25 % of the slope.
  for (long uid : {10994L, 10995L}) expectTgSplitExpansion(run(), uid, 2.5e-3);
  for (long uid : {11283L}) expectLimitedExpansion(run(), uid);
  for (long uid : {11283L, 11284L, 10989L, 10995L, 11287L, 11288L, 10990L, 10991L, 10992L})
    expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  // ABP 8038's dL/L as its sheet prints it: zero at 273 K, 7.2e-4 at 293 K
  // where its segments meet, the mean coefficient below Tg its slope.
  const BlockOfData& dll = run().at(10996, P::DL_L, 0);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 273), 1e-9);
  EXPECT_NEAR(7.2e-4, valueAt(dll, P::DL_L, 293 - 1e-9), 1e-9);
  EXPECT_NEAR(7.2e-4, valueAt(dll, P::DL_L, 293 + 1e-9), 1e-9);
  EXPECT_DOUBLE_EQ(3.6e-5, valueAt(run().at(10996, P::MTE, 0), P::MTE, 280));
  EXPECT_EQ(nullptr, run().find(11284, P::DL_L, 0));
}

// ABP 2024's density in two phases: the uncured liquid's single value and
// the cured solid's curve, denser (cure shrinks it) and falling; ABP 2035 SCR's modulus is a
// storage modulus at orientation 0.
TEST(EpoxiesP17_LoctiteAblestikAbp2024ToAbp8062T, DensityPhasesAndStorageModulus) {
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(11283, P::DENSITY, 1));
  EXPECT_EQ(1.3, valueOf(run(), 11283, P::DENSITY, 1, -1, 293.15));
  const BlockOfData& solid = run().at(11283, P::DENSITY, 0);
  EXPECT_GT(valueAt(solid, P::DENSITY, 273), valueAt(solid, P::DENSITY, 323));
  EXPECT_GT(valueAt(solid, P::DENSITY, 293), 1.3);
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().orientationLabel(11286, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, run().find(11286, P::ELASTIC_MODULUS, 0));
}

// ABP 8060 T-1's thermal conductivity per cure.
TEST(EpoxiesP17_LoctiteAblestikAbp2024ToAbp8062T, ConductivityPerCure) { expectConductivityPerCure(run(), 10991); }

}  // namespace
