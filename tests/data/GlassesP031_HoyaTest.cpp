// The Hoya dense lanthanum flint NBFD15-W and the dense flint NBFD25
// (zDefineGlassesP031): the two records with their data sets by number, the
// relations of the room-temperature values, the expansion groups, the melts,
// the index at eleven temperatures and ten wavelengths, the transmission
// curves, and what NBFD15-W shares with NBFD15 (zDefineGlassesP030).
#include <cmath>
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
  static const Glasses glasses(31, 31, 40, 2);
  return glasses;
}

const long NBFD15W = 14174, NBFD25 = 15032, NBFD15 = 14173;

const CountRow ROWS[] = {{NBFD15W, "Hoya NBFD15-W", 29, 7}, {NBFD25, "Hoya NBFD25", 29, 7}};

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

std::string leading(const BlockOfData& d) {
  const std::string e = str(d.getEquation(0));
  return e.substr(0, e.find("x2 ") + 2);
}

TEST(GlassesP031_Hoya, AppendsTwoGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(58, total.curves);
  EXPECT_EQ(14, total.singles);
  EXPECT_EQ("855-252  (S-NBH56)   ", str(g().byId(NBFD25).getOtherNames()));
}

TEST(GlassesP031_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  expectHoyaRecord(g(), NBFD15W, "806-333", 645, 664, 777, 943.15, 0.0111, 0.639, 0.005006, 3.47, false);
  expectHoyaRecord(g(), NBFD25, "855-252", 524, 546, 639, 826.15, 0.0109, 0.69, 0.0045394, 3.48, true);
  EXPECT_NEAR(0.16491395793499042, at(g().at(NBFD25, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  for (long uid : {NBFD15W, NBFD25})
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ("984", str(tr(uid, q).getAddEditHistoryVersionStr())) << uid;
      EXPECT_EQ(str(FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021)), str(tr(uid, q).getReference()));
    }
}

// The 2021 file ends NBFD25's expansion at 573 K and its melt at the
// softening point + 273 K, where it is 10^6.6 Pa-s.
TEST(GlassesP031_Hoya, ExpansionDensityAndMelts) {
  expectFullExpansion(g(), NBFD15W, 3.47, 573.16);
  expectFullExpansion(g(), NBFD25, 3.48, 573);
  expectMeltOn(g(), NBFD15W, 645, 664, 777, 1050.16, "944");
  expectMeltOn(g(), NBFD25, 524, 546, 639, 912, "952");
  EXPECT_NEAR(6.6, std::log10(at(g().at(NBFD25, P::VISCOSITY, 1), P::VISCOSITY, 912)), 1e-6);
}

// NBFD25's curves against temperature at 632.8, 643.9 and 656.3 nm share
// their leading terms with NBFD15's 546.1 nm curve, and its 480 nm curve
// with NBFD15's 435.8 nm one.
TEST(GlassesP031_Hoya, RefractiveIndex) {
  for (long uid : {NBFD15W, NBFD25}) {
    SCOPED_TRACE(uid);
    expectFullIndex(g(), uid, uid == NBFD25 ? "855-252" : "806-333", 1e-7);
    const BlockOfData& n20 = g().at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
    EXPECT_EQ(365, n20.getTemperature(0));
    EXPECT_EQ("measured at 587.6 nm", g().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 5));
  }
  const BlockOfData& w546 = g().at(NBFD15W, P::REFRACTIVE_INDEX_VS_T, 0, 4);
  const BlockOfData& w435 = g().at(NBFD15W, P::REFRACTIVE_INDEX_VS_T, 0, 1);
  for (int o : {6, 7, 8}) EXPECT_EQ(leading(w546), leading(g().at(NBFD25, P::REFRACTIVE_INDEX_VS_T, 0, o))) << o;
  EXPECT_EQ(leading(w435), leading(g().at(NBFD25, P::REFRACTIVE_INDEX_VS_T, 0, 2)));
  // Their linear coefficients step down by 1e-7 per curve.
  const double k632 = at(g().at(NBFD25, P::REFRACTIVE_INDEX_VS_T, 0, 6), P::REFRACTIVE_INDEX_VS_T, 301) -
                      at(g().at(NBFD25, P::REFRACTIVE_INDEX_VS_T, 0, 6), P::REFRACTIVE_INDEX_VS_T, 300);
  const double k656 = at(g().at(NBFD25, P::REFRACTIVE_INDEX_VS_T, 0, 8), P::REFRACTIVE_INDEX_VS_T, 301) -
                      at(g().at(NBFD25, P::REFRACTIVE_INDEX_VS_T, 0, 8), P::REFRACTIVE_INDEX_VS_T, 300);
  EXPECT_NEAR(2e-7, k632 - k656, 1e-12);
}

