// ACRYLITE/PLEXIGLAS 8N SuPure and the Resist grades
// (zDefinePMMA_AcrylicsP03): the records behind the separator, the grades'
// expansion sets and data-sheet values, the three moduli of zk5BR, the
// speeds of the ISO values, and the advisor's flexural values.
#include <gtest/gtest.h>

#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

const Acrylics& run() { return classRun(3, 11, 10); }

const std::vector<long> IDS = {14864, -1, 14817, 14832, 14834, 14811, 14835, 14836, 14812, 14837};

const char* ISO = "ISO(11359)ISO";
const char* ASTM = "ASTM(D696)ASTM";

const Grade GRADES[] = {
    {14864, 0, 7.2e-5, 323.16, 1.19, ISO},      {14817, 385.15, 1.1e-4, 323.16, 1.16, ISO},
    {14832, 381.15, 8.0e-5, 323.16, 1.18, ISO}, {14834, 381.15, 8.0e-5, 323.16, 1.18, ISO},
    {14811, 0, 7.2e-5, 373.16, 1.18, ASTM},     {14835, 381.15, 9.0e-5, 323.16, 1.17, ISO},
    {14836, 0, 9.0e-5, 323.16, 1.17, ISO},      {14812, 0, 7.2e-5, 373.16, 1.16, ASTM},
    {14837, 382.15, 1.1e-4, 323.16, 1.16, ISO},
};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RI = P::REFRACTIVE_INDEX_VS_T;
const int FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS;

TEST(PMMA_AcrylicsP03_SuPureResist, AppendsTenRecordsInOrder) {
  expectRecordOrder(run(), IDS);
  expectGrades(run(), GRADES);
  const std::map<long, int> sets = {{14864, 11}, {14817, 11}, {14832, 11}, {14834, 9}, {14811, 14},
                                    {14835, 9},  {14836, 9},  {14812, 10}, {14837, 11}};
  expectSetCounts(run(), sets);
  // Six grades lead their notes with the UL 94 rating; zk4HC, zk5HC and
  // zk5HF name the Vicat temperature alone.
  for (long uid : {14864L, 14817L, 14832L, 14811L, 14812L, 14837L})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("UL 94: HB, Vicat")) << uid;
  for (long uid : {14834L, 14835L, 14836L})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature = $$")) << uid;
  // zk4BR and zk4HC, zk5HC and zk5HF share their expansion sets.
  for (int p : {(int)P::DL_L, (int)P::DENSITY, (int)P::MTE, (int)P::CTE}) {
    EXPECT_TRUE(sameCurve(run().at(14832, p, 0), run().at(14834, p, 0))) << p;
    EXPECT_TRUE(sameCurve(run().at(14835, p, 0), run().at(14836, p, 0))) << p;
  }
}

