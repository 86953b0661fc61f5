// The Hoya moulding glasses of zDefineGlassesP059, each type after a
// separator: the lanthanum flint MC-TAF115 in full, and TAF401 and TAFD51 as
// M-, MC- and MP- grades in the file's short form; identity,
// room-temperature values and the files they cite, expansion and melt, the
// index, each glass's transmission, and what the grades of a type share.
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
  static const Glasses glasses(59, 59, 40, 10);
  return glasses;
}

const long MC_TAF115 = 17363, M_TAF401 = 14253, MC_TAF401 = 14255, MP_TAF401 = 14254, M_TAFD51 = 14256,
           MC_TAFD51 = 14258, MP_TAFD51 = 14257;

// The unique IDs do not rise in load order.
// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {MC_TAF115, "Hoya MC-TAF115", 29, 7}, {-1, "-----", 0, 0},
    {M_TAF401, "Hoya M-TAF401", 10, 7}, {MC_TAF401, "Hoya MC-TAF401", 10, 7}, {MP_TAF401, "Hoya MP-TAF401", 10, 7},
    {-1, "-----", 0, 0}, {M_TAFD51, "Hoya M-TAFD51", 10, 7}, {MC_TAFD51, "Hoya MC-TAFD51-50", 10, 7},
    {MP_TAFD51, "Hoya MP-TAFD51-50", 10, 7},
};

const HoyaRow TAF115[] = {
    {MC_TAF115, "770-495", 571, 591, 667, 868.15, 0.00888, 0.562, 0.0036918, true, true, 573, 940, 6.6, 2500, 1.77054, {9, 8, 6}},
};
const HoyaRow SHORT[] = {
    {M_TAF401, "774-472", 548, 565, 653, 842.15, 0.00752, 0.444, 0.003666, false, false, 573.16, 926.16, 6.593, 2500, 1.77400, {12, 12, 12}, false, 0, 1, 3},
    {MC_TAF401, "774-472", 548, 565, 653, 842.15, 0.00752, 0.444, 0.003666, false, false, 573.16, 926.16, 6.593, 1550, 1.77400, {8, 8, 8}, false, 0, 1, 3},
    {MP_TAF401, "774-472", 548, 565, 653, 842.15, 0.00752, 0.444, 0.003666, false, false, 573.16, 926.16, 6.593, 2500, 1.77400, {12, 12, 13}, false, 0, 1, 3},
    {M_TAFD51, "821-427", 580, 594, 681, 873.15, 0.0084, 0.462, 0.0036291, false, false, 573.16, 954.16, 6.595, 1550, 1.82094, {10, 10, 7}, false, 0, 1, 3},
    {MC_TAFD51, "821-427", 580, 594, 681, 873.15, 0.0084, 0.462, 0.0036291, false, false, 573.16, 954.16, 6.595, 1550, 1.82144, {8, 9, 8}, false, 0, 1, 3},
    {MP_TAFD51, "821-427", 580, 594, 681, 873.15, 0.0084, 0.462, 0.0036291, false, false, 573.16, 954.16, 6.595, 1550, 1.82144, {11, 8, 8}, false, 0, 1, 3},
};
// clang-format on

TEST(GlassesP059_Hoya, AppendsThreeTypesEachAfterASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(89, total.curves);
  EXPECT_EQ(49, total.singles);
  for (int i : {0, 2, 6}) expectGlassSeparator(g().record(i));
  EXPECT_EQ("17363|45|0|3", str(g().at(MC_TAF115, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14256|45|0|0", str(g().at(M_TAFD51, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP059_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  expectHoyaRows(g(), TAF115, 2);
  expectHoyaRows(g(), SHORT, 2);
  // The full record cites the 2024 file in every data set, its transmission too.
  EXPECT_EQ(str(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024),
            str(g().at(MC_TAF115, P::TRANSMISSION_VS_WL, 2, 0).getReference()));
}

TEST(GlassesP059_Hoya, ExpansionAndMelt) {
  expectHoyaFileExpansionsAndMelts(g(), TAF115, 2, 1e-4, 2e-8);
  expectHoyaShortExpansionsAndMelts(g(), SHORT);
}

// MC-TAF115's own 404.7 nm curve lies 1.1e-4 below its 20 C curve at 20 C.
TEST(GlassesP059_Hoya, RefractiveIndex) {
  expectHoyaFileIndex(g(), TAF115, 1e-6, 2e-4, 0);
  expectHoyaIndex(g(), SHORT);
  // The TAFD51 grades' index lies 0.0005 above M-TAFD51's, as their 632.8 nm
  // curve's constant term says.
  EXPECT_NEAR(5e-4, expectShortIndexGap(g(), M_TAFD51, MC_TAFD51, 365), 1e-8);
  EXPECT_EQ("5.78703701E-11x3 - 4.58680553E-08x2 + 1.79788707E-05x + 1.81453426E+00",
            str(g().at(MP_TAFD51, P::REFRACTIVE_INDEX_VS_T, 0, 0).getEquation(0)));
}

TEST(GlassesP059_Hoya, TransmissionOfEachGlass) {
  expectHoyaTransmissions(
      g(), TAF115, 1e-6, [](long, int) { return true; }, 1.0);
  // The TAF401 curves pass light from their first breakpoint on; the TAFD51
  // ones start from zero, two from the file's round-off residue.
  expectHoyaTransmissions(
      g(), SHORT, 1e-5,
      [](long uid, int q) {
        return uid == M_TAF401 || uid == MC_TAF401 || uid == MP_TAF401 || (q == 1 && uid != MC_TAFD51);
      },
      1.0);
  for (const HoyaRow& r : TAF115) expectBeerLambertThicknesses(g(), r.uid, 440, r.trEnd, 5e-3);
  for (const HoyaRow& r : SHORT) expectBeerLambertThicknesses(g(), r.uid, 440, r.trEnd, 5e-3);
  for (long uid : {M_TAFD51, MP_TAFD51})
    EXPECT_EQ("4.440892099E-16", str(g().at(uid, P::TRANSMISSION_VS_WL, 1, 0).getEquation(0))) << uid;
  EXPECT_EQ(290, g().at(M_TAF401, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(0));
}

// The grades of a type share all but their index (TAFD51) and transmission.
TEST(GlassesP059_Hoya, WhatTheGradesOfATypeShare) {
  const int T = P::TRANSMISSION_VS_WL;
  const auto notTransmission = [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; };
  EXPECT_EQ(17, expectSetsSameWhere(g(), M_TAF401, MC_TAF401, notTransmission));
  EXPECT_EQ(17, expectSetsSameWhere(g(), M_TAF401, MP_TAF401, notTransmission));
  const auto phaseLevel = [](int, int, int orientation) { return orientation == -1; };
  EXPECT_EQ(17, expectSetsSameWhere(g(), M_TAFD51, MC_TAFD51, phaseLevel));
  EXPECT_EQ(17, expectSetsSameWhere(g(), MC_TAFD51, MP_TAFD51, [T](int property, int, int) { return property != T; }));
}

}  // namespace