// NBFD15-W's thinner samples begin at 290 nm.
TEST(GlassesP031_Hoya, TransmissionCurves) {
  const int SEGMENTS[2][3] = {{11, 12, 10}, {11, 12, 11}};
  for (long uid : {NBFD15W, NBFD25})
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << uid << " " << q);
      const BlockOfData& t = tr(uid, q);
      expectHoyaTransmission(g(), uid, q, 2500, 1e-6);
      EXPECT_EQ(SEGMENTS[uid == NBFD25][q], t.getNumOfEqu());
      EXPECT_EQ(uid == NBFD15W && q > 0 ? 290 : 280, t.getTemperature(0));
      EXPECT_EQ(0.0, at(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2));
    }
  EXPECT_NE(std::string::npos, str(tr(NBFD15W, 1).getEquation(11)).find("E-19x2 "));
  EXPECT_NE(std::string::npos, str(tr(NBFD15W, 0).getEquation(4)).find("x5 "));
}

// NBFD15-W repeats every data set of NBFD15 but the transmission, whose
// curves lie above NBFD15's along the edge (to 440 nm here; the file's reach
// to about 500 nm) and within 0.001 of them from 550 to 2000 nm (the file's
// 5 mm zone at 2400-2500 nm lies a little lower than NBFD15's); its 10 mm curve
// gives 0.943 at 400 nm against NBFD15's 0.914.
TEST(GlassesP031_Hoya, WhatNBFD15WSharesWithNBFD15) {
  static const Glasses p030(30, 30, 40, 4);
  const Material& a = p030.byId(NBFD15);
  DataTest::forEachDataSet(a, [&](int prop, int phase, int orientation, const BlockOfData& set) {
    if (prop == P::TRANSMISSION_VS_WL) return;
    SCOPED_TRACE(testing::Message() << prop << " " << phase << " " << orientation);
    const BlockOfData& w = g().at(NBFD15W, prop, phase, orientation);
    ASSERT_EQ(set.getNumOfEqu(), w.getNumOfEqu());
    for (int k = 0; k < set.getNumOfEqu(); ++k) EXPECT_EQ(str(set.getEquation(k)), str(w.getEquation(k)));
    for (int k = 0; k <= set.getNumOfEqu(); ++k) EXPECT_EQ(set.getTemperature(k), w.getTemperature(k));
  });
  EXPECT_EQ(str(a.getOtherNames()), str(g().byId(NBFD15W).getOtherNames()));
  EXPECT_EQ(str(a.getMaterialNote()), str(g().byId(NBFD15W).getMaterialNote()));
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& mine = tr(NBFD15W, q);
    const BlockOfData& theirs = p030.at(NBFD15, P::TRANSMISSION_VS_WL, q, 0);
    for (double x = mine.getTemperature(1) + 5; x <= 440; x += 5)
      EXPECT_GT(at(mine, P::TRANSMISSION_VS_WL, x), at(theirs, P::TRANSMISSION_VS_WL, x)) << x;
    for (double x = 550; x <= 2000; x += 25)
      EXPECT_NEAR(at(theirs, P::TRANSMISSION_VS_WL, x), at(mine, P::TRANSMISSION_VS_WL, x), 1e-3) << x;
  }
  EXPECT_NEAR(0.943, at(tr(NBFD15W, 0), P::TRANSMISSION_VS_WL, 400), 5e-4);
}

}  // namespace
