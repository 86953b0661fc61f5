// The Hoya dense lanthanum flints TAFD35L, TAFD37 and TAFD37A
// (zDefineGlassesP039): the records with their data sets by number,
// identity, room-temperature values and the files they cite (TAFD35L the
// 2024 file throughout), the expansion groups and melts on their files'
// ranges, the index and the transmission curves, and the two glasses of the
// code 900-374 told apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "data/GlassesP036_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(39, 39, 40, 3);
  return glasses;
}

const long TAFD35L = 17358, TAFD37 = 14194, TAFD37A = 14195;

// clang-format off
const CountRow ROWS[] = {
    {TAFD35L, "Hoya TAFD35L", 29, 7}, {TAFD37, "Hoya TAFD37", 29, 7}, {TAFD37A, "Hoya TAFD37A", 29, 7},
};

const HoyaRow HOYA[] = {
    {TAFD35L, "911-353", 670, 700, 785, 970.15, 0.00899, 0.47, 0.0039438, true, true, 573, 1058, 6.60, 2500, 1.91102, {13, 12, 10}},
    {TAFD37, "900-374", 692, 709, 792, 987.15, 0.00752, 0.42, 0.0034499, true, false, 573.16, 1065.16, 6.592, 2500, 1.900, {13, 11, 10}},
    {TAFD37A, "900-374", 684, 703, 791, 983.15, 0.00848, 0.441, 0.0039243, true, false, 573.16, 1064.16, 6.592, 2500, 1.900, {13, 13, 12}},
};
// clang-format on

// The file divides the conductivity by the specific heat and the density
// rounded to two decimals (4.85, 5.19 and 4.90 g/cm3).
const int FILE_DENSITY_DECIMALS = 2;

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP039_Hoya, AppendsThreeGlassesHighestIdFirst) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(87, total.curves);
  EXPECT_EQ(21, total.singles);
}

TEST(GlassesP039_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  expectHoyaRows(g(), HOYA, FILE_DENSITY_DECIMALS);
  EXPECT_EQ("911-353 (S-LAH93) (J-LASFH9A) K-LaSFn23 H-ZLaF4LA", str(g().byId(TAFD35L).getOtherNames()));
  // 0.47 J/(g-K), stored in cal/(g-K).
  EXPECT_NEAR(0.47 * ConstantsForSinglePointData::JOULES_TO_CALS,
              at(g().at(TAFD35L, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP039_Hoya, ExpansionGroupsAndMeltsOnTheirFilesRanges) {
  expectHoyaFileExpansionsAndMelts(g(), HOYA, FILE_DENSITY_DECIMALS, 3e-7);
}

TEST(GlassesP039_Hoya, RefractiveIndex) {
  expectHoyaIndex(g(), HOYA, 1e-8);
  // TAFD35L's 20 C curve is TAFD35's, of the same code, in the 2024 file's digits.
  EXPECT_EQ("7.067154230E-12x4 - 1.744921570E-08x3 + 1.639449430E-05x2 - 7.060226510E-03x + 3.096658220E+00",
            str(g().at(TAFD35L, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getEquation(0)));
}

TEST(GlassesP039_Hoya, TransmissionCurves) {
  expectHoyaTransmissions(g(), HOYA, 1e-6);
  // Nothing passes up to the second breakpoint, through any thickness.
  for (const HoyaRow& r : HOYA)
    for (int q = 0; q < 3; ++q) {
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      EXPECT_NEAR(0.0, at(t, P::TRANSMISSION_VS_WL, t.getTemperature(1)), 1e-9) << r.uid << " " << q;
    }
}

TEST(GlassesP039_Hoya, TheTwoGlassesOfOneCodeDifferInAllButTheCodesOwnCurve) {
  EXPECT_EQ(str(g().byId(TAFD37).getOtherNames()), str(g().byId(TAFD37A).getOtherNames()));
  // The 20 C index is made from the glass code alone, which the two share.
  EXPECT_EQ(36, expectSetsSameWhere(g(), TAFD37, TAFD37A, [](int property, int, int orientation) {
              return property == P::REFRACTIVE_INDEX_VS_WL && orientation == 3;
            }));
  // TAFD37A expands a little more at room temperature, so its index rises
  // a little less with temperature.
  EXPECT_LT(indexRiseAt20C(g(), TAFD37A), indexRiseAt20C(g(), TAFD37));
}

}  // namespace
