// The further ACRYLITE/PLEXIGLAS Softlight grades and the Satinice zd
// grades (zDefinePMMA_AcrylicsP06): the eleven materials in order, the
// grades' expansion sets and data-sheet values, the Softlight speeds (zk6BR
// df22 at 50 mm/min throughout), and the sheets cited.
#include <gtest/gtest.h>

#include <string>

#include "data/PMMA_AcrylicsTestSupport.h"

namespace {

using namespace PMMA_AcrylicsTest;

// Hands the same records to four tests, which check order and set counts, then sheet values,
// cross-head speeds and citations. They look materials up by uid, and satinice() splits these into
// two groups with different expectations. The last argument, 11, equals the length of IDS, so a
// new grade touches both, and GRADES too.
const Acrylics& run() { return classRun(6, 23, 11); }

const std::vector<long> IDS = {14853, 14854, 14855, 14858, 14856, 14857, 14879, 14880, 14881, 14859, 14860};

const char* ISO = "ISO(11359)ISO";

const Grade GRADES[] = {
    {14853, 379.15, 6.3e-5, 323.16, 1.19, ISO}, {14854, 381.15, 6.3e-5, 323.16, 1.19, ISO},
    {14855, 381.15, 6.3e-5, 323.16, 1.19, ISO}, {14858, 384.15, 6.3e-5, 323.16, 1.19, ISO},
    {14856, 383.15, 6.3e-5, 323.16, 1.19, ISO}, {14857, 381.15, 6.3e-5, 323.16, 1.19, ISO},
    {14879, 0, 7.2e-5, 373.16, 1.16, ISO},      {14880, 0, 7.2e-5, 373.16, 1.15, ISO},
    {14881, 0, 7.2e-5, 373.16, 1.15, ISO},      {14859, 382.15, 9.0e-5, 323.16, 1.15, ISO},
    {14860, 382.15, 9.0e-5, 323.16, 1.15, ISO},
};

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
const int RI = P::REFRACTIVE_INDEX_VS_T, FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS;

// Relies on the three uids being consecutive, both ends included. A uid outside the range, such as
// 14860, is held to the other group's rules: 7 data sets, no refractive index and the sheet's
// citation.
bool satinice(long uid) { return uid >= 14879 && uid <= 14881; }

TEST(PMMA_AcrylicsP06_SoftlightSatiniceZd, AppendsElevenMaterialsInOrder) {
  expectRecordOrder(run(), IDS);
  expectGrades(run(), GRADES);
  for (long uid : IDS) {
    EXPECT_EQ(satinice(uid) ? 11 : 7, DataTest::countDataSets(run().byId(uid))) << uid;
    // Comparing two booleans tests both directions: the text must be in the notes of the three
    // satinice() grades and absent from the other eight.
    EXPECT_EQ(satinice(uid), str(run().byId(uid).getMaterialNote()).find("hardness Rockwell M ") != std::string::npos)
        << uid;
  }
  // 7N df22 and 7N df23 differ in their names only.
  EXPECT_EQ(run().byId(14854).getMaterialNote(), run().byId(14855).getMaterialNote());
  expectSameSets(run(), 14854, 14855);
}

TEST(PMMA_AcrylicsP06_SoftlightSatiniceZd, DataSheetValues) {
  // Fields are uid, property, phase, orientation and value. Orientation -1 addresses a set held by
  // the phase itself: 14879 has its strength 50.7 there, but its elongations 42.0 and 5.2 at
  // orientations 0 and 1.
  const SheetValue values[] = {
      {14853, E, 0, 0, 3.4},     {14853, UTS, 0, 0, 70.0},  {14853, EL, 0, 0, 6.0},   {14854, UTS, 0, 0, 65.0},
      {14854, EL, 0, 0, 2.5},    {14858, E, 0, 0, 3.3},     {14858, UTS, 0, 0, 71.0}, {14858, EL, 0, 0, 4.5},
      {14856, UTS, 0, 0, 67.0},  {14856, EL, 0, 0, 3.5},    {14857, UTS, 0, 0, 65.0}, {14857, EL, 0, 0, 2.5},
      {14859, E, 0, 0, 1.8},     {14859, UTS, 0, 0, 45.0},  {14859, EL, 0, 0, 5.0},   {14860, E, 0, 0, 1.9},
      {14860, UTS, 0, 0, 46.0},  {14879, UTS, 0, -1, 50.7}, {14879, E, 0, -1, 2.1},   {14879, EL, 0, 1, 5.2},
      {14879, EL, 0, 0, 42.0},   {14879, FS, 0, -1, 82.1},  {14879, FM, 0, -1, 2.0},  {14880, UTS, 0, -1, 44.1},
      {14880, E, 0, -1, 1.7},    {14880, EL, 0, 1, 4.0},    {14880, EL, 0, 0, 20.0},  {14880, FS, 0, -1, 69.0},
      {14880, FM, 0, -1, 1.8},   {14881, UTS, 0, -1, 51.0}, {14881, E, 0, -1, 2.3},   {14881, EL, 0, 0, 43.0},
      {14881, FS, 0, -1, 128.9}, {14881, FM, 0, -1, 2.1},
  };
  expectSheetValues(run(), values);
  for (long uid : IDS) {
    if (satinice(uid)) {
      expectSodiumIndex(run(), uid, 1.49);
      EXPECT_EQ(0u, str(run().at(uid, RI, 0, 0).getNote()).find("ASTM(D542)ASTM, ")) << uid;
    } else {
      // A null pointer from find() means the set is absent, so these lines fail if such a grade
      // gains an index or a second elongation.
      EXPECT_EQ(nullptr, run().find(uid, RI, 0, 0)) << uid;
      EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1)) << uid;
    }
  }
  // zd23 and zd24 share their expansion set, zd22 0V440 has its own density.
  EXPECT_TRUE(sameCurve(run().at(14880, P::DENSITY, 0), run().at(14881, P::DENSITY, 0)));
  // Agrees with GRADES, where 14879 has 1.16 and the other two 1.15.
  EXPECT_FALSE(sameCurve(run().at(14879, P::DENSITY, 0), run().at(14880, P::DENSITY, 0)));
}

TEST(PMMA_AcrylicsP06_SoftlightSatiniceZd, CrossHeadSpeeds) {
  // The last two numbers are the speeds in the label and in the note, which can differ: 5 and 50
  // for 14853's strength. 14859 has 50 in both for strength and elongation, but 1 in both for the
  // modulus.
  const Speeds cases[] = {
      {14853, E, 0, 0, 1, 1},    {14853, UTS, 0, 0, 5, 50}, {14853, EL, 0, 0, 5, 50},   {14857, UTS, 0, 0, 5, 50},
      {14860, UTS, 0, 0, 5, 50}, {14860, EL, 0, 0, 5, 50},  {14859, UTS, 0, 0, 50, 50}, {14859, EL, 0, 0, 50, 50},
      {14859, E, 0, 0, 1, 1},    {14879, E, 0, -1, 0, 1},   {14881, EL, 0, 0, 0, 0},
  };
  expectSpeeds(run(), cases);
}

TEST(PMMA_AcrylicsP06_SoftlightSatiniceZd, References) {
  const FXString sheet = run().at(14853, E, 0, 0).getReference();
  const FXString advisor = run().at(14879, E, 0).getReference();
  // Without this, one citation shared by all sets would pass the check below.
  EXPECT_NE(sheet, advisor);
  expectCitations(run(), IDS, [&](long uid, int, int) { return satinice(uid) ? advisor : sheet; });
}

}  // namespace
