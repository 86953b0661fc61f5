// The Sumita optical glasses of zDefineGlassesP224, no separator: K-GIR140 and the lanthanum glasses, each record's
// moduli, thermal values (K-LaF2 and K-LaF3 none), expansion group, index of its code and transmission at two
// thicknesses tied together as in zDefineGlassesP221; K-LaF3 without curves against temperature, its index to 1014 nm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP220_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long GIR140 = 14300, LAF2 = 14301, LAF3 = 14302, LAFK50 = 14303, LAFK50T = 14304, LAFK55 = 14305, LAFK58 = 14306;
const long GLASSES[] = {GIR140, LAF2, LAF3, LAFK50, LAFK50T, LAFK55, LAFK58};

const Glasses& classP224() { return oharaClass(224, 7); }

// clang-format off
const CountRow ROWS[] = {
    {GIR140, "Sumita K-GIR140", 10, 7}, {LAF2, "Sumita K-LaF2", 10, 4}, {LAF3, "Sumita K-LaF3", 7, 4},
    {LAFK50, "Sumita K-LaFK50", 10, 7}, {LAFK50T, "Sumita K-LaFK50T", 10, 7}, {LAFK55, "Sumita K-LaFK55", 10, 7},
    {LAFK58, "Sumita K-LaFK58", 10, 7}};
// clang-format on

TEST(GlassesP224_Sumita, AppendsSevenGlasses) {
  const Glasses& g = classP224();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(67, total.curves);
  EXPECT_EQ(43, total.singles);
  for (long uid : GLASSES) expectSumitaIdentity(g, uid, 32, 42);
}

// The file's layout and relations, the diffusivity k / (rho c) with the heat in J/(g-K); K-LaFK55's dL/L the text of
// K-GIR79's (zDefineGlassesP223), as the file gives it.
TEST(GlassesP224_Sumita, RecordsHangTogether) {
  const Glasses& g = classP224();
  for (long uid : GLASSES) {
    if (uid == LAF3) continue;
    // K-GIR140's own 20 C curve and 587.6 nm curve against temperature meet within 5E-05.
    expectSumitaRecord(g, uid, uid != LAF2, uid == GIR140 ? 5e-5 : 3e-5, 2e-5);
  }
  for (long uid : {GIR140, LAFK50, LAFK50T, LAFK55, LAFK58}) expectSumitaDiffusivity(g, uid);
  EXPECT_EQ(str(g.at(LAFK55, P::DL_L, 0).getEquation(0)), str(oharaClass(223, 7).at(14299, P::DL_L, 0).getEquation(0)));
  EXPECT_NEAR(1.7511,
              DataChecker::value(g.at(GIR140, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 587.6),
              1e-4);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::REFRACTIVE_INDEX_VS_T})
    EXPECT_EQ(nullptr, g.find(LAF3, p, 0, p == P::REFRACTIVE_INDEX_VS_T ? 0 : -1)) << p;
  EXPECT_NEAR(4.05, DataChecker::value(g.at(LAF3, P::DENSITY, 0), P::DENSITY, 293), 1e-5);
}

// The index of the code from 365 nm to 1548.1 nm (K-LaF3's to 1014 nm); the transmission by Beer-Lambert, K-LaF2's
// and K-LaF3's of 25 and 10 mm; K-GIR140's 0.998 from 480 nm (10 mm) and 460 nm (3 mm).
TEST(GlassesP224_Sumita, IndexAndTransmission) {
  const Glasses& g = classP224();
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    expectSumitaIndexOfCode(g, uid, 365, uid == LAF3 ? 1014 : 1548.1);
    expectSumitaThicknesses(g, uid, 0.01, uid == GIR140 || uid == LAFK50 ? 0.06 : 0.03);
    const bool long25 = uid == LAF2 || uid == LAF3;
    EXPECT_EQ(long25 ? 25 : 10, thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0)));
    EXPECT_EQ(long25 ? 10 : 3, thicknessOf(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 1)));
  }
  EXPECT_NEAR(0.998, DataChecker::value(g.at(GIR140, P::TRANSMISSION_VS_WL, 0, 0), P::TRANSMISSION_VS_WL, 480), 1e-6);
  EXPECT_NEAR(0.998, DataChecker::value(g.at(GIR140, P::TRANSMISSION_VS_WL, 1, 0), P::TRANSMISSION_VS_WL, 460), 1e-6);
  EXPECT_EQ(5, schottDegreeOf(g.at(LAFK58, P::TRANSMISSION_VS_WL, 0, 0).getEquation(5)));
}

}  // namespace
