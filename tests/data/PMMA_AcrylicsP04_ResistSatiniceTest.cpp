// The ACRYLITE/PLEXIGLAS Resist grades zk6HC to zkM and the first Satinice
// grades (zDefinePMMA_AcrylicsP04): the records behind the separator, the
// grades' expansion sets and data-sheet values, zk50's lone elongation at
// yield, the speeds, and the sheets the groups cite.
#include <gtest/gtest.h>

#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

const Acrylics& run() { return classRun(4, 21, 11); }

const std::vector<long> IDS = {14838, 14839, 14840, 14841, 14842, 14843, 14813, -1, 14871, 14872, 14875};

const char* ISO = "ISO(11359)ISO";
const char* ASTM = "ASTM(D696)ASTM";

const Grade GRADES[] = {
    {14838, 381.15, 1.1e-4, 323.16, 1.16, ISO}, {14839, 0, 1.1e-4, 323.16, 1.16, ISO},
    {14840, 385.15, 1.0e-4, 323.16, 1.17, ISO}, {14841, 387.15, 1.1e-4, 323.16, 1.15, ISO},
    {14842, 388.15, 1.2e-4, 323.16, 1.13, ISO}, {14843, 388.15, 1.5e-4, 323.16, 1.12, ISO},
    {14813, 0, 7.2e-5, 373.16, 1.18, ASTM},     {14871, 0, 7.2e-5, 373.16, 1.19, ISO},
    {14872, 0, 7.2e-5, 373.16, 1.19, ISO},      {14875, 0, 7.2e-5, 373.16, 1.19, ISO},
};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RI = P::REFRACTIVE_INDEX_VS_T;

TEST(PMMA_AcrylicsP04_ResistSatinice, AppendsElevenRecordsInOrder) {
  expectRecordOrder(run(), IDS);
  expectGrades(run(), GRADES);
  const std::map<long, int> sets = {{14838, 9}, {14839, 9},  {14840, 9},  {14841, 9},  {14842, 9},
                                    {14843, 8}, {14813, 10}, {14871, 11}, {14872, 11}, {14875, 11}};
  expectSetCounts(run(), sets);
  // zk6HC and zk6HF share their expansion set; df 21 8N and df 21 0V452
  // hold the same sets.
  for (int p : {(int)P::DL_L, (int)P::DENSITY, (int)P::MTE, (int)P::CTE})
    EXPECT_TRUE(sameCurve(run().at(14838, p, 0), run().at(14839, p, 0))) << p;
  expectSameSets(run(), 14872, 14875);
}

TEST(PMMA_AcrylicsP04_ResistSatinice, DataSheetValues) {
  const SheetValue values[] = {
      {14838, E, 0, 0, 1.8},
      {14838, YS, 0, 0, 45},
      {14838, EL, 0, 0, 54},
      {14838, EL, 0, 1, 5},
      {14839, E, 0, 0, 1.9},
      {14839, EL, 0, 0, 50},
      {14840, E, 0, 0, 2.4},
      {14840, YS, 0, 0, 62},
      {14840, EL, 0, 0, 22},
      {14840, EL, 0, 1, 4.5},
      {14841, E, 0, 0, 2.0},
      {14841, YS, 0, 0, 51},
      {14841, EL, 0, 0, 27},
      {14842, E, 0, 0, 1.6},
      {14842, YS, 0, 0, 42},
      {14842, EL, 0, 0, 30},
      {14843, E, 0, 0, 0.95},
      {14843, YS, 0, 0, 25},
      {14843, EL, 0, 0, 5},
      {14813, UTS, 0, -1, 58.6},
      {14813, E, 0, -1, 2.2},
      {14813, EL, 0, 0, 30},
      {14813, EL, 0, 1, 5},
      {14813, P::FLEXURAL_STRENGTH, 0, -1, 89.6},
      {14813, P::FLEXURAL_MODULUS, 0, -1, 2.2},
      {14871, UTS, 0, -1, 78.3},
      {14871, E, 0, -1, 3.7},
      {14871, EL, 0, 1, 4},
      {14871, EL, 0, 0, 4},
      {14871, P::FLEXURAL_STRENGTH, 0, -1, 131},
      {14871, P::FLEXURAL_MODULUS, 0, -1, 3.5},
      {14872, UTS, 0, -1, 79.3},
      {14872, E, 0, -1, 3.8},
      {14872, P::FLEXURAL_STRENGTH, 0, -1, 138},
  };
  expectSheetValues(run(), values);
  for (long uid : IDS) {
    if (uid > 0 && uid != 14813) expectSodiumIndex(run(), uid, 1.49);
  }
  EXPECT_EQ(nullptr, run().find(14813, RI, 0, 0));
  // zk50's one elongation is at yield, stored at orientation 0.
  EXPECT_EQ("at yield", run().orientationLabel(14843, EL, 0, 0));
  EXPECT_EQ(nullptr, run().find(14843, EL, 0, 1));
  // The Satinice index names ASTM D542, the Resist index ISO 489.
  EXPECT_EQ(0u, str(run().at(14871, RI, 0, 0).getNote()).find("ASTM(D542)ASTM, measured in air"));
  EXPECT_EQ(0u, str(run().at(14838, RI, 0, 0).getNote()).find("ISO(489)ISO, measured in air"));
}

TEST(PMMA_AcrylicsP04_ResistSatinice, CrossHeadSpeeds) {
  const Speeds cases[] = {
      {14838, E, 0, 0, 1, 1},    {14838, YS, 0, 0, 50, 50}, {14838, EL, 0, 0, 50, 50}, {14840, EL, 0, 1, 50, 50},
      {14843, EL, 0, 0, 50, 50}, {14813, E, 0, -1, 0, 0},   {14813, EL, 0, 0, 0, 0},   {14871, E, 0, -1, 0, 1},
      {14871, UTS, 0, -1, 0, 0}, {14875, EL, 0, 1, 0, 0},
  };
  expectSpeeds(run(), cases);
}

// The Resist grades cite the data sheet, the Satinice grades the advisor.
TEST(PMMA_AcrylicsP04_ResistSatinice, References) {
  const FXString sheet = run().at(14838, E, 0, 0).getReference();
  const FXString advisor = run().at(14871, E, 0).getReference();
  EXPECT_NE(sheet, advisor);
  expectCitations(run(), IDS, [&](long uid, int, int) { return uid < 14870 ? sheet : advisor; });
}

}  // namespace
