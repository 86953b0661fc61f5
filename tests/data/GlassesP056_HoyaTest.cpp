// The Hoya moulding glasses of zDefineGlassesP056, each type after a
// separator: the dense lanthanum flint NBFD130 as M- and MP- grade in the
// file's short form and as MC- grade in full, and NBFD135 as MC- grade;
// identity, room-temperature values and the files they cite, expansion and
// melt, the index, each glass's transmission, and what the grades share.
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
  static const Glasses glasses(56, 56, 40, 6);
  return glasses;
}

const long M_NBFD130 = 14241, MC_NBFD130 = 15031, MP_NBFD130 = 14242, MC_NBFD135 = 14243;

// The unique IDs do not rise in load order.
// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_NBFD130, "Hoya M-NBFD130", 10, 7}, {MC_NBFD130, "Hoya MC-NBFD130", 29, 7},
    {MP_NBFD130, "Hoya MP-NBFD130", 10, 7}, {-1, "-----", 0, 0}, {MC_NBFD135, "Hoya MC-NBFD135", 10, 7},
};

// The short-form glasses of the file.
const HoyaRow SHORT[] = {
    {M_NBFD130, "806-407", 538, 559, 647, 840.15, 0.00917, 0.548, 0.0036696, false, false, 573.16, 920.16, 6.591, 2500, 1.80625, {11, 11, 8}, false, 0, 1, 3},
    {MP_NBFD130, "806-407", 538, 559, 647, 840.15, 0.00917, 0.548, 0.0036696, false, false, 573.16, 920.16, 6.591, 2500, 1.80625, {11, 11, 9}, false, 0, 1, 3},
    {MC_NBFD135, "808-409", 522, 539, 625, 820.15, 0.00794, 0.463, 0.0036722, false, false, 573.16, 898.16, 6.593, 2500, 1.80800, {10, 12, 9}, false, 0, 1, 3},
};
// MC-NBFD130, the full record.
const HoyaRow FULL[] = {
    {MC_NBFD130, "806-407", 538, 559, 647, 840.15, 0.00917, 0.548, 0.0036696, true, false, 573, 920.16, 6.591, 2500, 1.80625, {10, 11, 10}, true},
};
// clang-format on

TEST(GlassesP056_Hoya, AppendsTwoTypesEachAfterASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(59, total.curves);
  EXPECT_EQ(28, total.singles);
  for (int i : {0, 4}) expectGlassSeparator(g().record(i));
  EXPECT_EQ("806-407 P-LASF47 L-LAH53 Q-LASF03S (K-VC89) (D-ZLaF81)", str(g().byId(M_NBFD130).getOtherNames()));
}

TEST(GlassesP056_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  expectHoyaRows(g(), SHORT, 2);
  expectHoyaRows(g(), FULL, 2);
}

TEST(GlassesP056_Hoya, ExpansionAndMelt) {
  expectHoyaShortExpansionsAndMelts(g(), SHORT);
  expectHoyaFileExpansionsAndMelts(g(), FULL, 2, 2e-6, 2e-8);
}

TEST(GlassesP056_Hoya, RefractiveIndex) {
  expectHoyaIndex(g(), SHORT);
  expectHoyaIndex(g(), FULL);
}

TEST(GlassesP056_Hoya, TransmissionOfEachGlass) {
  expectHoyaTransmissions(g(), SHORT, 1e-5);
  expectHoyaTransmissions(g(), FULL, 1e-5);
  for (const HoyaRow& r : SHORT) expectBeerLambertThicknesses(g(), r.uid, 440, 2500, 5e-3);
  for (const HoyaRow& r : FULL) expectBeerLambertThicknesses(g(), r.uid, 440, 2500, 5e-3);
}

// M-NBFD130 and MP-NBFD130 differ in their transmission alone; MC-NBFD130
// shares their room-temperature values and melt, and MC-NBFD135 nothing.
TEST(GlassesP056_Hoya, WhatTheGradesShare) {
  const int T = P::TRANSMISSION_VS_WL;
  EXPECT_EQ(17, expectSetsSameWhere(g(), M_NBFD130, MP_NBFD130, [](int property, int, int) { return property != T; }));
  for (int property : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS,
                       P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(setTexts(g().at(M_NBFD130, property, 0)), setTexts(g().at(MC_NBFD130, property, 0))) << property;
  EXPECT_EQ(setTexts(g().at(M_NBFD130, P::VISCOSITY, 1)), setTexts(g().at(MC_NBFD130, P::VISCOSITY, 1)));
  for (int property : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    EXPECT_NE(setTexts(g().at(M_NBFD130, property, 0)), setTexts(g().at(MC_NBFD130, property, 0))) << property;
  EXPECT_NE(setTexts(g().at(M_NBFD130, P::REFRACTIVE_INDEX_VS_WL, 0, 0)),
            setTexts(g().at(MC_NBFD130, P::REFRACTIVE_INDEX_VS_WL, 0, 3)));
}

}  // namespace
