// The LOCTITE ABLESTIK 2100 to 2300 grades of zDefineEpoxiesP11: the
// records in order with their identities, the resistivity pairs (single
// values, lines falling with temperature and the oven- and snap-cure
// values of 2200 and 2200 D), the expansions and the moduli.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(11, 41, 13); }

TEST(EpoxiesP11_LoctiteAblestik2100To2300, RecordsInOrder) {
  expectRecordOrder(run(), {11222, 10979, 11223, 11019, 10980, 11224, 11225, 11024, 11226, 11227, 11228, 10981, 10331});
  expectCurvesAndSingles(run(), 53, 33);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {11222, none, 303.15, 0, 6},      {10979, 0, 335.15, EP_TYPE, 7},    {11223, 0, 366.15, EP_TYPE, 7},
      {11019, 0, 328.15, EP_TYPE, 5},   {10980, 0, 388.15, EP_TYPE, 7},    {11224, 0, 383.15, EP_TYPE, 6},
      {11225, 0, 368.15, EP_TYPE, 7},   {11024, 0, 327.15, EP_TYPE, 7},    {11226, none, 258.15, 0, 8},
      {11227, none, 258.15, 0, 8},      {11228, none, 310.15, EP_TYPE, 6}, {10981, none, 273.15, EP_TYPE, 6},
      {10331, none, 261.15, EP_TYPE, 6}};
  expectIdentities(run(), rows);
  const Names names[] = {{11222, "C Ag", "epoxy"},
                         {10979, "C", ""},
                         {11223, "C", ""},
                         {11019, "C", ""},
                         {10980, "C", ""},
                         {11224, "C", ""},
                         {11225, "C", ""},
                         {11024, "C", ""},
                         {11226, "C Ag", "ablebond 2200 epoxy"},
                         {11227, "C Ag", "ablebond 2200 D epoxy"},
                         {11228, "C Ag", "ablebond 2200 S"},
                         {10981, "C Ag", ""},
                         {10331, "C Ag", ""}};
  expectNames(run(), names);
}

// The volume resistivities are stored as resistivity and as conductivity;
// 2200 and 2200 D give one per cure, the BIPAX grades lines falling with
// temperature.  The silver grades lie far above bulk silver.
TEST(EpoxiesP11_LoctiteAblestik2100To2300, ResistivityPairs) {
  expectResistivityPairs(run(), {11222, 10979, 11223, 11019, 10980, 11225, 11024, 11228, 10981, 10331});
  expectCureResistivityPairs(run(), 11226, 2);
  expectCureResistivityPairs(run(), 11227, 2);
  for (long uid : {11222L, 11228L, 10981L, 10331L}) expectMetalFilledResistivity(run(), uid, 1.59e-8);
  for (long uid : {11226L, 11227L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_GT(valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15),
              valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15))
        << uid;
    EXPECT_DOUBLE_EQ(1e-5, valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15)) << uid;
  }
  for (long uid : {10979L, 11223L, 10980L, 11224L, 11225L}) {
    if (run().find(uid, P::ELECTRICAL_RESISTIVITY, 0) &&
        run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNumOfEqu() == 1 &&
        !run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).isSinglePointData()) {
      expectFallingCurve(run(), uid, P::ELECTRICAL_RESISTIVITY);
    }
  }
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg.  The moduli fall with temperature.
TEST(EpoxiesP11_LoctiteAblestik2100To2300, ExpansionAndModuli) {
  for (long uid : {11222L, 11226L, 11227L, 11228L}) expectTgSplitExpansion(run(), uid);
  // The source's constant mean coefficient is a fitted one, within 0.25 % of the slope.
  for (long uid : {10981L, 10331L}) expectTgSplitExpansion(run(), uid, 2.5e-3);
  for (long uid : {10979L, 11223L, 11019L, 10980L, 11224L, 11225L, 11024L}) expectLimitedExpansion(run(), uid);
  for (long uid : {11222L, 11226L, 11227L, 11228L, 10981L, 10331L}) expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  for (long uid : {10979L, 11223L, 10980L, 11224L, 11225L, 11024L}) {
    EXPECT_GT(valueOf(run(), uid, P::DENSITY, 0, -1, 293), 0.98 * valueOf(run(), uid, P::DENSITY, 1, -1, 293)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(11019, P::DENSITY, 0));
}

}  // namespace
