// The Hoya moulding glasses M-BACD5N, MC-BACD5N and MP-BACD5N
// (zDefineGlassesP048), dense barium crowns of one melt after a separator,
// every curve the file's: the records with their data sets by number,
// identity, room-temperature values and the files they cite, the shared
// expansion group, melt and index, and each glass's own transmission.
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
  static const Glasses glasses(48, 48, 40, 4);
  return glasses;
}

const long M_BACD5N = 14213, MC_BACD5N = 14216, MP_BACD5N = 14215;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_BACD5N, "Hoya M-BACD5N", 29, 7},
    {MC_BACD5N, "Hoya MC-BACD5N", 29, 7}, {MP_BACD5N, "Hoya MP-BACD5N", 29, 7},
};

const HoyaRow HOYA[] = {
    {M_BACD5N, "589-613", 493, 514, 604, 794.15, 0.01197, 0.816, 0.0052018, true, false, 573.16, 877.16, 6.59, 2500, 1.58916, {11, 11, 11}},
    {MC_BACD5N, "589-613", 493, 514, 604, 794.15, 0.01197, 0.816, 0.0052018, true, false, 573.16, 877.16, 6.59, 2500, 1.58916, {11, 11, 11}},
    {MP_BACD5N, "589-613", 493, 514, 604, 794.15, 0.01197, 0.816, 0.0052018, true, false, 573.16, 877.16, 6.59, 1550, 1.58916, {8, 8, 10}, false, 2500, 2},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP048_Hoya, AppendsASeparatorAndThreeGlassesIdsNotAscending) { expectGroupCounts(g(), ROWS, 87, 21); }

TEST(GlassesP048_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 2.82 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_NEAR(0.1950286806883365, at(g().at(M_BACD5N, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP048_Hoya, OneExpansionGroupAndMelt) {
  // dL/L within 7.5e-6 of its largest value of the mean coefficient's.
  expectHoyaFileExpansionsAndMelts(g(), HOYA, 2, 1.5e-5, 3e-8);
  const BlockOfData& v = g().at(M_BACD5N, P::VISCOSITY, 1);
  EXPECT_NEAR(3.16e13, at(v, P::VISCOSITY, 766), 0.02e13);
  EXPECT_NEAR(3.9e6, at(v, P::VISCOSITY, 877.16), 0.05e6);
}

TEST(GlassesP048_Hoya, RefractiveIndexOfTheFile) {
  // The file's curves against temperature meet its 20 C curve within 9e-5.
  expectHoyaFileIndex(g(), HOYA, 1e-8, 9e-5);
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  EXPECT_NEAR(1.58895, at(g().at(M_BACD5N, N, 0, 0), N, 587.6), 2e-5);
  EXPECT_NEAR(1.58958, at(g().at(M_BACD5N, N, 0, 10), N, 587.6), 2e-5);
  EXPECT_NEAR(1.58913, at(g().at(M_BACD5N, P::REFRACTIVE_INDEX_VS_T, 0, 5), P::REFRACTIVE_INDEX_VS_T, 293.15), 5e-6);
}

TEST(GlassesP048_Hoya, TransmissionOfTheFileWithItsTextsAsWritten) {
  // Every curve passes light from 280 nm on.
  expectHoyaTransmissions(
      g(), HOYA, 1e-6, [](long, int) { return true; }, 1.0);
  const int T = P::TRANSMISSION_VS_WL;
  const double at280[] = {0.021, 0.037, 0.021};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(at280[i], at(g().at(HOYA[i].uid, T, 0, 0), T, 280), 1e-3) << i;
  EXPECT_EQ("9.990001317E-01", str(g().at(M_BACD5N, T, 1, 0).getEquation(5)));
  EXPECT_EQ(0u, str(g().at(M_BACD5N, T, 0, 0).getEquation(6)).find("-4.336808690E-19x2 "));
}

TEST(GlassesP048_Hoya, TheMeltsGlassesShareAllButTheTransmission) {
  for (long grade : {MC_BACD5N, MP_BACD5N})
    EXPECT_EQ(36, expectSetsSameWhere(g(), M_BACD5N, grade,
                                      [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
}

}  // namespace
