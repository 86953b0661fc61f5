// The LOCTITE ABLESTIK 8351 C to 8700 E grades of zDefineEpoxiesP15: the
// records in order with their identities (8700 E's Tg through its Celsius
// setter), the resistivity pairs, the expansions split at Tg and the
// moduli.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(15, 41, 17); }

TEST(EpoxiesP15_LoctiteAblestik8351To8700, RecordsInOrder) {
  expectRecordOrder(run(), {11256, 11257, 11258, 11259, 11260, 11261, 11262, 11263, 11264, 11265, 11266, 11267, 11268,
                            11269, 11270, 11271, 11272});
  expectCurvesAndSingles(run(), 41, 27);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {11256, 73, 0, EP_TYPE, 4},        {11257, 75, 404.15, 0, 6},           {11258, none, 300.15, EP_TYPE, 3},
      {11259, none, 361.15, EP_TYPE, 3}, {11260, none, 351.15, EP_TYPE, 5},   {11261, 0, 350.15, EP_TYPE, 1},
      {11262, 0, 369.15, EP_TYPE, 3},    {11263, 0, 368.15, EP_TYPE, 3},      {11264, 0, 395.15, EP_TYPE, 1},
      {11265, 75, 346.15, EP_TYPE, 6},   {11266, none, 436.15, EP_TYPE, 6},   {11267, 0, 295.15, EP_TYPE, 5},
      {11268, 0, 313.15, EP_TYPE, 3},    {11269, 0, 312.15, EP_TYPE, 5},      {11270, 0, 381.15, EP_TYPE, 6},
      {11271, 0, 0, EP_TYPE, 3},         {11272, 0, 160 + 273.15, EP_TYPE, 5}};
  expectIdentities(run(), rows);
  const Names names[] = {{11256, "C Ag", ""},
                         {11257, "C Ag", "epoxy"},
                         {11258, "C Ag", ""},
                         {11259, "C Ag", "ablebond 8361 H"},
                         {11260, "C Ag", "ablebond 8384"},
                         {11261, "C", ""},
                         {11262, "C", ""},
                         {11263, "C", ""},
                         {11264, "C", ""},
                         {11265, "C Ag", ""},
                         {11266, "C Ag", ""},
                         {11267, "C", ""},
                         {11268, "C", "ablebond 8509"},
                         {11269, "C", ""},
                         {11270, "C", ""},
                         {11271, "C", "ablebond 8601 S 25"},
                         {11272, "C", ""}};
  expectNames(run(), names);
}

// Ten materials store their volume resistivity twice, 8390's as a maximum
// from the Dow sheet; the silver grades lie far above bulk silver.
TEST(EpoxiesP15_LoctiteAblestik8351To8700, ResistivityPairs) {
  expectResistivityPairs(run(), {11256, 11257, 11260, 11265, 11266, 11267, 11269, 11270, 11271, 11272});
  for (long uid : {11256L, 11257L, 11260L, 11265L, 11266L, 11270L, 11271L, 11272L})
    expectMetalFilledResistivity(run(), uid, 1.59e-8);
  EXPECT_NE(std::string::npos, str(run().at(11265, P::ELECTRICAL_RESISTIVITY, 0).getNote())
                                   .find(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(2))));
  EXPECT_NE(str(run().at(11265, P::ELECTRICAL_RESISTIVITY, 0).getReference()),
            str(run().at(11265, P::DL_L, 0).getReference()));
  EXPECT_GT(valueOf(run(), 11269, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e12);
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg.  The moduli fall with temperature.
TEST(EpoxiesP15_LoctiteAblestik8351To8700, ExpansionAndModuli) {
  for (long uid : {11257L, 11259L, 11260L, 11262L, 11265L, 11266L, 11267L, 11268L, 11269L, 11270L, 11272L})
    expectTgSplitExpansion(run(), uid);
  // The source's constant mean coefficient is a fitted one, within 0.25 % of the slope.
  for (long uid : {11258L}) expectTgSplitExpansion(run(), uid, 2.5e-3);
  for (long uid : {11256L, 11257L, 11258L, 11259L, 11260L, 11261L, 11262L, 11263L, 11264L, 11265L, 11266L, 11267L,
                   11268L, 11269L, 11270L, 11271L})
    expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  EXPECT_EQ(433.0, run().at(11272, P::DL_L, 0).getTemperature(1));
  EXPECT_EQ(160 + 273.15, run().byId(11272).getTg());
  // 8387 B 1 B 2 gives its cured density as a single estimated value
  // beside the uncured one.
  EXPECT_TRUE(run().at(11263, P::DENSITY, 0).isSinglePointData());
  EXPECT_GT(valueOf(run(), 11263, P::DENSITY, 0, -1, 293), valueOf(run(), 11263, P::DENSITY, 1, -1, 293));
  for (long uid : {11256L, 11271L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0)) << uid;
  }
}

}  // namespace
