// The Hoya moulding glasses M-BACD15 and MP-BACD15 (zDefineGlassesP050),
// dense barium crowns of one melt after a separator, in the file's short
// form with every curve the file's: the records with their 17 data sets,
// identity, room-temperature values and the files they cite, the straight
// mean expansion from 243 K, the melt, the 20 C index and the index at
// 632.8 nm, and each glass's own transmission to 1550 nm.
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
  static const Glasses glasses(50, 50, 40, 3);
  return glasses;
}

const long M_BACD15 = 14220, MP_BACD15 = 14221;

// clang-format off
const CountRow ROWS[] = {{-1, "-----", 0, 0}, {M_BACD15, "Hoya M-BACD15", 10, 7}, {MP_BACD15, "Hoya MP-BACD15", 10, 7}};

const HoyaRow HOYA[] = {
    {M_BACD15, "623-582", 501, 520, 612, 801.15, 0.0104, 0.742, 0.0046411, false, false, 573.16, 885.16, 6.5928, 1550, 1.62267, {9, 8, 7}, false, 0, 1, 3},
    {MP_BACD15, "623-582", 501, 520, 612, 801.15, 0.0104, 0.742, 0.0046411, false, false, 573.16, 885.16, 6.5928, 1550, 1.62267, {8, 8, 6}, false, 0, 1, 3},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP050_Hoya, AppendsASeparatorAndTwoGlassesOfTheShortForm) { expectGroupCounts(g(), ROWS, 20, 14); }

TEST(GlassesP050_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 3.02 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
}

TEST(GlassesP050_Hoya, StraightMeanExpansionFrom243KAndMelt) {
  for (const HoyaRow& r : HOYA) {
    // dL/L within 2.7e-9 of its largest value of the mean coefficient's.
    expectHoyaExpansion(g(), r.uid, 243, 3.02, 1e-6, 1e-11, false, 1.5e-5 * 3.02);
    EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, "944");
  }
  expectHoyaMelts(g(), HOYA);
  EXPECT_NEAR(3.000417, at(g().at(M_BACD15, P::DENSITY, 0), P::DENSITY, 573.16), 1e-6);
}

TEST(GlassesP050_Hoya, IndexAt20CAndAt632nm) {
  expectHoyaIndex(g(), HOYA);
  EXPECT_NEAR(1.62036, at(g().at(M_BACD15, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 632.8), 5e-6);
}

TEST(GlassesP050_Hoya, TransmissionOfTheFileTo1550nm) {
  // Every curve passes light from 280 nm on and ends in a constant zone.
  expectHoyaTransmissions(
      g(), HOYA, 1e-6, [](long, int) { return true; }, 1.0);
  const int T = P::TRANSMISSION_VS_WL;
  EXPECT_EQ("9.990000163E-01", str(g().at(M_BACD15, T, 2, 0).getEquation(6)));
  EXPECT_EQ("9.988000155E-01", str(g().at(MP_BACD15, T, 2, 0).getEquation(5)));
}

TEST(GlassesP050_Hoya, TheTwoGlassesShareAllButTheTransmission) {
  EXPECT_EQ(17, expectSetsSameWhere(g(), M_BACD15, MP_BACD15,
                                    [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
}

}  // namespace
