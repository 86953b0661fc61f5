// The ACRYLITE/PLEXIGLAS Hi-Gloss, LED and Optical grades
// (zDefinePMMA_AcrylicsP02): the three groups behind their separators, the
// grades' expansion sets and data-sheet values, the LED grades sharing
// their sets, the order and speeds of the elongations, and the form a
// single value is stored in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

const Acrylics& run() { return classRun(2, 17, 13); }

const std::vector<long> IDS = {14890, 14816, 14887, 14888, -1, 14867, 14868, 14869, 14870, -1, 14861, 14862, 14863};

const char* ISO = "ISO(11359)ISO";

const Grade GRADES[] = {
    {14890, 399.15, 9.0e-5, 323.16, 1.18, ISO}, {14816, 386.15, 1.1e-4, 323.16, 1.16, ISO},
    {14887, 390.15, 8.0e-5, 323.16, 1.19, ISO}, {14888, 390.15, 8.0e-5, 323.16, 1.19, ISO},
    {14867, 0, 7.2e-5, 373.16, 1.18, ISO},      {14868, 0, 7.2e-5, 373.16, 1.18, ISO},
    {14869, 0, 7.2e-5, 373.16, 1.18, ISO},      {14870, 0, 7.2e-5, 373.16, 1.18, ISO},
    {14861, 0, 7.2e-5, 323.16, 1.19, ISO},      {14862, 0, 7.2e-5, 323.16, 1.19, ISO},
    {14863, 0, 7.2e-5, 323.16, 1.19, ISO},
};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RI = P::REFRACTIVE_INDEX_VS_T;

TEST(PMMA_AcrylicsP02_HiGlossLedOptical, AppendsThirteenRecordsInOrder) {
  expectRecordOrder(run(), IDS);
  expectGrades(run(), GRADES);
  const std::map<long, int> sets = {{14890, 7},  {14816, 8},  {14887, 7}, {14888, 7}, {14867, 11}, {14868, 11},
                                    {14869, 11}, {14870, 11}, {14861, 9}, {14862, 8}, {14863, 10}};
  expectSetCounts(run(), sets);
  // The LED and Optical grades lead their notes with the UL 94 rating.
  for (int i = 5; i < 13; ++i) {
    if (IDS[i] > 0) {
      EXPECT_EQ(0u, str(run().record(i).getMaterialNote()).find("UL 94: HB, Vicat softening temperature = $$"))
          << IDS[i];
    }
  }
}

// The four LED grades hold the same sets.
TEST(PMMA_AcrylicsP02_HiGlossLedOptical, LedGradesShareTheirSets) {
  for (long uid : {14868L, 14869L, 14870L}) {
    EXPECT_EQ(run().byId(14867).getMaterialNote(), run().byId(uid).getMaterialNote());
    expectSameSets(run(), 14867, uid);
  }
}

TEST(PMMA_AcrylicsP02_HiGlossLedOptical, DataSheetValues) {
  const SheetValue values[] = {
      {14890, UTS, 0, 0, 60},
      {14890, E, 0, 0, 2.9},
      {14890, EL, 0, 0, 2.6},
      {14816, E, 0, 0, 2.1},
      {14816, YS, 0, 0, 54},
      {14816, EL, 0, 0, 48},
      {14816, EL, 0, 1, 5},
      {14887, UTS, 0, 0, 67},
      {14887, E, 0, 0, 3.3},
      {14887, EL, 0, 0, 3.9},
      {14888, UTS, 0, 0, 63},
      {14888, E, 0, 0, 3.4},
      {14888, EL, 0, 0, 1.9},
      {14867, UTS, 0, -1, 80},
      {14867, E, 0, 0, 3.2},
      {14867, EL, 0, 1, 5},
      {14867, EL, 0, 0, 5},
      {14867, P::FLEXURAL_STRENGTH, 0, -1, 128.9},
      {14867, P::FLEXURAL_MODULUS, 0, -1, 2.9},
      {14861, UTS, 0, -1, 63},
      {14861, E, 0, 0, 3.3},
      {14862, E, 0, -1, 3.3},
      {14862, EL, 0, 0, 5},
      {14863, UTS, 0, -1, 74.6},
      {14863, E, 0, 0, 3.2},
      {14863, P::FLEXURAL_STRENGTH, 0, -1, 98.6},
  };
  expectSheetValues(run(), values);
  for (int i = 5; i < 13; ++i) {
    if (IDS[i] > 0) expectSodiumIndex(run(), IDS[i], 1.49);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(nullptr, run().find(IDS[i], RI, 0, 0)) << IDS[i];
  // NTA-5 black has a yield strength and no tensile strength, POQ64 no
  // strength at all, POQ66 a flexural strength without a modulus.
  EXPECT_EQ(nullptr, run().find(14816, UTS, 0, 0));
  EXPECT_EQ(nullptr, run().find(14862, UTS, 0));
  EXPECT_EQ(nullptr, run().find(14862, E, 0, 0));
  EXPECT_EQ(nullptr, run().find(14863, P::FLEXURAL_MODULUS, 0));
}

TEST(PMMA_AcrylicsP02_HiGlossLedOptical, CrossHeadSpeeds) {
  const Speeds cases[] = {
      {14890, UTS, 0, 0, 5, 5},  {14890, EL, 0, 0, 5, 5},   {14816, YS, 0, 0, 50, 50}, {14816, EL, 0, 0, 50, 50},
      {14816, EL, 0, 1, 50, 50}, {14867, UTS, 0, -1, 0, 0}, {14867, E, 0, 0, 1, 1},    {14867, EL, 0, 1, 0, 0},
      {14867, EL, 0, 0, 0, 0},   {14862, E, 0, -1, 0, 0},   {14863, E, 0, 0, 1, 1},
  };
  expectSpeeds(run(), cases);
  EXPECT_EQ("at yield", run().orientationLabel(14867, EL, 0, 1));
  EXPECT_EQ("at break", run().orientationLabel(14867, EL, 0, 0));
}

// A phase-level single value is one segment on [293.15, 293.15] written
// with eight decimals, an orientation-level one with six; the Hi-Gloss
// grades cite the data sheet, the others the advisor.
TEST(PMMA_AcrylicsP02_HiGlossLedOptical, SingleValuesAndReferences) {
  const BlockOfData& phaseLevel = run().at(14867, UTS, 0);
  EXPECT_EQ("8.00000000E+01", str(phaseLevel.getEquation(0)));
  EXPECT_EQ(293.15, phaseLevel.getTemperature(0));
  EXPECT_EQ(293.15, phaseLevel.getTemperature(1));
  EXPECT_EQ("3.200000E+00", str(run().at(14867, E, 0, 0).getEquation(0)));
  const FXString sheet = run().at(14890, UTS, 0, 0).getReference();
  const FXString advisor = run().at(14867, UTS, 0).getReference();
  EXPECT_NE(sheet, advisor);
  // The Hi-Gloss grades are the first four records.
  expectCitations(run(), IDS, [&](long uid, int, int) {
    return std::find(IDS.begin(), IDS.begin() + 4, uid) != IDS.begin() + 4 ? sheet : advisor;
  });
}

}  // namespace
