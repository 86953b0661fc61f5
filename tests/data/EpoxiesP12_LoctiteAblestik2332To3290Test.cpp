// The LOCTITE ABLESTIK 2332 to 3290 grades of zDefineEpoxiesP12: the
// records in order with their identities, the resistivity pairs (2902's
// five cure schedules), the expansions and the moduli.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(12, 41, 12); }

TEST(EpoxiesP12_LoctiteAblestik2332To3290, RecordsInOrder) {
  expectRecordOrder(run(), {10982, 10983, 11229, 11230, 10395, 10396, 11231, 10984, 10985, 11077, 11232, 11233});
  expectCurvesAndSingles(run(), 50, 46);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {10982, 0, 378.15, EP_TYPE, 8},   {10983, 0, 360.15, EP_TYPE, 7},   {11229, 0, 378.15, EP_TYPE, 8},
      {11230, 74, 357.15, EP_TYPE, 6},  {10395, 72, 314.15, EP_TYPE, 7},  {10396, 85, 336.15, ACRYLATE_TYPE, 4},
      {11231, 80, 325.15, EP_TYPE, 16}, {10984, 70, 323.15, EP_TYPE, 10}, {10985, 70, 365.15, EP_TYPE, 9},
      {11077, 0, 392.15, EP_TYPE, 8},   {11232, 73, 310.15, EP_TYPE, 7},  {11233, none, 305.15, ACRYLATE_TYPE, 6}};
  expectIdentities(run(), rows);
  const Names names[] = {{10982, "C", ""},
                         {10983, "C", ""},
                         {11229, "C", ""},
                         {11230, "C Ag", "AbleTherm 2600AT"},
                         {10395, "C Ag", "AbleTherm 2600BT"},
                         {10396, "C Ag", ""},
                         {11231, "C Ag", ""},
                         {10984, "C Ag", "TRA-DUCT 2907"},
                         {10985, "C Ag", "TRA-DUCT 2958"},
                         {11077, "C", ""},
                         {11232, "C Ag", ""},
                         {11233, "C Ag", "epoxy"}};
  expectNames(run(), names);
}

// The volume resistivities are stored as resistivity and as conductivity,
// 2902's once per cure schedule; the silver grades lie far above bulk
// silver.  2815 A has none.  2332 HF, an insulating unfilled epoxy, is of
// the family "C".
TEST(EpoxiesP12_LoctiteAblestik2332To3290, ResistivityPairs) {
  expectResistivityPairs(run(), {10982, 10983, 11229, 11230, 10395, 11077, 11232, 11233});
  expectCureResistivityPairs(run(), 11231, 5);
  expectCureResistivityPairs(run(), 10984, 3);
  expectCureResistivityPairs(run(), 10985, 2);
  for (long uid : {11230L, 10395L, 11232L, 11233L}) expectMetalFilledResistivity(run(), uid, 1.59e-8);
  EXPECT_EQ(nullptr, run().find(10396, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(11231, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_GT(valueOf(run(), 11229, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e10);
  EXPECT_LT(valueOf(run(), 11229, P::DENSITY, 1, -1, 293), 1.4);
  EXPECT_EQ("C", str(run().byId(11229).getElementFamily()));
  EXPECT_EQ(0u, str(run().byId(11229).getComposition()).find("epoxy"));
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg.  The moduli fall with temperature.
TEST(EpoxiesP12_LoctiteAblestik2332To3290, ExpansionAndModuli) {
  for (long uid : {11230L, 10395L, 10396L, 11232L, 11233L}) expectTgSplitExpansion(run(), uid);
  for (long uid : {10982L, 10983L, 11229L, 11231L, 10984L, 10985L, 11077L}) expectLimitedExpansion(run(), uid);
  for (long uid : {10982L, 11229L, 11230L, 10395L, 10396L, 11232L, 11233L})
    expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
}

}  // namespace
