// The Hoya moulding glasses M-BACD12, MC-BACD12 and MP-BACD12
// (zDefineGlassesP049), dense barium crowns of one melt after a separator,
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
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(49, 49, 40, 4);
  return glasses;
}

const long M_BACD12 = 14217, MC_BACD12 = 14219, MP_BACD12 = 14218;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_BACD12, "Hoya M-BACD12", 29, 7},
    {MC_BACD12, "Hoya MC-BACD12", 29, 7}, {MP_BACD12, "Hoya MP-BACD12", 29, 7},
};

const HoyaRow HOYA[] = {
    {M_BACD12, "583-595", 474, 495, 596, 773.15, 0.01117, 0.816, 0.0045477, true, false, 573.16, 869.16, 6.59, 2500, 1.58317, {11, 9, 7}},
    {MC_BACD12, "583-595", 474, 495, 596, 773.15, 0.01117, 0.816, 0.0045477, true, false, 573.16, 869.16, 6.59, 1550, 1.58317, {10, 10, 9}},
    {MP_BACD12, "583-595", 474, 495, 596, 773.15, 0.01117, 0.816, 0.0045477, true, false, 573.16, 869.16, 6.59, 2500, 1.58317, {10, 10, 7}},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP049_Hoya, AppendsASeparatorAndThreeGlassesIdsNotAscending) { expectGroupCounts(g(), ROWS, 87, 21); }

TEST(GlassesP049_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 3.01 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_NEAR(0.816 * ConstantsForSinglePointData::JOULES_TO_CALS,
              at(g().at(M_BACD12, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP049_Hoya, OneExpansionGroupAndMelt) {
  // dL/L within 7.5e-6 of its largest value of the mean coefficient's.
  expectHoyaFileExpansionsAndMelts(g(), HOYA, 2, 1.5e-5, 3e-8);
  const BlockOfData& v = g().at(M_BACD12, P::VISCOSITY, 1);
  EXPECT_NEAR(3.1623e13, at(v, P::VISCOSITY, 747), 0.001e13);
  EXPECT_NEAR(3.92e6, at(v, P::VISCOSITY, 869.16), 0.01e6);
}

TEST(GlassesP049_Hoya, RefractiveIndexOfTheFile) {
  // The file's curves against temperature meet its 20 C curve within 9e-5.
  expectHoyaFileIndex(g(), HOYA, 1e-8, 9e-5);
  // Only the 20 C curve reaches into the infrared.
  EXPECT_EQ(1530, g().at(M_BACD12, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(3));
}

TEST(GlassesP049_Hoya, TransmissionOfTheFileWithItsTextsAsWritten) {
  // Every curve passes light from 280 nm on.
  expectHoyaTransmissions(
      g(), HOYA, 1e-6, [](long, int) { return true; }, 1.0);
  const int T = P::TRANSMISSION_VS_WL;
  // The file's curves keep between 0.015 and 0.9997.
  for (const HoyaRow& r : HOYA)
    for (int q = 0; q < 3; ++q) {
      const BlockOfData& t = g().at(r.uid, T, q, 0);
      for (double wl = t.getTemperature(0); wl <= t.getTemperature(t.getNumOfEqu()); wl += 5) {
        EXPECT_GT(at(t, T, wl), 0.015) << r.uid << " " << wl;
        EXPECT_LT(at(t, T, wl), 0.9997) << r.uid << " " << wl;
      }
    }
  EXPECT_EQ(0u, str(g().at(M_BACD12, T, 0, 0).getEquation(6)).find("-4.336808690E-19x2 "));
  EXPECT_EQ(0u, str(g().at(MC_BACD12, T, 1, 0).getEquation(4)).find("3.469446952E-18x2 "));
}

TEST(GlassesP049_Hoya, TheMeltsGlassesShareAllButTheTransmission) {
  for (long grade : {MC_BACD12, MP_BACD12})
    EXPECT_EQ(36, expectSetsSameWhere(g(), M_BACD12, grade,
                                      [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
}

}  // namespace
