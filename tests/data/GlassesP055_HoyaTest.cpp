// The Hoya moulding glasses of zDefineGlassesP055 in the file's short form,
// each type after a separator: the very dense flint FDS910 as M-, MC- and
// MP- grade and the dense lanthanum flint NBFD10 as M- and MP- grade;
// identity, room-temperature values and the files they cite, the straight
// mean expansion from 243 K, the melt, the 20 C index and the index at
// 632.8 nm, each glass's transmission, and what the grades of a type share.
#include <gtest/gtest.h>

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
  static const Glasses glasses(55, 55, 40, 7);
  return glasses;
}

const long M_FDS910 = 14236, MC_FDS910 = 14238, MP_FDS910 = 14237, M_NBFD10 = 14239, MP_NBFD10 = 14240;

// The unique IDs do not rise in load order.
// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_FDS910, "Hoya M-FDS910", 10, 7}, {MC_FDS910, "Hoya MC-FDS910-50", 10, 7},
    {MP_FDS910, "Hoya MP-FDS910-50", 10, 7}, {-1, "-----", 0, 0}, {M_NBFD10, "Hoya M-NBFD10", 10, 7},
    {MP_NBFD10, "Hoya MP-NBFD10-20", 10, 7},
};

const HoyaRow HOYA[] = {
    {M_FDS910, "821-241", 431, 448, 553, 727.15, 0.0092, 0.648, 0.0038476, false, false, 573.16, 826.16, 6.596, 2500, 1.82129, {12, 12, 8}, false, 0, 1, 3},
    {MC_FDS910, "822-240", 431, 448, 553, 727.15, 0.0092, 0.648, 0.0038476, false, false, 573.16, 826.16, 6.596, 1550, 1.82199, {8, 8, 8}, false, 0, 1, 3},
    {MP_FDS910, "822-240", 431, 448, 553, 727.15, 0.0092, 0.648, 0.0038476, false, false, 573.16, 826.16, 6.596, 2500, 1.82199, {13, 13, 12}, false, 0, 1, 3},
    {M_NBFD10, "834-373", 537, 558, 641, 840.15, 0.00878, 0.519, 0.0038536, false, false, 573.16, 914.16, 6.590, 1550, 1.83400, {8, 8, 7}, false, 0, 1, 3},
    {MP_NBFD10, "835-373", 537, 558, 641, 840.15, 0.00878, 0.519, 0.0038536, false, false, 573.16, 914.16, 6.590, 1550, 1.83500, {8, 8, 7}, false, 0, 1, 3},
};
// clang-format on

TEST(GlassesP055_Hoya, AppendsTwoTypesEachAfterASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(50, total.curves);
  EXPECT_EQ(35, total.singles);
  for (int i : {0, 4}) expectGlassSeparator(g().record(i));
  EXPECT_EQ("glass code: 834-373, strain point = $$537C$$, annealing point = $$558C$$, softening point = $$641C$$",
            str(g().byId(M_NBFD10).getMaterialNote()));
}

TEST(GlassesP055_Hoya, IdentityRoomTemperatureValuesAndCatalogue) { expectHoyaRows(g(), HOYA, 2); }

TEST(GlassesP055_Hoya, StraightMeanExpansionFrom243KAndMelt) { expectHoyaShortExpansionsAndMelts(g(), HOYA); }

TEST(GlassesP055_Hoya, IndexAt20CAndAt632nm) {
  expectHoyaIndex(g(), HOYA);
  EXPECT_EQ(404, g().at(M_FDS910, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(365, g().at(M_NBFD10, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(0));
  // The moulded grades' index lies one step of the code above their M- glass's.
  EXPECT_NEAR(0.001, expectShortIndexGap(g(), M_FDS910, MC_FDS910, 404), 3e-4);
  EXPECT_NEAR(0.001, expectShortIndexGap(g(), M_NBFD10, MP_NBFD10, 404), 3e-4);
}

TEST(GlassesP055_Hoya, TransmissionOfEachGlass) {
  // The NBFD10 glasses' 5 mm curves start from the file's round-off residue.
  expectHoyaTransmissions(
      g(), HOYA, 1e-5, [](long uid, int q) { return uid >= M_NBFD10 && q == 1; }, 1e-15);
  for (const HoyaRow& r : HOYA) expectBeerLambertThicknesses(g(), r.uid, 440, 1550, 5e-3);
}

// The three FDS910 grades share the room-temperature values, the expansion
// group and the melt; the MC- and MP- grades also their index, and every
// glass its transmission alone.  The two NBFD10 grades share all but the
// index and the transmission.
TEST(GlassesP055_Hoya, WhatTheGradesOfATypeShare) {
  const int T = P::TRANSMISSION_VS_WL;
  const auto phaseLevel = [](int, int, int orientation) { return orientation == -1; };
  EXPECT_EQ(17, expectSetsSameWhere(g(), M_FDS910, MC_FDS910, phaseLevel));
  EXPECT_EQ(17, expectSetsSameWhere(g(), M_FDS910, MP_FDS910, phaseLevel));
  EXPECT_EQ(17, expectSetsSameWhere(g(), MC_FDS910, MP_FDS910, [](int property, int, int) { return property != T; }));
  EXPECT_EQ(17, expectSetsSameWhere(g(), M_NBFD10, MP_NBFD10, phaseLevel));
}

}  // namespace
