// The LOCTITE ABLESTIK CA 3556 HF to CF 3352 grades of zDefineEpoxiesP19:
// the records in order, separators first and between the groups, with
// their identities, the resistivity pairs (CE 3511 P and PHV per cure),
// the expansions and CF 3352's storage modulus.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(19, 41, 17); }

TEST(EpoxiesP19_LoctiteAblestikCa3556ToCf3352, RecordsInOrder) {
  expectRecordOrder(run(), {-1, 11130, -1, 11298, -1, 11299, 11006, 11300, 11301, 11302, 11303, 11304, 11020, 11007, -1,
                            11021, 11305});
  expectCurvesAndSingles(run(), 39, 47);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {11130, 85, 243.15, ACRYLATE_TYPE, 8}, {11298, 85, 288.15, 0, 6},         {11299, 75, 382.15, EP_TYPE, 7},
      {11006, 70, 387.15, EP_TYPE, 6},       {11300, none, 372.15, EP_TYPE, 6}, {11301, none, 373.15, EP_TYPE, 9},
      {11302, none, 373.15, EP_TYPE, 7},     {11303, none, 395.15, EP_TYPE, 5}, {11304, none, 395.15, EP_TYPE, 5},
      {11020, 70, 392.15, EP_TYPE, 6},       {11007, 74, 297.15, EP_TYPE, 8},   {11021, 85, 363.15, EP_TYPE, 7},
      {11305, none, 373.15, EP_TYPE, 6}};
  expectIdentities(run(), rows);
  const Names names[] = {{11130, "C", ""},    {11298, "C Ag", ""}, {11299, "C Ag", ""}, {11006, "C Ag", ""},
                         {11300, "C Ag", ""}, {11301, "C Ag", ""}, {11302, "C Ag", ""}, {11303, "C Ag", ""},
                         {11304, "C Ag", ""}, {11020, "C Ag", ""}, {11007, "C Ag", ""}, {11021, "C Ag", ""},
                         {11305, "C Au", ""}};
  expectNames(run(), names);
}

// The volume resistivities are stored as resistivity and as conductivity,
// CE 3511 P's and PHV's per cure; the metal-filled grades lie far above
// bulk silver and gold.
TEST(EpoxiesP19_LoctiteAblestikCa3556ToCf3352, ResistivityPairs) {
  expectResistivityPairs(run(), {11130, 11298, 11299, 11006, 11300, 11303, 11304, 11020, 11007, 11021, 11305});
  expectCureResistivityPairs(run(), 11301, 2);
  expectCureResistivityPairs(run(), 11302, 1);
  for (long uid : {11298L, 11299L, 11006L, 11300L, 11303L, 11304L, 11020L, 11007L, 11021L})
    expectMetalFilledResistivity(run(), uid, 1.59e-8);
  for (long uid : {11130L}) expectMetalFilledResistivity(run(), uid, 1.59e-8, 2);
  for (long uid : {11305L}) expectMetalFilledResistivity(run(), uid, 2.2e-8, 2);
  EXPECT_GT(valueOf(run(), 11301, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15),
            valueOf(run(), 11301, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15));
  EXPECT_EQ(run().orientationLabel(11301, P::ELECTRICAL_RESISTIVITY, 0, 1),
            run().orientationLabel(11302, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg.  The moduli fall with temperature.
TEST(EpoxiesP19_LoctiteAblestikCa3556ToCf3352, ExpansionAndModuli) {
  for (long uid : {11130L, 11298L, 11299L, 11006L, 11300L, 11303L, 11304L, 11020L, 11021L, 11305L})
    expectTgSplitExpansion(run(), uid);
  for (long uid : {11301L, 11302L, 11007L}) expectLimitedExpansion(run(), uid);
  for (long uid : {11021L}) expectFallingCurve(run(), uid, P::ELASTIC_MODULUS);
  // CE 8500's range, 273 to 303.16 K, holds its Tg of 297.15 K unsplit and
  // without the Tg warning.
  EXPECT_EQ(std::string::npos,
            str(run().at(11007, P::DL_L, 0).getNote()).find(str(ConstantsForPlasticsData::TG_WARNING)));
  EXPECT_EQ("", str(run().byId(11130).getMaterialNote()));
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(11305, P::ELASTIC_MODULUS, 0));
  expectFallingCurve(run(), 11305, P::ELASTIC_MODULUS);
  EXPECT_EQ(5, run().at(11298, P::MTE, 0).getNumOfEqu() + 1);
}

}  // namespace
