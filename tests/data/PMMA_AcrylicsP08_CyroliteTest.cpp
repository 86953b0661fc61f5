// The CYROLITE compounds G-20 HIFLO to Med 2 (zDefinePMMA_AcrylicsP08): the
// six materials in order, their expansion sets and data-sheet values, the
// ASTM and ISO values side by side with the average modulus, and the one
// index from the PLEXIGLAS/ACRYLITE sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

// Gives four tests the same six records, checked from order and set counts through values and
// speeds to citations. The grades fall into three layouts: 14821, 14822 and 14826 hold the values
// of two standards side by side, 14824 and 14825 share one expansion set, and 14823 alone has a
// refractive index and a second source.
const Acrylics& run() { return classRun(8, 27, 6); }

// There are no -1 separator entries here, so loops over IDS can look up each uid without skipping
// any.
const std::vector<long> IDS = {14821, 14822, 14823, 14824, 14825, 14826};
// The grades with the sheet's full ASTM and ISO layout.
const long SIDE_BY_SIDE[] = {14821, 14822, 14826};

const char* ISO = "ISO(11359)ISO";
const char* ASTM = "ASTM(D696)ASTM";

const Grade GRADES[] = {
    {14821, 0, 9.25e-5, 373.16, 1.11, ASTM}, {14822, 0, 9.5e-5, 373.16, 1.11, ASTM},
    {14823, 0, 8.0e-5, 323.16, 1.19, ISO},   {14824, 0, 7.2e-5, 373.16, 1.19, ASTM},
    {14825, 0, 7.2e-5, 373.16, 1.19, ASTM},  {14826, 0, 8.6e-5, 373.16, 1.08, ASTM},
};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RI = P::REFRACTIVE_INDEX_VS_T;
const int FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS;

TEST(PMMA_AcrylicsP08_Cyrolite, AppendsSixMaterialsInOrder) {
  expectRecordOrder(run(), IDS);
  expectGrades(run(), GRADES);
  const std::map<long, int> sets = {{14821, 15}, {14822, 15}, {14823, 8}, {14824, 10}, {14825, 10}, {14826, 15}};
  for (const auto& s : sets) {
    EXPECT_EQ(s.second, DataTest::countDataSets(run().byId(s.first))) << s.first;
    EXPECT_EQ("PMMA", str(run().byId(s.first).getOtherNames())) << s.first;
    EXPECT_EQ("PMMA", str(run().byId(s.first).getComposition())) << s.first;
  }
  // Both grades have 7.2e-5, 373.16 and 1.19 in GRADES, so their four expansion curves must
  // coincide.
  for (int p : {(int)P::DL_L, (int)P::DENSITY, (int)P::MTE, (int)P::CTE})
    EXPECT_TRUE(sameCurve(run().at(14824, p, 0), run().at(14825, p, 0))) << p;
}

TEST(PMMA_AcrylicsP08_Cyrolite, DataSheetValues) {
  // Phases 0 and 1 of the modulus hold the two standards' values and phase 2 their mean: (2.6 +
  // 2.3) / 2 = 2.45 for 14821. The phase 0 modulus of 14822 has no row here, but a mean of 2.25
  // with 2.3 implies 2.2.
  const SheetValue values[] = {
      {14821, UTS, 0, -1, 48.3}, {14821, E, 0, -1, 2.6},   {14821, E, 1, 0, 2.3},     {14821, E, 2, -1, 2.45},
      {14821, EL, 0, 0, 9.5},    {14821, EL, 0, 1, 3.6},   {14821, YS, 0, 0, 51.0},   {14821, EL, 1, 0, 11.0},
      {14821, EL, 1, 1, 3.4},    {14821, FS, 0, -1, 64.8}, {14821, FM, 0, -1, 2.1},   {14822, UTS, 0, -1, 46.9},
      {14822, E, 1, 0, 2.3},     {14822, E, 2, -1, 2.25},  {14822, EL, 0, 0, 6.7},    {14822, YS, 0, 0, 46.0},
      {14822, EL, 1, 0, 14.0},   {14822, EL, 1, 1, 3.8},   {14822, FS, 0, -1, 74.5},  {14823, E, 0, 0, 3.2},
      {14823, UTS, 0, 0, 67.0},  {14823, EL, 0, 0, 3.0},   {14824, UTS, 0, -1, 65.5}, {14824, E, 0, -1, 3.2},
      {14824, EL, 0, 0, 5.0},    {14824, EL, 0, 1, 5.0},   {14824, FS, 0, -1, 117.2}, {14824, FM, 0, -1, 3.4},
      {14825, UTS, 0, -1, 60.7}, {14825, EL, 0, 1, 3.0},   {14825, FS, 0, -1, 97.9},  {14825, FM, 0, -1, 3.0},
      {14826, UTS, 0, -1, 36.7}, {14826, E, 0, -1, 1.7},   {14826, E, 1, 0, 1.6},     {14826, E, 2, -1, 1.65},
      {14826, EL, 0, 0, 22.0},   {14826, EL, 0, 1, 3.9},   {14826, YS, 0, 0, 31.0},   {14826, EL, 1, 0, 34.0},
      {14826, EL, 1, 1, 3.6},    {14826, FS, 0, -1, 59.2}, {14826, FM, 0, -1, 1.6},
  };
  expectSheetValues(run(), values);
  for (long uid : SIDE_BY_SIDE) {
    expectAstmIsoAverage(run(), uid, E);
    EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(uid, EL, 1));
  }
  expectSodiumIndex(run(), 14823, 1.49);
  for (long uid : IDS) {
    // Only one grade has an index; for the other five find() must return null.
    if (uid != 14823) {
      EXPECT_EQ(nullptr, run().find(uid, RI, 0, 0)) << uid;
    }
  }
  // 14823 keeps its ISO modulus in phase 0, whereas the side-by-side grades have their ISO
  // elongation in phase 1.
  EXPECT_EQ("ISO 527", run().phaseLabel(14823, E, 0));
}

TEST(PMMA_AcrylicsP08_Cyrolite, CrossHeadSpeeds) {
  // The phase decides which speed is expected: 14821's elongation has 0 for label and note in
  // phase 0, but 50 for both in phase 1.
  const Speeds cases[] = {
      {14821, E, 1, 0, 1, 1},    {14821, YS, 0, 0, 50, 50}, {14821, EL, 1, 1, 50, 50},
      {14821, EL, 0, 0, 0, 0},   {14823, E, 0, 0, 1, 1},    {14823, UTS, 0, 0, 50, 50},
      {14823, EL, 0, 0, 50, 50}, {14824, E, 0, -1, 0, 0},   {14826, EL, 1, 0, 50, 50},
  };
  expectSpeeds(run(), cases);
}

// Every set cites the CYROLITE sheet but MD 6N S000's index.
TEST(PMMA_AcrylicsP08_Cyrolite, References) {
  const FXString cyrolite = run().at(14821, UTS, 0).getReference();
  const FXString sheet = run().at(14823, RI, 0, 0).getReference();
  EXPECT_NE(cyrolite, sheet);
  // Both uid and property must match, because the other sets of 14823 cite the same source as the
  // remaining grades.
  expectCitations(run(), IDS, [&](long uid, int p, int) { return uid == 14823 && p == RI ? sheet : cyrolite; });
}

}  // namespace