TEST(PMMA_AcrylicsP03_SuPureResist, DataSheetValues) {
  const SheetValue values[] = {
      {14864, UTS, 0, -1, 77.9}, {14864, E, 0, 0, 3.2},     {14864, EL, 0, 1, 5.0},   {14864, EL, 0, 0, 5.0},
      {14864, FS, 0, -1, 111.7}, {14864, FM, 0, -1, 3.5},   {14817, E, 0, 0, 2.2},    {14817, YS, 0, 0, 55.0},
      {14817, EL, 0, 0, 45.0},   {14817, EL, 0, 1, 5.0},    {14817, FS, 0, -1, 61.6}, {14817, FM, 0, -1, 1.5},
      {14832, E, 0, 0, 2.8},     {14832, YS, 0, 0, 71.0},   {14832, EL, 0, 0, 19.0},  {14832, EL, 0, 1, 4.5},
      {14832, FS, 0, -1, 102.0}, {14832, FM, 0, -1, 2.7},   {14834, E, 0, 0, 2.9},    {14834, YS, 0, 0, 68.0},
      {14834, EL, 0, 0, 17.0},   {14835, YS, 0, 0, 63.0},   {14835, EL, 0, 0, 28.0},  {14836, E, 0, 0, 2.5},
      {14836, YS, 0, 0, 55.0},   {14836, EL, 0, 0, 25.0},   {14836, EL, 0, 1, 4.5},   {14837, E, 0, 0, 1.8},
      {14837, YS, 0, 0, 45.0},   {14837, EL, 0, 0, 54.0},   {14837, FS, 0, -1, 62.8}, {14837, FM, 0, -1, 1.7},
      {14811, UTS, 0, -1, 62.0}, {14811, E, 0, -1, 2.5},    {14811, E, 1, 0, 2.4},    {14811, E, 2, -1, 2.45},
      {14811, YS, 0, 0, 62.0},   {14811, EL, 0, 0, 30.0},   {14811, EL, 0, 1, 5.0},   {14811, FS, 0, -1, 88.7},
      {14811, FM, 0, -1, 2.3},   {14812, UTS, 0, -1, 43.4}, {14812, E, 0, -1, 1.5},   {14812, EL, 0, 0, 55.0},
      {14812, EL, 0, 1, 5.0},    {14812, FS, 0, -1, 59.3},  {14812, FM, 0, -1, 1.5},
  };
  expectSheetValues(run(), values);
  for (long uid : IDS) {
    if (uid > 0 && uid != 14812) expectSodiumIndex(run(), uid, 1.49);
  }
  EXPECT_EQ(nullptr, run().find(14812, RI, 0, 0));
  // Only 8N SuPure, zk5BR and zk6 give a tensile strength; only the ISO
  // layout and zk5BR a yield strength; zk4HC, zk5HC and zk5HF no flexural
  // values.
  for (long uid : {14817L, 14832L, 14834L, 14835L, 14836L, 14837L}) {
    EXPECT_EQ(nullptr, run().find(uid, UTS, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, UTS, 0, 0)) << uid;
  }
  for (long uid : {14864L, 14812L}) EXPECT_EQ(nullptr, run().find(uid, YS, 0, 0)) << uid;
  for (long uid : {14834L, 14835L, 14836L}) EXPECT_EQ(nullptr, run().find(uid, FS, 0)) << uid;
  // zk5BR's third modulus is the mean of its ASTM and ISO values.
  expectAstmIsoAverage(run(), 14811, E);
}

TEST(PMMA_AcrylicsP03_SuPureResist, CrossHeadSpeeds) {
  const Speeds cases[] = {
      {14864, E, 0, 0, 1, 1},    {14864, UTS, 0, -1, 0, 0}, {14864, EL, 0, 1, 0, 0},   {14817, E, 0, 0, 1, 1},
      {14817, YS, 0, 0, 50, 50}, {14817, EL, 0, 0, 50, 50}, {14817, EL, 0, 1, 50, 50}, {14837, EL, 0, 0, 50, 50},
      {14811, E, 1, 0, 1, 1},    {14811, YS, 0, 0, 50, 50}, {14811, EL, 0, 0, 0, 0},   {14812, EL, 0, 1, 0, 0},
  };
  expectSpeeds(run(), cases);
  EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(14817, EL, 0));
  EXPECT_EQ("at break", run().orientationLabel(14817, EL, 0, 0));
}

// 8N SuPure cites the advisor throughout, the Resist grades the data sheet
// but for the flexural values of AG 100, zk4BR and zk6BR.
TEST(PMMA_AcrylicsP03_SuPureResist, References) {
  const FXString advisor = run().at(14864, UTS, 0).getReference();
  const FXString sheet = run().at(14817, E, 0, 0).getReference();
  EXPECT_NE(sheet, advisor);
  expectCitations(run(), IDS, [&](long uid, int p, int) {
    const bool advisedFlexure = uid == 14817 || uid == 14832 || uid == 14837;
    return uid == 14864 || (advisedFlexure && (p == FS || p == FM)) ? advisor : sheet;
  });
}

}  // namespace
