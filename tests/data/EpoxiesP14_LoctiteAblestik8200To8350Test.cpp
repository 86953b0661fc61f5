// The LOCTITE ABLESTIK 8200 C to 8350 M silver die attaches of
// zDefineEpoxiesP14: the records in order with their identities (silver,
// silica and copper shares adding up), the resistivity pairs, the
// expansions split at Tg and the moduli.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(14, 41, 14); }

TEST(EpoxiesP14_LoctiteAblestik8200To8350, RecordsInOrder) {
  expectRecordOrder(run(),
                    {11243, 11244, 11245, 11246, 11247, 10998, 11248, 11249, 11250, 11251, 11252, 11253, 11254, 11255});
  expectCurvesAndSingles(run(), 43, 35);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {11243, 75, 463.15, 0, 7},         {11244, 73, 514.15, 0, 7},         {11245, none, 336.15, EP_TYPE, 6},
      {11246, none, 359.15, EP_TYPE, 4}, {11247, none, 414.15, EP_TYPE, 3}, {10998, 75, 311.15, EP_TYPE, 6},
      {11248, 80, 414.15, EP_TYPE, 4},   {11249, 75, 303.15, 0, 7},         {11250, 75, 303.15, EP_TYPE, 5},
      {11251, 85, 298.15, EP_TYPE, 5},   {11252, 80, 298.15, EP_TYPE, 7},   {11253, none, 298.15, EP_TYPE, 6},
      {11254, 83, 298.15, EP_TYPE, 7},   {11255, 75, 358.15, EP_TYPE, 4}};
  expectIdentities(run(), rows);
  const Names names[] = {{11243, "C Ag", "ablebond 8200C epoxy"},
                         {11244, "C Ag", "epoxy"},
                         {11245, "C Ag", ""},
                         {11246, "C Ag", ""},
                         {11247, "C Ag", ""},
                         {10998, "C Ag", ""},
                         {11248, "C Ag", ""},
                         {11249, "C Ag", "epoxy"},
                         {11250, "C Ag", ""},
                         {11251, "C Ag", ""},
                         {11252, "C Ag", ""},
                         {11253, "C Ag", ""},
                         {11254, "C Ag", ""},
                         {11255, "C Ag", ""}};
  expectNames(run(), names);
}

// Twelve materials store their volume resistivity twice; the silver grades
// lie far above bulk silver.  8322 A's 0.024 and 8340 NS's 0.48 ohm-cm are
// their sheets' own;
// 8222 and 8340 have none.
TEST(EpoxiesP14_LoctiteAblestik8200To8350, ResistivityPairs) {
  expectResistivityPairs(run(), {11243, 11244, 11245, 11246, 10998, 11248, 11249, 11250, 11252, 11253, 11254, 11255});
  for (long uid : {11243L, 11244L, 11245L, 11246L, 10998L, 11248L, 11249L, 11252L, 11254L, 11255L})
    expectMetalFilledResistivity(run(), uid, 1.59e-8);
  EXPECT_DOUBLE_EQ(0.024, valueOf(run(), 11250, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(0.48, valueOf(run(), 11253, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (long uid : {11247L, 11251L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
  EXPECT_NE(str(run().at(11247, P::ELASTIC_MODULUS, 0).getReference()),
            str(run().at(11247, P::DL_L, 0).getReference()));
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg.  The moduli fall with temperature.
TEST(EpoxiesP14_LoctiteAblestik8200To8350, ExpansionAndModuli) {
  for (long uid :
       {11243L, 11244L, 11245L, 11246L, 11247L, 10998L, 11249L, 11250L, 11251L, 11252L, 11253L, 11254L, 11255L})
    expectTgSplitExpansion(run(), uid);
  for (long uid : {11243L, 11244L, 11245L, 10998L, 11248L, 11249L, 11250L, 11251L, 11252L, 11253L, 11254L})
    expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  // 8350 M's mean coefficient notes the sheet's 14 ppm/K above Tg taken as
  // 140, the slope of its upper dL/L line.
  EXPECT_NE(
      std::string::npos,
      str(run().at(11255, P::MTE, 0).getNote()).find(str(ConstantsForPlasticsData::get_Loctite_MTE_error(140, 14))));
  const BlockOfData& dll = run().at(11255, P::DL_L, 0);
  EXPECT_NEAR(1.4e-4, (valueAt(dll, P::DL_L, 400) - valueAt(dll, P::DL_L, 370)) / 30, 1e-9);
  // 8340, 8340 A and 8340 O share their mean-coefficient curve.
  for (long uid : {11252L, 11254L}) {
    EXPECT_TRUE(sameCurve(run().at(11251, P::MTE, 0), run().at(uid, P::MTE, 0))) << uid;
  }
  EXPECT_EQ(nullptr, run().find(11248, P::DL_L, 0));
}

}  // namespace
