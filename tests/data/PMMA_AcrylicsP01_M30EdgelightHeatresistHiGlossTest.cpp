// The ACRYLITE/PLEXIGLAS M30, Edgelight, Heatresist and Hi-Gloss grades
// (zDefinePMMA_AcrylicsP01): the four groups behind their separators, the
// grades' expansion sets and data-sheet values, the cross-head speeds their
// labels and notes name, the three test standards of Heatresist hw55, and
// the sheets each set cites.
#include <gtest/gtest.h>

#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

const Acrylics& run() { return classRun(1, 13, 14); }

const std::vector<long> IDS = {14810, -1, 14847, 14848, 14849, 14850, -1, 14807, 14865, -1, 14831, 14808, 14886, 14889};

const char* ISO = "ISO(11359)ISO";
const char* ASTM = "ASTM(D696)ASTM";

const Grade GRADES[] = {
    {14810, 0, 7.2e-5, 373.16, 1.19, ASTM},     {14847, 390.15, 8.0e-5, 323.16, 1.19, ISO},
    {14848, 390.15, 8.0e-5, 323.16, 1.19, ISO}, {14849, 390.15, 8.0e-5, 323.16, 1.19, ISO},
    {14850, 390.15, 8.0e-5, 323.16, 1.19, ISO}, {14807, 0, 7.0e-5, 373.16, 1.19, ASTM},
    {14865, 394.15, 6.6e-5, 323.16, 1.19, ISO}, {14831, 390.15, 8.0e-5, 323.16, 1.19, ISO},
    {14808, 390.15, 8.0e-5, 323.16, 1.19, ISO}, {14886, 394.15, 8.0e-5, 323.16, 1.19, ISO},
    {14889, 393.15, 9.0e-5, 323.16, 1.18, ISO},
};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RI = P::REFRACTIVE_INDEX_VS_T;

TEST(PMMA_AcrylicsP01_M30EdgelightHeatresistHiGloss, AppendsFourteenRecordsInOrder) {
  expectRecordOrder(run(), IDS);
  expectGrades(run(), GRADES);
  const std::map<long, int> sets = {{14810, 11}, {14847, 8}, {14848, 8}, {14849, 8}, {14850, 8}, {14807, 16},
                                    {14865, 7},  {14831, 7}, {14808, 7}, {14886, 7}, {14889, 7}};
  expectSetCounts(run(), sets);
  EXPECT_EQ(0u, str(run().byId(14865).getMaterialNote()).find("UL 94: HB, Vicat softening temperature = $$115C$$"));
}

// The four Edgelight grades hold the same sets.
TEST(PMMA_AcrylicsP01_M30EdgelightHeatresistHiGloss, EdgelightGradesShareTheirSets) {
  for (long uid : {14848L, 14849L, 14850L}) expectSameSets(run(), 14847, uid);
}

