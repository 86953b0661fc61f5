// The Hoya moulding glasses of zDefineGlassesP060, each type after a
// separator: the dense lanthanum flint TAFD305 as M-, MC- and MP- grade in
// full, and TAFD307 as M- grade in the short form and as MC- grade with its
// room-temperature density alone; identity, room-temperature values and the
// files they cite, expansion and melt, the index, each glass's transmission,
// and what the grades share.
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
  static const Glasses glasses(60, 60, 40, 7);
  return glasses;
}

const long M_TAFD305 = 14259, MC_TAFD305 = 14261, MP_TAFD305 = 14260, M_TAFD307 = 14262, MC_TAFD307 = 14277;

// The unique IDs do not rise in load order.
// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_TAFD305, "Hoya M-TAFD305", 29, 7}, {MC_TAFD305, "Hoya MC-TAFD305", 29, 7},
    {MP_TAFD305, "Hoya MP-TAFD305", 29, 7}, {-1, "-----", 0, 0}, {M_TAFD307, "Hoya M-TAFD307", 10, 7},
    {MC_TAFD307, "Hoya MC-TAFD307", 6, 8},
};

const HoyaRow TAFD305[] = {
    {M_TAFD305, "851-401", 588, 606, 693, 885.15, 0.00738, 0.401, 0.0035055, true, false, 573.16, 966.16, 6.592, 2500, 1.85150, {10, 10, 10}},
    {MC_TAFD305, "851-401", 588, 606, 693, 885.15, 0.00738, 0.401, 0.0035055, true, false, 573.16, 966.16, 6.592, 2500, 1.85150, {10, 10, 8}},
    {MP_TAFD305, "851-401", 588, 606, 693, 885.15, 0.00738, 0.401, 0.0035055, true, false, 573.16, 966.16, 6.592, 2500, 1.85150, {14, 14, 10}},
};
const HoyaRow TAFD307[] = {
    {M_TAFD307, "882-372", 579, 597, 678, 877.15, 0.00717, 0.384, 0.0034011, false, false, 573.16, 951.16, 6.591, 1550, 1.88222, {8, 8, 8}, false, 0, 1, 3},
};
// clang-format on

TEST(GlassesP060_Hoya, AppendsTwoTypesEachAfterASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(103, total.curves);
  EXPECT_EQ(36, total.singles);
  for (int i : {0, 4}) expectGlassSeparator(g().record(i));
  EXPECT_EQ("glass code: 851-401, strain point = $$588C$$, annealing point = $$606C$$, softening point = $$693C$$",
            str(g().byId(M_TAFD305).getMaterialNote()));
}

TEST(GlassesP060_Hoya, IdentityRoomTemperatureValuesExpansionAndMelt) {
  expectHoyaRows(g(), TAFD305, 2);
  expectHoyaRows(g(), TAFD307, 2);
  expectHoyaFileExpansionsAndMelts(g(), TAFD305, 2, 1e-5, 2e-8);
  expectHoyaShortExpansionsAndMelts(g(), TAFD307);
  EXPECT_NEAR(0.09584130019120458, DataChecker::value(g().at(M_TAFD305, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293),
              1e-9);
}

TEST(GlassesP060_Hoya, RefractiveIndex) {
  // The file's 632.8 nm curve lies 3.6e-5 below the 20 C curve at 20 C.
  expectHoyaFileIndex(g(), TAFD305, 1e-6, 5e-5);
  expectHoyaIndex(g(), TAFD307);
  EXPECT_EQ(243.14999999999998, g().at(M_TAFD305, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
}

TEST(GlassesP060_Hoya, TransmissionOfEachGlass) {
  expectHoyaTransmissions(g(), TAFD305, 1e-5);
  expectHoyaTransmissions(g(), TAFD307, 1e-5);
  for (const HoyaRow& r : TAFD305) expectBeerLambertThicknesses(g(), r.uid, 440, 2500, 5e-3);
  expectBeerLambertThicknesses(g(), M_TAFD307, 440, 1550, 5e-3);
  expectBeerLambertThicknesses(g(), MC_TAFD307, 440, 1550, 5e-3);
  const int T = P::TRANSMISSION_VS_WL;
  EXPECT_EQ(290, g().at(M_TAFD305, T, 1, 0).getTemperature(0));
  EXPECT_EQ(290, g().at(M_TAFD305, T, 2, 0).getTemperature(0));
  EXPECT_EQ("2.220446049E-16", str(g().at(MC_TAFD307, T, 0, 0).getEquation(0)));
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(1550, g().at(MC_TAFD307, T, q, 0).getTemperature(g().at(MC_TAFD307, T, q, 0).getNumOfEqu()));
    EXPECT_EQ("984", str(g().at(MC_TAFD307, T, q, 0).getAddEditHistoryVersionStr()));
  }
}

// The TAFD305 grades share all but their transmission; MC-TAFD307 holds
// M-TAFD307's melt and index and its room-temperature density in place of
// the expansion group, the value of M-TAFD307's density curve at 293 K.
TEST(GlassesP060_Hoya, WhatTheGradesShare) {
  const int T = P::TRANSMISSION_VS_WL;
  const auto shared = [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; };
  EXPECT_EQ(36, expectSetsSameWhere(g(), M_TAFD305, MC_TAFD305, shared));
  EXPECT_EQ(36, expectSetsSameWhere(g(), M_TAFD305, MP_TAFD305, shared));
  for (int property : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, g().find(MC_TAFD307, property, 0)) << property;
  const BlockOfData& rho = g().at(MC_TAFD307, P::DENSITY, 0);
  EXPECT_NEAR(5.49, DataChecker::value(rho, P::DENSITY, 293), 1e-12);
  EXPECT_NEAR(5.49, DataChecker::value(g().at(M_TAFD307, P::DENSITY, 0), P::DENSITY, 293), 5.49e-5);
  for (int property : {P::ELASTIC_MODULUS, P::BULK_MODULUS, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(setTexts(g().at(M_TAFD307, property, 0)), setTexts(g().at(MC_TAFD307, property, 0))) << property;
  EXPECT_EQ(setTexts(g().at(M_TAFD307, P::VISCOSITY, 1)), setTexts(g().at(MC_TAFD307, P::VISCOSITY, 1)));
  for (int property : {P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T})
    EXPECT_EQ(setTexts(g().at(M_TAFD307, property, 0, 0)), setTexts(g().at(MC_TAFD307, property, 0, 0))) << property;
  EXPECT_NE(setTexts(g().at(M_TAFD307, T, 0, 0)), setTexts(g().at(MC_TAFD307, T, 0, 0)));
}

}  // namespace
