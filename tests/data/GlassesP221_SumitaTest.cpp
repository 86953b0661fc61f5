// The Sumita optical glasses of zDefineGlassesP221 after a bare separator: each glass's moduli, its expansion group
// and density from one quadratic dL/L, its index at 20 C of its code, meeting its curves against temperature, and its
// internal transmission at two thicknesses held together by Beer-Lambert (K-BaSF12's two alike from 340 nm, as its
// file gives them).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP220_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long BAF8 = 14278, BAF9 = 14279, BAFN1 = 14280, BAFN3 = 14281, BASF4 = 14283, BASF5 = 14284, BASF12 = 14282,
           BK7 = 14285;
const long GLASSES[] = {BAF8, BAF9, BAFN1, BAFN3, BASF4, BASF5, BASF12, BK7};

const Glasses& classP221() { return oharaClass(221, 9); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {BAF8, "Sumita K-BaF8", 10, 4}, {BAF9, "Sumita K-BaF9", 10, 4}, {BAFN1, "Sumita K-BaFn1", 10, 4},
    {BAFN3, "Sumita K-BaFn3", 10, 4}, {BASF4, "Sumita K-BaSF4", 10, 4}, {BASF5, "Sumita K-BaSF5", 10, 4},
    {BASF12, "Sumita K-BaSF12", 7, 4}, {BK7, "Sumita K-BK7", 10, 4}};
// clang-format on

TEST(GlassesP221_Sumita, AppendsASeparatorAndEightGlasses) {
  const Glasses& g = classP221();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(77, total.curves);
  EXPECT_EQ(32, total.singles);
  EXPECT_EQ("Si", str(g.record(0).getElementFamily()));
  // Tg 19 to 80 C below the note's yielding point, a whole degree Celsius.
  for (long uid : GLASSES) expectSumitaIdentity(g, uid, 19, 80);
}

// The file's layout and the relations among each glass's values.
TEST(GlassesP221_Sumita, ModuliExpansionAndIndexHangTogether) {
  const Glasses& g = classP221();
  for (long uid : GLASSES) expectSumitaRecord(g, uid);
  // K-BaSF4's shear modulus is the file's own, off E / (2 (1 + v)) = 36.26 GPa.
  auto single = [&](long uid, int p) { return DataChecker::value(g.at(uid, p, 0), p, 293.15); };
  EXPECT_NEAR(36.26, single(BASF4, P::ELASTIC_MODULUS) / (2 * (1 + single(BASF4, P::POISSONS_RATIO))), 0.005);
  EXPECT_DOUBLE_EQ(36.2, single(BASF4, P::SHEAR_MODULUS));
}

// The index at 20 C: n_d and v_d rounding to the glass code (n_d's three decimals, ten times v_d's last three digits,
// within a unit); from 365 nm to 1548 nm for K-BaF8 to K-BaFn3, 1548.1 nm for K-BaSF4, K-BaSF5 and K-BK7, 1014 nm for
// K-BaSF12, which has no curve against temperature; the curves against temperature at 435.8, 587.6 and 1548.1 nm.
TEST(GlassesP221_Sumita, IndexOfTheCode) {
  const Glasses& g = classP221();
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    expectSumitaIndexOfCode(g, uid, 365,
                            uid == BASF12                                  ? 1014
                            : (uid == BASF4 || uid == BASF5 || uid == BK7) ? 1548.1
                                                                           : 1548);
    if (uid == BASF12) {
      EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
      continue;
    }
    const double lines[] = {435.8, ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM, 1548.1};
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& t = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, o);
      EXPECT_DOUBLE_EQ(lines[o], t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(lines[o])),
                g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, o));
      EXPECT_EQ(243, t.getTemperature(0));
      EXPECT_EQ(323.16, t.getTemperature(1));
    }
  }
}

// Two thicknesses each, the thicker in phase 0: 25 and 10 mm, or 10 and 3 mm; K-BaF8's of 8 and 7 zones, K-BK7's of
// 9 and 6.
TEST(GlassesP221_Sumita, TransmissionAtTwoThicknesses) {
  const Glasses& g = classP221();
  for (long uid : GLASSES) {
    const double thick = thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0)),
                 thin = thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 1));
    const bool long25 = uid == BAF8 || uid == BAF9 || uid == BAFN3 || uid == BASF4 || uid == BASF5;
    EXPECT_EQ(long25 ? 25 : 10, thick) << uid;
    EXPECT_EQ(long25 ? 10 : 3, thin) << uid;
    if (uid != BASF12) expectSumitaThicknesses(g, uid);
  }
  EXPECT_EQ(8, g.at(BAF8, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(7, g.at(BAF8, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
  EXPECT_EQ(9, g.at(BK7, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(6, g.at(BK7, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
  const BlockOfData &t10 = g.at(BASF12, P::TRANSMISSION_VS_WL, 0, 0), &t3 = g.at(BASF12, P::TRANSMISSION_VS_WL, 1, 0);
  ASSERT_EQ(7, t3.getNumOfEqu());
  for (int k = 1; k < 7; ++k) EXPECT_EQ(str(t10.getEquation(k)), str(t3.getEquation(k))) << k;
  for (double x = 345; x <= 2000; x += 5)
    EXPECT_DOUBLE_EQ(DataChecker::value(t10, P::TRANSMISSION_VS_WL, x),
                     DataChecker::value(t3, P::TRANSMISSION_VS_WL, x))
        << x;
  expectZonesMeet(t3, P::TRANSMISSION_VS_WL, 1e-7);
  EXPECT_LT(DataChecker::value(t3, P::TRANSMISSION_VS_WL, 320), DataChecker::value(t3, P::TRANSMISSION_VS_WL, 340));
}

}  // namespace
