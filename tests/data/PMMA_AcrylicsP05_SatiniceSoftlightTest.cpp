// The further ACRYLITE/PLEXIGLAS Satinice grades and the first Softlight
// grades (zDefinePMMA_AcrylicsP05): the records behind the separator, the
// grades' expansion sets and data-sheet values, the test standards of the
// ASTM grades' index, the Softlight speeds, and the sheets cited.
#include <gtest/gtest.h>

#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

const Acrylics& run() { return classRun(5, 19, 11); }

const std::vector<long> IDS = {14876, 14877, 14878, 14873, 14844, 14845, 14874, 14846, -1, 14851, 14852};
// The ASTM grades from the advisor.
const long ADVISED[] = {14876, 14877, 14878, 14873, 14874};

const char* ISO = "ISO(11359)ISO";

const Grade GRADES[] = {
    {14876, 0, 7.2e-5, 373.16, 1.19, ISO},      {14877, 0, 7.2e-5, 373.16, 1.19, ISO},
    {14878, 0, 7.2e-5, 373.16, 1.19, ISO},      {14873, 0, 7.2e-5, 373.16, 1.19, ISO},
    {14844, 382.15, 9.0e-5, 323.16, 1.15, ISO}, {14845, 385.15, 9.6e-5, 323.16, 1.16, ISO},
    {14874, 0, 7.2e-5, 373.16, 1.19, ISO},      {14846, 382.15, 9.0e-5, 323.16, 1.15, ISO},
    {14851, 383.15, 6.3e-5, 323.16, 1.19, ISO}, {14852, 381.15, 6.3e-5, 323.16, 1.19, ISO},
};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RI = P::REFRACTIVE_INDEX_VS_T, FS = P::FLEXURAL_STRENGTH;

bool advised(long uid) {
  for (long a : ADVISED)
    if (a == uid) return true;
  return false;
}

TEST(PMMA_AcrylicsP05_SatiniceSoftlight, AppendsElevenRecordsInOrder) {
  expectRecordOrder(run(), IDS);
  expectGrades(run(), GRADES);
  for (long uid : IDS) {
    if (uid < 0) continue;
    EXPECT_EQ(advised(uid) ? 11 : uid > 14850 ? 7 : 8, DataTest::countDataSets(run().byId(uid))) << uid;
    EXPECT_EQ(advised(uid) ? 0u : std::string::npos, str(run().byId(uid).getMaterialNote()).find("UL 94: HB, ")) << uid;
  }
}

TEST(PMMA_AcrylicsP05_SatiniceSoftlight, DataSheetValues) {
  for (long uid : ADVISED) {
    const SheetValue values[] = {
        {uid, UTS, 0, -1, 79.3},
        {uid, E, 0, -1, 3.8},
        {uid, EL, 0, 1, 4.0},
        {uid, EL, 0, 0, 4.0},
        {uid, FS, 0, -1, uid == 14874 ? 131.0 : 138.0},
        {uid, P::FLEXURAL_MODULUS, 0, -1, 3.5},
    };
    expectSheetValues(run(), values);
    expectSodiumIndex(run(), uid, 1.49);
    // The index of df 21 0V453 to 0V455 names ASTM D542, of df 22 8N and
    // df 23 8N ISO 489.
    const std::string standard = uid == 14873 || uid == 14874 ? "ISO(489)ISO, " : "ASTM(D542)ASTM, ";
    EXPECT_EQ(0u, str(run().at(uid, RI, 0, 0).getNote()).find(standard)) << uid;
  }
  const SheetValue values[] = {
      {14844, E, 0, 0, 1.8},    {14844, YS, 0, 0, 45.0},  {14844, EL, 0, 0, 40.0}, {14844, EL, 0, 1, 5.0},
      {14845, E, 0, 0, 2.2},    {14845, YS, 0, 0, 54.0},  {14845, EL, 0, 0, 23.0}, {14845, EL, 0, 1, 4.3},
      {14846, E, 0, 0, 1.9},    {14846, YS, 0, 0, 46.0},  {14846, EL, 0, 0, 36.0}, {14846, EL, 0, 1, 5.0},
      {14851, E, 0, 0, 3.3},    {14851, UTS, 0, 0, 70.0}, {14851, EL, 0, 0, 5.5},  {14852, E, 0, 0, 3.4},
      {14852, UTS, 0, 0, 70.0}, {14852, EL, 0, 0, 6.0},
  };
  expectSheetValues(run(), values);
  for (long uid : {14844L, 14845L, 14846L, 14851L, 14852L}) EXPECT_EQ(nullptr, run().find(uid, RI, 0, 0)) << uid;
  // df22 zk6BR and df23 zk6BR share their expansion set.
  for (int p : {(int)P::DL_L, (int)P::DENSITY, (int)P::MTE, (int)P::CTE})
    EXPECT_TRUE(sameCurve(run().at(14844, p, 0), run().at(14846, p, 0))) << p;
}

// The Softlight strength and elongation name 5 mm/min in their labels and
// 50 in their notes; the ASTM modulus notes 1 mm/min at phase level.
TEST(PMMA_AcrylicsP05_SatiniceSoftlight, CrossHeadSpeeds) {
  const Speeds cases[] = {
      {14851, E, 0, 0, 1, 1},   {14851, UTS, 0, 0, 5, 50}, {14851, EL, 0, 0, 5, 50},  {14852, UTS, 0, 0, 5, 50},
      {14852, EL, 0, 0, 5, 50}, {14844, YS, 0, 0, 50, 50}, {14845, EL, 0, 1, 50, 50}, {14876, E, 0, -1, 0, 1},
      {14874, EL, 0, 1, 0, 0},  {14873, UTS, 0, -1, 0, 0},
  };
  expectSpeeds(run(), cases);
}

TEST(PMMA_AcrylicsP05_SatiniceSoftlight, References) {
  const FXString advisor = run().at(14876, UTS, 0).getReference();
  const FXString sheet = run().at(14844, E, 0, 0).getReference();
  EXPECT_NE(sheet, advisor);
  expectCitations(run(), IDS, [&](long uid, int, int) { return advised(uid) ? advisor : sheet; });
}

}  // namespace
