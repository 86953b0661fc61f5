// The Hoya moulding glasses of zDefineGlassesP057 in the file's short form,
// each type after a separator: the lanthanum flints TAF31 and TAF101 as M-,
// MC- and MP- grades; identity, room-temperature values and the files they
// cite, the straight mean expansion from 243 K, the melt, the 20 C index and
// the index at 632.8 nm, each glass's transmission, and what the grades of a
// type share.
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
  static const Glasses glasses(57, 57, 40, 8);
  return glasses;
}

const long M_TAF31 = 14244, MC_TAF31 = 14246, MP_TAF31 = 14245, M_TAF101 = 14247, MC_TAF101 = 14249, MP_TAF101 = 14248;

// The unique IDs do not rise in load order.
// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_TAF31, "Hoya M-TAF31", 10, 7}, {MC_TAF31, "Hoya MC-TAF31-15", 10, 7},
    {MP_TAF31, "Hoya MP-TAF31-15", 10, 7}, {-1, "-----", 0, 0}, {M_TAF101, "Hoya M-TAF101", 10, 7},
    {MC_TAF101, "Hoya MC-TAF101-100", 10, 7}, {MP_TAF101, "Hoya MP-TAF101-100", 10, 7},
};

const HoyaRow HOYA[] = {
    {M_TAF31, "801-455", 574, 589, 675, 867.15, 0.00872, 0.477, 0.0037771, false, false, 573.16, 948.16, 6.594, 1550, 1.80150, {11, 9, 7}, false, 0, 1, 3},
    {MC_TAF31, "802-455", 574, 589, 675, 867.15, 0.00872, 0.477, 0.0037771, false, false, 573.16, 948.16, 6.594, 1550, 1.80200, {10, 9, 7}, false, 0, 1, 3},
    {MP_TAF31, "802-455", 574, 589, 675, 867.15, 0.00872, 0.477, 0.0037771, false, false, 573.16, 948.16, 6.594, 1550, 1.80200, {9, 8, 7}, false, 0, 1, 3},
    {M_TAF101, "768-492", 583, 600, 681, 880.15, 0.00783, 0.446, 0.00385, false, false, 573.16, 954.16, 6.592, 2500, 1.76800, {10, 9, 9}, false, 0, 1, 3},
    {MC_TAF101, "769-493", 583, 600, 681, 880.15, 0.00783, 0.446, 0.00385, false, false, 573.16, 954.16, 6.592, 2500, 1.76900, {12, 11, 11}, false, 0, 1, 3},
    {MP_TAF101, "769-493", 583, 600, 681, 880.15, 0.00783, 0.446, 0.00385, false, false, 573.16, 954.16, 6.592, 2500, 1.76900, {11, 11, 8}, false, 0, 1, 3},
};
// clang-format on

TEST(GlassesP057_Hoya, AppendsTwoTypesEachAfterASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(60, total.curves);
  EXPECT_EQ(42, total.singles);
  for (int i : {0, 4}) expectGlassSeparator(g().record(i));
  EXPECT_EQ("glass code: 801-455, strain point = $$574C$$, annealing point = $$589C$$, softening point = $$675C$$",
            str(g().byId(M_TAF31).getMaterialNote()));
}

TEST(GlassesP057_Hoya, IdentityRoomTemperatureValuesAndCatalogue) { expectHoyaRows(g(), HOYA, 2); }

TEST(GlassesP057_Hoya, StraightMeanExpansionFrom243KAndMelt) { expectHoyaShortExpansionsAndMelts(g(), HOYA); }

TEST(GlassesP057_Hoya, IndexAt20CAndAt632nm) {
  expectHoyaIndex(g(), HOYA);
  // The moulded grades' index lies a constant above their M- glass's, up to
  // the next code (M-TAF31's n_d 1.8015 lies at the top of its code); the
  // 632.8 nm curves differ in their constant term alone.
  for (const auto& pair : {std::pair<long, long>{M_TAF31, MC_TAF31}, {M_TAF101, MP_TAF101}}) {
    const double gap = expectShortIndexGap(g(), pair.first, pair.second, 365);
    EXPECT_GT(gap, 4e-4);
    EXPECT_LT(gap, 1.5e-3);
  }
}

TEST(GlassesP057_Hoya, TransmissionOfEachGlass) {
  // Every curve passes light from 280 nm on.
  expectHoyaTransmissions(
      g(), HOYA, 1e-5, [](long, int) { return true; }, 1.0);
  for (const HoyaRow& r : HOYA) expectBeerLambertThicknesses(g(), r.uid, 440, r.trEnd, 5e-3);
  const BlockOfData& t = g().at(M_TAF31, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ("9.989285763E-01", str(t.getEquation(7)));
  EXPECT_EQ("9.988303190E-01", str(t.getEquation(10)));
}

// The three grades of a type share the room-temperature values, the
// expansion group and the melt; the MC- and MP- grades also their index, and
// every glass its transmission alone.
TEST(GlassesP057_Hoya, WhatTheGradesOfATypeShare) {
  const int T = P::TRANSMISSION_VS_WL;
  const auto phaseLevel = [](int, int, int orientation) { return orientation == -1; };
  for (const auto& type :
       {std::pair<long, std::pair<long, long>>{M_TAF31, {MC_TAF31, MP_TAF31}}, {M_TAF101, {MC_TAF101, MP_TAF101}}}) {
    EXPECT_EQ(17, expectSetsSameWhere(g(), type.first, type.second.first, phaseLevel));
    EXPECT_EQ(17, expectSetsSameWhere(g(), type.first, type.second.second, phaseLevel));
    EXPECT_EQ(17, expectSetsSameWhere(g(), type.second.first, type.second.second,
                                      [](int property, int, int) { return property != T; }));
  }
}

}  // namespace