TEST(PMMA_AcrylicsP01_M30EdgelightHeatresistHiGloss, DataSheetValues) {
  const SheetValue values[] = {
      {14810, UTS, 0, -1, 63.4},
      {14810, E, 0, -1, 3.2},
      {14810, EL, 0, 0, 3.0},
      {14810, EL, 0, 1, 3.0},
      {14810, P::FLEXURAL_STRENGTH, 0, -1, 106.9},
      {14810, P::FLEXURAL_MODULUS, 0, -1, 3.2},
      {14847, E, 0, 0, 3.3},
      {14847, UTS, 0, 0, 77.0},
      {14847, EL, 0, 0, 5.5},
      {14807, UTS, 0, -1, 86.0},
      {14807, UTS, 1, 0, 80.0},
      {14807, UTS, 2, -1, 83.0},
      {14807, E, 0, -1, 3.8},
      {14807, E, 1, 0, 3.6},
      {14807, E, 2, -1, 3.7},
      {14807, EL, 0, 0, 3.0},
      {14807, EL, 0, 1, 3.0},
      {14807, EL, 1, 0, 3.5},
      {14807, P::FLEXURAL_STRENGTH, 0, -1, 136.5},
      {14807, P::FLEXURAL_MODULUS, 0, -1, 3.5},
      {14865, E, 0, 0, 3.5},
      {14865, UTS, 0, 0, 50.0},
      {14865, EL, 0, 0, 3.1},
      {14831, E, 0, 0, 3.3},
      {14831, YS, 0, 0, 77.0},
      {14831, EL, 0, 0, 5.5},
      {14808, UTS, 0, 0, 77.0},
      {14886, UTS, 0, 0, 50.0},
      {14886, E, 0, 0, 3.5},
      {14886, EL, 0, 0, 3.1},
      {14889, UTS, 0, 0, 68.0},
      {14889, E, 0, 0, 2.7},
      {14889, EL, 0, 0, 10.0},
  };
  expectSheetValues(run(), values);
  // The averages of hw55 are the means of its ASTM and ISO values.
  for (int p : {E, UTS}) expectAstmIsoAverage(run(), 14807, p);
  // 8N black gives a yield strength where FT-8 gives a tensile strength.
  EXPECT_EQ(nullptr, run().find(14831, UTS, 0, 0));
  EXPECT_EQ(nullptr, run().find(14808, YS, 0, 0));
  const long indexed[] = {14810, 14847, 14848, 14849, 14850, 14807};
  for (long uid : indexed) expectSodiumIndex(run(), uid, uid == 14807 ? 1.51 : 1.49);
  for (long uid : {14865L, 14831L, 14808L, 14886L, 14889L}) EXPECT_EQ(nullptr, run().find(uid, RI, 0, 0)) << uid;
}

// The Edgelight strength and elongation are labelled at 5 mm/min and noted
// at 50; NTA-1 names 50 for its strength and labels its elongation at 5.
TEST(PMMA_AcrylicsP01_M30EdgelightHeatresistHiGloss, CrossHeadSpeeds) {
  const Speeds cases[] = {
      {14847, E, 0, 0, 1, 1},     {14847, UTS, 0, 0, 5, 50}, {14847, EL, 0, 0, 5, 50},  {14850, UTS, 0, 0, 5, 50},
      {14850, EL, 0, 0, 5, 50},   {14807, UTS, 1, 0, 5, 5},  {14807, E, 1, 0, 1, 1},    {14807, EL, 1, 0, 5, 5},
      {14807, EL, 0, 0, 0, 0},    {14865, EL, 0, 0, 0, 0},   {14831, YS, 0, 0, 5, 5},   {14886, EL, 0, 0, 5, 5},
      {14889, UTS, 0, 0, 50, 50}, {14889, EL, 0, 0, 5, 50},  {14810, UTS, 0, -1, 0, 0},
  };
  expectSpeeds(run(), cases);
  EXPECT_EQ("ISO 527", run().phaseLabel(14865, EL, 0));
  EXPECT_EQ("ASTM D638", run().phaseLabel(14807, UTS, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(14807, UTS, 1));
  EXPECT_EQ("average of ASTM and ISO measurements", run().phaseLabel(14807, E, 2));
  EXPECT_EQ(run().phaseLabel(14807, E, 2) + ", room temperature value", str(run().at(14807, E, 2).getNote()));
}

// hw55's ISO and average values cite the CYROLITE sheet, FT15 every set the
// advisor, M30 its index the advisor; the rest cite the data sheet.
TEST(PMMA_AcrylicsP01_M30EdgelightHeatresistHiGloss, References) {
  const FXString sheet = run().at(14810, UTS, 0).getReference();
  const FXString advisor = run().at(14810, RI, 0, 0).getReference();
  const FXString cyrolite = run().at(14807, UTS, 1, 0).getReference();
  EXPECT_NE(sheet, advisor);
  EXPECT_NE(sheet, cyrolite);
  EXPECT_NE(advisor, cyrolite);
  expectCitations(run(), IDS, [&](long uid, int p, int phase) {
    if (uid == 14807) return phase > 0 ? cyrolite : sheet;
    return uid == 14865 || (uid == 14810 && p == RI) ? advisor : sheet;
  });
}

}  // namespace
