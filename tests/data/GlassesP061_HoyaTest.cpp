// The Hoya moulding glasses of zDefineGlassesP061: MP-TAFD307, closing the
// TAFD307 group, then after separators TAFD315 as M- and MC- grade and
// MC-TAFD317 in full from the 2024 file, and M-TAFD405 opening its group;
// identity, room-temperature values and the files they cite, expansion and
// melt, the index, each glass's transmission, and what the grades share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "data/GlassesP036_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(61, 61, 40, 8);
  return glasses;
}
// With MP-TAFD307's group openers of the class before.
const Glasses& withP060() {
  static const Glasses glasses(60, 61, 40, 15);
  return glasses;
}

const long MP_TAFD307 = 14263, M_TAFD315 = 17350, MC_TAFD315 = 17351, MC_TAFD317 = 17352, M_TAFD405 = 14264;

// clang-format off
const CountRow ROWS[] = {
    {MP_TAFD307, "Hoya MP-TAFD307", 10, 7}, {-1, "-----", 0, 0}, {M_TAFD315, "Hoya M-TAFD315", 29, 7},
    {MC_TAFD315, "Hoya MC-TAFD315", 29, 7}, {-1, "-----", 0, 0}, {MC_TAFD317, "Hoya MC-TAFD317", 29, 7},
    {-1, "-----", 0, 0}, {M_TAFD405, "Hoya M-TAFD405", 10, 7},
};

const HoyaRow FULL[] = {
    {M_TAFD315, "851-401", 540, 569, 662, 844.15, 0.00846, 0.46, 0.003585, true, true, 573, 935, 6.6, 2500, 1.85148, {11, 9, 9}},
    {MC_TAFD315, "851-401", 540, 569, 662, 844.15, 0.00846, 0.46, 0.003585, true, true, 573, 935, 6.6, 2500, 1.85148, {11, 9, 9}},
    {MC_TAFD317, "881-372", 560, 585, 671, 856.15, 0.00783, 0.435, 0.0033708, true, true, 573, 944, 6.6, 2500, 1.88100, {10, 10, 8}, false, 0, 1},
};
const HoyaRow SHORT[] = {
    {MP_TAFD307, "882-372", 579, 597, 678, 877.15, 0.00717, 0.384, 0.0034011, false, false, 573.16, 951.16, 6.591, 1550, 1.88222, {12, 10, 8}, false, 0, 1, 3},
    {M_TAFD405, "952-298", 569, 590, 671, 870.15, 0.008, 0.395, 0.0037162, false, false, 573.16, 944.16, 6.590, 2500, 1.95185, {10, 10, 10}, false, 0, 1, 3},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP061_Hoya, AppendsTheRecordsAcrossTheirGroups) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(107, total.curves);
  EXPECT_EQ(35, total.singles);
  for (int i : {1, 4, 6}) expectGlassSeparator(g().record(i));
  EXPECT_EQ("17350|45|0|3", str(g().at(M_TAFD315, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14264|45|0|0", str(g().at(M_TAFD405, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(0.09440726577437858, at(g().at(M_TAFD405, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293), 1e-9);
}

TEST(GlassesP061_Hoya, IdentityRoomTemperatureValuesExpansionAndMelt) {
  expectHoyaRows(g(), FULL, 2);
  expectHoyaRows(g(), SHORT, 2);
  // The file's groups: dL/L within 1.4e-8 of the mean coefficient's, the
  // density within 2e-5 g/cm3 of its course along dL/L.
  expectHoyaFileExpansionsAndMelts(g(), FULL, 2, 4e-6, 1.4e-8);
  expectHoyaShortExpansionsAndMelts(g(), SHORT);
}

TEST(GlassesP061_Hoya, RefractiveIndex) {
  // TAFD315's file curve at 587.6 nm lies 1.2e-4 above its 20 C curve at 20 C.
  expectHoyaFileIndex(g(), FULL, 1e-6, 2e-4, 5);
  expectHoyaIndex(g(), SHORT);
  EXPECT_EQ("measured at 587.6 nm", g().orientationLabel(MC_TAFD317, P::REFRACTIVE_INDEX_VS_T, 0, 5));
}

TEST(GlassesP061_Hoya, TransmissionOfEachGlass) {
  // Every curve starts from zero but MC-TAFD317's 2 mm curve, which rises from
  // its first breakpoint.
  expectHoyaTransmissions(
      g(), FULL, 1e-5, [](long uid, int q) { return uid == MC_TAFD317 && q == 2; }, 1.0);
  expectHoyaTransmissions(g(), SHORT, 1e-5);
  const int T = P::TRANSMISSION_VS_WL;
  for (int q = 1; q < 3; ++q) EXPECT_EQ(320, g().at(MC_TAFD317, T, q, 0).getTemperature(0)) << q;
  EXPECT_EQ(str(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024), str(g().at(M_TAFD315, T, 0, 0).getReference()));
  EXPECT_EQ(12, g().at(MP_TAFD307, T, 0, 0).getNumOfEqu());
  // Beer-Lambert through the file's 5 mm (TAFD315) and 2 mm (MP-TAFD307) curves.
  for (double wl = 440; wl <= 2500; wl += 10) {
    const double t5 = at(g().at(M_TAFD315, T, 1, 0), T, wl);
    EXPECT_NEAR(t5 * t5, at(g().at(M_TAFD315, T, 0, 0), T, wl), 5e-3) << wl;
    EXPECT_NEAR(std::pow(t5, 0.4), at(g().at(M_TAFD315, T, 2, 0), T, wl), 5e-3) << wl;
  }
  for (double wl = 440; wl <= 1550; wl += 10)
    EXPECT_NEAR(std::pow(at(g().at(MP_TAFD307, T, 2, 0), T, wl), 5), at(g().at(MP_TAFD307, T, 0, 0), T, wl), 5e-3)
        << wl;
  for (long uid : {MC_TAFD317, M_TAFD405}) expectBeerLambertThicknesses(g(), uid, 440, 2500, 5e-3);
}

// M- and MC-TAFD315 are one record under two names; MP-TAFD307 repeats
// M-TAFD307's data (zDefineGlassesP060) but the transmission.
TEST(GlassesP061_Hoya, WhatTheGradesShare) {
  EXPECT_EQ(36, expectSetsSameWhere(g(), M_TAFD315, MC_TAFD315, [](int, int, int) { return true; }));
  EXPECT_EQ(17, expectSetsSameWhere(withP060(), 14262, MP_TAFD307,
                                    [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
}

}  // namespace
