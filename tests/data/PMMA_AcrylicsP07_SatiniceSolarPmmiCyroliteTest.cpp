// The Satinice zx 21 grades, Solar IM20, the PMMI grades and the first
// CYROLITE grades (zDefinePMMA_AcrylicsP07): the four groups behind their
// separators, the grades' expansion sets and data-sheet values, the
// CYROLITE sheet's ASTM and ISO values side by side, and the sheets cited.
#include <gtest/gtest.h>

#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

const Acrylics& run() { return classRun(7, 15, 12); }

const std::vector<long> IDS = {14882, 14883, 14884, 14885, -1, 14814, -1, 14819, 14866, -1, 14818, 14820};

const char* ISO = "ISO(11359)ISO";
const char* ASTM = "ASTM(D696)ASTM";

const Grade GRADES[] = {
    {14882, 0, 7.2e-5, 373.16, 1.15, ISO},   {14883, 0, 7.2e-5, 373.16, 1.15, ISO},
    {14884, 0, 7.2e-5, 373.16, 1.15, ISO},   {14885, 0, 7.2e-5, 373.16, 1.15, ISO},
    {14814, 0, 8.0e-5, 323.16, 1.19, ISO},   {14819, 423.15, 5.3e-5, 323.16, 1.21, ISO},
    {14866, 0, 5.7e-5, 323.16, 1.21, ISO},   {14818, 0, 9.5e-5, 373.16, 1.08, ASTM},
    {14820, 0, 9.25e-5, 373.16, 1.11, ASTM},
};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RI = P::REFRACTIVE_INDEX_VS_T;
const int FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS;

TEST(PMMA_AcrylicsP07_SatiniceSolarPmmiCyrolite, AppendsTwelveRecordsInOrder) {
  expectRecordOrder(run(), IDS);
  expectGrades(run(), GRADES);
  const std::map<long, int> sets = {{14882, 11}, {14883, 11}, {14884, 11}, {14885, 11}, {14814, 7},
                                    {14819, 8},  {14866, 8},  {14818, 15}, {14820, 15}};
  expectSetCounts(run(), sets);
  // The PMMI grades: an imide composition, other names by their polymer,
  // notes leading with the UL 94 rating.
  for (long uid : {14819L, 14866L}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ("PMMI", str(m.getComposition())) << uid;
    const std::string name = str(m.getFullName());
    EXPECT_EQ("PMMI ACRYMID " + name.substr(name.find(' ') + 1) + " PLEXIMID " + name.substr(name.find(' ') + 1),
              str(m.getOtherNames()));
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("UL 94: HB, Vicat softening temperature = $$1")) << uid;
  }
  for (long uid : {14818L, 14820L}) {
    EXPECT_EQ("PMMA", str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ("PMMA", str(run().byId(uid).getComposition())) << uid;
  }
  // The four zx 21 grades hold the same sets.
  for (long uid : {14883L, 14884L, 14885L}) expectSameSets(run(), 14882, uid);
}

TEST(PMMA_AcrylicsP07_SatiniceSolarPmmiCyrolite, DataSheetValues) {
  const SheetValue values[] = {
      {14882, UTS, 0, -1, 59.0}, {14882, E, 0, -1, 2.8},   {14882, EL, 0, 1, 4.0},    {14882, EL, 0, 0, 30.0},
      {14882, FS, 0, -1, 128.9}, {14882, FM, 0, -1, 2.1},  {14814, UTS, 0, -1, 77.0}, {14814, E, 0, -1, 3.3},
      {14814, EL, 0, 0, 5.5},    {14819, E, 0, 0, 4.0},    {14819, UTS, 0, 0, 80.0},  {14819, EL, 0, 0, 3.0},
      {14866, E, 0, 0, 4.0},     {14866, UTS, 0, 0, 80.0}, {14866, EL, 0, 0, 3.0},    {14818, UTS, 0, -1, 36.3},
      {14818, E, 0, -1, 1.9},    {14818, E, 1, 0, 1.7},    {14818, E, 2, -1, 1.8},    {14818, EL, 0, 0, 13.9},
      {14818, EL, 0, 1, 3.8},    {14818, YS, 0, 0, 35.0},  {14818, EL, 1, 0, 23.0},   {14818, EL, 1, 1, 3.9},
      {14818, FS, 0, -1, 67.6},  {14818, FM, 0, -1, 1.8},  {14820, UTS, 0, -1, 46.9}, {14820, E, 0, -1, 2.2},
      {14820, E, 1, 0, 2.4},     {14820, E, 2, -1, 2.3},   {14820, EL, 0, 0, 9.5},    {14820, EL, 0, 1, 4.0},
      {14820, YS, 0, 0, 51.0},   {14820, EL, 1, 0, 11.0},  {14820, EL, 1, 1, 3.4},    {14820, FS, 0, -1, 72.4},
      {14820, FM, 0, -1, 2.3},
  };
  expectSheetValues(run(), values);
  for (long uid : {14882L, 14883L, 14884L, 14885L}) expectSodiumIndex(run(), uid, 1.49);
  expectSodiumIndex(run(), 14819, 1.53);
  expectSodiumIndex(run(), 14866, 1.5);
  for (long uid : {14814L, 14818L, 14820L}) EXPECT_EQ(nullptr, run().find(uid, RI, 0, 0)) << uid;
  // The average modulus of the CYROLITE grades is the mean of the other two.
  for (long uid : {14818L, 14820L}) {
    expectAstmIsoAverage(run(), uid, E);
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, YS, 0));
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, EL, 0));
    EXPECT_EQ(nullptr, run().find(uid, YS, 1, 0));
  }
}

TEST(PMMA_AcrylicsP07_SatiniceSolarPmmiCyrolite, CrossHeadSpeeds) {
  const Speeds cases[] = {
      {14882, E, 0, -1, 0, 1},   {14882, EL, 0, 0, 0, 0},   {14814, E, 0, -1, 0, 0},   {14814, EL, 0, 0, 0, 0},
      {14819, E, 0, 0, 1, 1},    {14819, UTS, 0, 0, 5, 5},  {14866, EL, 0, 0, 5, 5},   {14818, E, 1, 0, 1, 1},
      {14818, YS, 0, 0, 50, 50}, {14818, EL, 1, 0, 50, 50}, {14820, EL, 1, 1, 50, 50}, {14820, EL, 0, 1, 0, 0},
  };
  expectSpeeds(run(), cases);
}

// TT50's index cites the PLEXIGLAS/ACRYLITE sheet, its other sets the
// PLEXIMID/ACRYMID sheet; TT70 and the zx 21 grades cite the advisor, the
// CYROLITE grades their sheet, Solar IM20 the data sheet.
TEST(PMMA_AcrylicsP07_SatiniceSolarPmmiCyrolite, References) {
  const FXString advisor = run().at(14882, UTS, 0).getReference();
  const FXString sheet = run().at(14814, UTS, 0).getReference();
  const FXString pleximid = run().at(14819, E, 0, 0).getReference();
  const FXString cyrolite = run().at(14818, E, 0).getReference();
  const std::map<long, FXString> cites = {{14882, advisor}, {14883, advisor},  {14884, advisor},
                                          {14885, advisor}, {14814, sheet},    {14819, pleximid},
                                          {14866, advisor}, {14818, cyrolite}, {14820, cyrolite}};
  expectCitations(run(), IDS, [&](long uid, int p, int) { return uid == 14819 && p == RI ? sheet : cites.at(uid); });
  EXPECT_NE(sheet, pleximid);
  EXPECT_NE(advisor, cyrolite);
}

}  // namespace
