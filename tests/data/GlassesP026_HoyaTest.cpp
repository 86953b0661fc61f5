// The Hoya very dense flints FDS90, FDS90(P), FDS90-SG and FDS90-SGP
// (zDefineGlassesP026): the four full records with their data sets by
// number, the relations of the room-temperature values, the expansion
// groups, the melts, the index at eleven temperatures and ten wavelengths,
// the transmission curves and the files they cite, and what the variants
// share with FDS90.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ReferencesGlasses.h"
#include "support/DataTestSupport.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(26, 26, 40, 4);
  return glasses;
}

const long FDS90 = 14151, FDS90P = 14152, FDS90SG = 14153, FDS90SGP = 17348;

const CountRow ROWS[] = {
    {FDS90, "Hoya FDS90", 29, 7}, {FDS90P, "Hoya FDS90(P)", 29, 7},
    {FDS90SG, "Hoya FDS90-SG", 29, 7}, {FDS90SGP, "Hoya FDS90-SGP", 29, 7},
};

enum File { F2017, F2024 };
struct HoyaRow {
  long uid;
  const char* code;
  File file, transmissionFile;
  double expansionHi, visHi, lo20;
  double least;  // what the 10 mm curve passes at 600 nm at the least
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {FDS90, "847-238", F2017, F2017, 573.16, 970.16, 404, 0.99, {11, 11, 10}},
    {FDS90P, "847-239", F2017, F2017, 573.16, 970.16, 404, 0.99, {11, 11, 10}},
    {FDS90SG, "847-238", F2017, F2017, 573.16, 970.16, 404, 0.98, {11, 11, 8}},
    {FDS90SGP, "847-238", F2024, F2024, 573, 970, 365, 0.98, {11, 9, 7}},
};

FXString fileOf(File f) {
  return f == F2024 ? FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024)
                    : FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017);
}

bool sameTexts(const BlockOfData& a, const BlockOfData& b) {
  if (a.getNumOfEqu() != b.getNumOfEqu()) return false;
  for (int k = 0; k < a.getNumOfEqu(); ++k)
    if (str(a.getEquation(k)) != str(b.getEquation(k)) || a.getTemperature(k + 1) != b.getTemperature(k + 1))
      return false;
  return a.getTemperature(0) == b.getTemperature(0);
}

std::string withoutConstant(const BlockOfData& d) {
  const std::string e = str(d.getEquation(0));
  return e.substr(0, e.rfind(' '));
}

TEST(GlassesP026_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(116, total.curves);
  EXPECT_EQ(28, total.singles);
  EXPECT_EQ("847-238 N-SF57 S-TIH53 J-SF03 (K-SFLDn3) H-ZF52", str(g().byId(FDS90).getOtherNames()));
  EXPECT_EQ("847-239 N-SF57 S-TIH53 J-SF03 K-SFLDn3 H-ZF52", str(g().byId(FDS90P).getOtherNames()));
}

// FDS90-SGP's other names hold the equivalents alone; its code stands only in
// its note.  FDS90(P)'s transmission cites the 2017 file with "984".
TEST(GlassesP026_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA) {
    const FXString transmission = r.uid == FDS90P ? fileOf(F2017)
                                  : r.file == F2024 ? fileOf(F2024)
                                                    : FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021);
    expectHoyaRecordOf(g(), r.uid, r.code, 588, 604, 697, 885.15, 0.01, 0.61, 0.0046838, 3.50, fileOf(r.file),
                       r.file == F2024 ? "984" : "944", transmission, false, r.uid != FDS90SGP);
    for (int q = 0; q < 3; ++q)
      EXPECT_EQ("984", str(g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0).getAddEditHistoryVersionStr())) << r.uid;
  }
}

TEST(GlassesP026_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    expectFullExpansion(g(), r.uid, 3.50, r.expansionHi);
    expectMeltOn(g(), r.uid, 588, 604, 697, r.visHi, r.file == F2024 ? "984" : "944");
  }
}

TEST(GlassesP026_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) {
    expectFullIndex(g(), r.uid, r.code, 1e-6);
    EXPECT_EQ(r.lo20, g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0)) << r.uid;
  }
}

TEST(GlassesP026_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      expectHoyaTransmission(g(), r.uid, q, 2500, 1e-6, r.least);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
    }
  }
}

// FDS90-SG repeats every data set of FDS90 but the transmission; FDS90(P)
// repeats its thermal data, melt, transmission and 587.6 nm curve, moves the
// other curves against temperature to its own 20 C index (their constants
// alone differ) and has its own index against wavelength.
TEST(GlassesP026_Hoya, WhatTheVariantsShareWithFDS90) {
  const Material& a = g().byId(FDS90);
  DataTest::forEachDataSet(a, [&](int prop, int phase, int orientation, const BlockOfData& set) {
    SCOPED_TRACE(testing::Message() << prop << " " << phase << " " << orientation);
    const BlockOfData& sg = g().at(FDS90SG, prop, phase, orientation);
    const BlockOfData& p = g().at(FDS90P, prop, phase, orientation);
    if (prop == P::TRANSMISSION_VS_WL) {
      EXPECT_FALSE(sameTexts(set, sg));
      EXPECT_TRUE(sameTexts(set, p));
      EXPECT_NE(str(set.getReference()), str(p.getReference()));
    } else if (prop == P::REFRACTIVE_INDEX_VS_WL) {
      EXPECT_TRUE(sameTexts(set, sg));
      EXPECT_FALSE(sameTexts(set, p));
    } else if (prop == P::REFRACTIVE_INDEX_VS_T) {
      EXPECT_TRUE(sameTexts(set, sg));
      EXPECT_EQ(orientation == 5, sameTexts(set, p));
      EXPECT_EQ(withoutConstant(set), withoutConstant(p));
    } else {
      EXPECT_TRUE(sameTexts(set, sg));
      EXPECT_TRUE(sameTexts(set, p));
    }
  });
}

}  // namespace
