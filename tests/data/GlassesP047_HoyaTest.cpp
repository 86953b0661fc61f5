// The Hoya moulding glasses M-PCD55AR and MP-PCD55AR (zDefineGlassesP047),
// phosphate crowns of one melt after a separator, every curve the 2021
// file's: the records with their data sets by number, identity,
// room-temperature values and the file they cite, the expansion group to
// 573 K, the melt through the file's unrounded fixed points, the index and
// the transmission.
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
  static const Glasses glasses(47, 47, 40, 3);
  return glasses;
}

const long M_PCD55AR = 15020, MP_PCD55AR = 15021;

// clang-format off
const CountRow ROWS[] = {{-1, "-----", 0, 0}, {M_PCD55AR, "Hoya M-PCD55AR", 29, 7}, {MP_PCD55AR, "Hoya MP-PCD55AR", 29, 7}};

const HoyaRow HOYA[] = {
    {M_PCD55AR, "639-552", 490, 508, 587, 791.15, 0.00721, 0.565, 0.0035745, true, false, 573, 860.15, 6.603, 1550, 1.63863, {9, 9, 9}, true, 2500},
    {MP_PCD55AR, "639-552", 490, 508, 587, 791.15, 0.00721, 0.565, 0.0035745, true, false, 573, 860.16, 6.602, 2500, 1.63863, {11, 11, 8}, true},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP047_Hoya, AppendsASeparatorAndTwoGlasses) { expectGroupCounts(g(), ROWS, 58, 14); }

TEST(GlassesP047_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 3.57 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_NEAR(0.135038240917782, at(g().at(M_PCD55AR, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP047_Hoya, ExpansionTo573KAndTheMeltThroughTheUnroundedPoints) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    // dL/L within 7.5e-6 of its largest value of the mean coefficient's.
    expectFullExpansion(g(), r.uid, rhoOf(r, 2), r.expansionHi, 3e-8, 1.5e-5);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(763, v.getTemperature(0));
    EXPECT_EQ("952", str(v.getAddEditHistoryVersionStr()));
    // 490.9, 508.6 and 587.2 C, where the note shows 490, 508 and 587.
    const double points[] = {763.9, 781.6, 860.2}, decades[] = {13.5, 12.0, 6.6};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(decades[k], std::log10(at(v, P::VISCOSITY, points[k])), 1e-6) << k;
    EXPECT_NEAR(r.topDecade, std::log10(at(v, P::VISCOSITY, r.visHi)), 5e-4);
  }
  EXPECT_EQ(860.15, g().at(M_PCD55AR, P::VISCOSITY, 1).getTemperature(1));
  EXPECT_EQ(860.16, g().at(MP_PCD55AR, P::VISCOSITY, 1).getTemperature(1));
}

TEST(GlassesP047_Hoya, RefractiveIndexOfTheFile) {
  // The file's zones at 20 C meet within 8e-6, its curves against
  // temperature its 20 C curve within 9e-5.
  expectHoyaFileIndex(g(), HOYA, 8e-6, 9e-5);
  EXPECT_DOUBLE_EQ(
      587.6,
      g().at(M_PCD55AR, P::REFRACTIVE_INDEX_VS_T, 0, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

TEST(GlassesP047_Hoya, TransmissionOfTheFile) { expectHoyaTransmissions(g(), HOYA, 5e-7); }

TEST(GlassesP047_Hoya, TheTwoGlassesDifferInTheMeltsEndAndTheTransmission) {
  EXPECT_EQ(36, expectSetsSameWhere(g(), M_PCD55AR, MP_PCD55AR, [](int property, int, int) {
              return property != P::VISCOSITY && property != P::TRANSMISSION_VS_WL;
            }));
}

}  // namespace
