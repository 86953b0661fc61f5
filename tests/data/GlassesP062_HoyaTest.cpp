// The Hoya moulding glasses of zDefineGlassesP062 in the file's short form:
// MP-TAFD405, closing its group, then after separators the grades of LAC8,
// FDS1, LAF81 and NBF1; identity, room-temperature values and the files they
// cite, the straight mean expansion from 243 K, the melt, the 20 C index and
// the index at 632.8 nm, each glass's transmission, and what the grades
// share, across the class border too.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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
  static const Glasses glasses(62, 62, 40, 13);
  return glasses;
}
// With M-TAFD405 of the class before.
const Glasses& withP061() {
  static const Glasses glasses(61, 62, 40, 21);
  return glasses;
}

const long MP_TAFD405 = 14265, M_LAC8 = 14266, MP_LAC8 = 14267, M_FDS1 = 14268, MP_FDS1 = 14269, M_LAF81 = 14270,
           MP_LAF81 = 14271, M_NBF1 = 14272, MC_NBF1 = 14274;

// clang-format off
const CountRow ROWS[] = {
    {MP_TAFD405, "Hoya MP-TAFD405", 10, 7}, {-1, "-----", 0, 0}, {M_LAC8, "Hoya M-LAC8", 9, 7},
    {MP_LAC8, "Hoya MP-LAC8-30", 9, 7}, {-1, "-----", 0, 0}, {M_FDS1, "Hoya M-FDS1", 9, 7},
    {MP_FDS1, "Hoya MP-FDS1", 9, 7}, {-1, "-----", 0, 0}, {M_LAF81, "Hoya M-LAF81", 9, 7},
    {MP_LAF81, "Hoya MP-LAF81", 9, 7}, {-1, "-----", 0, 0}, {M_NBF1, "Hoya M-NBF1", 9, 7},
    {MC_NBF1, "Hoya MC-NBF1", 9, 7},
};

const HoyaRow HOYA[] = {
    {MP_TAFD405, "952-298", 569, 590, 671, 870.15, 0.008, 0.395, 0.0037162, false, false, 573.16, 944.16, 6.590, 2500, 1.95185, {12, 12, 10}, false, 0, 1, 3},
    {M_LAC8, "713-539", 557, 576, 661, 855.15, 0.00913, 0.578, 0.0040502, false, false, 573.16, 934.16, 6.592, 1550, 1.71310, {8, 9}, false, 0, 1, 2},
    {MP_LAC8, "713-539", 557, 576, 661, 855.15, 0.00913, 0.578, 0.0040502, false, false, 573.16, 934.16, 6.592, 1550, 1.71340, {9, 10}, false, 0, 1, 2},
    {M_LAF81, "731-405", 469, 487, 577, 766.15, 0.01188, 0.795, 0.0046408, false, false, 573.16, 850.16, 6.593, 2500, 1.73100, {12, 12}, false, 0, 1, 2},
    {MP_LAF81, "731-405", 469, 487, 577, 766.15, 0.01188, 0.795, 0.0046408, false, false, 573.16, 850.16, 6.593, 2500, 1.73100, {13, 13}, false, 0, 1, 2},
    {M_NBF1, "743-493", 535, 552, 640, 833.15, 0.00891, 0.565, 0.0037106, false, false, 573.16, 913.16, 6.593, 1550, 1.74338, {9, 10}, false, 2500, 1, 2},
    {MC_NBF1, "743-493", 535, 552, 640, 833.15, 0.00891, 0.565, 0.0037106, false, false, 573.16, 913.16, 6.593, 1550, 1.74338, {8, 8}, false, 0, 1, 2},
};
// The very dense flint absorbs more in the visible.
const HoyaRow FDS1[] = {
    {M_FDS1, "923-209", 444, 465, 558, 741.15, 0.00787, 0.488, 0.0036487, false, false, 573.16, 831.16, 6.592, 1550, 1.92298, {8, 8}, false, 0, 1, 2},
    {MP_FDS1, "923-209", 444, 465, 558, 741.15, 0.00787, 0.488, 0.0036487, false, false, 573.16, 831.16, 6.592, 1550, 1.92298, {9, 9}, false, 0, 1, 2},
};
// clang-format on

TEST(GlassesP062_Hoya, AppendsFiveGroupsAcrossTheClassBorders) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(82, total.curves);
  EXPECT_EQ(63, total.singles);
  for (int i : {1, 4, 7, 10}) expectGlassSeparator(g().record(i));
  EXPECT_EQ("14265|49|2|0", str(g().at(MP_TAFD405, P::TRANSMISSION_VS_WL, 2, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("743-493 L-LAM60 Q-LAF010S D-LaF53", str(g().byId(M_NBF1).getOtherNames()));
}

TEST(GlassesP062_Hoya, IdentityRoomTemperatureValuesExpansionAndMelt) {
  expectHoyaRows(g(), HOYA, 2);
  expectHoyaRows(g(), FDS1, 2);
  expectHoyaShortExpansionsAndMelts(g(), HOYA);
  expectHoyaShortExpansionsAndMelts(g(), FDS1);
}

TEST(GlassesP062_Hoya, IndexAt20CAndAt632nm) {
  expectHoyaIndex(g(), HOYA);
  expectHoyaIndex(g(), FDS1);
  EXPECT_EQ(404, g().at(M_FDS1, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(0));
  // MP-LAC8-30's index lies 0.0003 above M-LAC8's, as the file's 632.8 nm
  // curves, which differ in their constant term alone, have it.
  EXPECT_NEAR(3e-4, expectShortIndexGap(g(), M_LAC8, MP_LAC8, 365), 1e-8);
}

TEST(GlassesP062_Hoya, TransmissionOfEachGlass) {
  // The NBF1 curves pass light from 280 nm on.
  expectHoyaTransmissions(
      g(), HOYA, 1e-5, [](long uid, int) { return uid == M_NBF1 || uid == MC_NBF1; }, 1.0);
  for (const HoyaRow& r : HOYA) expectBeerLambertThicknesses(g(), r.uid, 440, r.trEnd, 5e-3, r.thicknesses);
  // FDS1's 10 mm curve passes 0.97 at 600 nm.
  for (const HoyaRow& r : FDS1)
    for (int q = 0; q < 2; ++q) {
      expectHoyaTransmission(g(), r.uid, q, 1550, 1e-5, 0.96);
      EXPECT_EQ(r.transmissionSegments[q], g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0).getNumOfEqu());
    }
  EXPECT_EQ(1550, g().at(M_NBF1, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(9));
  EXPECT_EQ(2500, g().at(M_NBF1, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(10));
}

// The grades of FDS1, LAF81 and NBF1 share all but the transmission, those of
// LAC8 the phase-level sets; MP-TAFD405 repeats M-TAFD405's data
// (zDefineGlassesP061) but the transmission.
TEST(GlassesP062_Hoya, WhatTheGradesShare) {
  const auto notTransmission = [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; };
  for (const auto& pair : {std::pair<long, long>{M_FDS1, MP_FDS1}, {M_LAF81, MP_LAF81}, {M_NBF1, MC_NBF1}})
    EXPECT_EQ(16, expectSetsSameWhere(g(), pair.first, pair.second, notTransmission));
  EXPECT_EQ(16, expectSetsSameWhere(g(), M_LAC8, MP_LAC8, [](int, int, int orientation) { return orientation == -1; }));
  EXPECT_EQ(17, expectSetsSameWhere(withP061(), 14264, MP_TAFD405, notTransmission));
}

}  // namespace
