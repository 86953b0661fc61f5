// The Hoya moulding glasses M-LAC130, MC-LAC130 and MP-LAC130
// (zDefineGlassesP051), lanthanum crowns of one melt after a separator,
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
  static const Glasses glasses(51, 51, 40, 4);
  return glasses;
}

const long M_LAC130 = 14222, MC_LAC130 = 14224, MP_LAC130 = 14223;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_LAC130, "Hoya M-LAC130", 29, 7},
    {MC_LAC130, "Hoya MC-LAC130", 29, 7}, {MP_LAC130, "Hoya MP-LAC130", 29, 7},
};

const HoyaRow HOYA[] = {
    {M_LAC130, "694-532", 501, 520, 610, 798.15, 0.01021, 0.687, 0.0042221, true, false, 573.16, 883.16, 6.59, 2500, 1.69355, {9, 9, 7}},
    {MC_LAC130, "694-532", 501, 520, 610, 798.15, 0.01021, 0.687, 0.0042221, true, false, 573.16, 883.16, 6.59, 1550, 1.69355, {11, 8, 6}},
    {MP_LAC130, "694-532", 501, 520, 610, 798.15, 0.01021, 0.687, 0.0042221, true, false, 573.16, 883.16, 6.59, 2500, 1.69355, {11, 10, 10}},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP051_Hoya, AppendsASeparatorAndThreeGlassesIdsNotAscending) { expectGroupCounts(g(), ROWS, 87, 21); }

TEST(GlassesP051_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 3.52 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_NEAR(0.687 * ConstantsForSinglePointData::JOULES_TO_CALS,
              at(g().at(M_LAC130, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP051_Hoya, OneExpansionGroupAndMelt) {
  // dL/L within 7.5e-6 of its largest value of the mean coefficient's.
  expectHoyaFileExpansionsAndMelts(g(), HOYA, 2, 1.5e-5, 3e-8);
  const BlockOfData& v = g().at(M_LAC130, P::VISCOSITY, 1);
  EXPECT_NEAR(3.16e13, at(v, P::VISCOSITY, 774), 0.01e13);
  EXPECT_NEAR(3.9e6, at(v, P::VISCOSITY, 883.16), 0.05e6);
}

TEST(GlassesP051_Hoya, RefractiveIndexOfTheFile) {
  // The file's curves against temperature meet its 20 C curve within 9e-5.
  expectHoyaFileIndex(g(), HOYA, 1e-8, 9e-5);
  EXPECT_NEAR(1.69350, at(g().at(M_LAC130, P::REFRACTIVE_INDEX_VS_T, 0, 5), P::REFRACTIVE_INDEX_VS_T, 293.15), 5e-6);
}

TEST(GlassesP051_Hoya, TransmissionOfTheFileWithItsTextsAsWritten) {
  // Every curve passes light from 280 nm on; the file's 10 mm curve of
  // M-LAC130 dips 2e-9 below zero there.
  expectHoyaTransmissions(
      g(), HOYA, 1e-6, [](long, int) { return true; }, 1.0, -2.1e-9);
  const int T = P::TRANSMISSION_VS_WL;
  const double at400[] = {0.985, 0.993, 0.997};
  for (int q = 0; q < 3; ++q) EXPECT_NEAR(at400[q], at(g().at(M_LAC130, T, q, 0), T, 400), 1e-3) << q;
  EXPECT_EQ("9.991017342E-01", str(g().at(M_LAC130, T, 0, 0).getEquation(5)));
  EXPECT_EQ(0u, str(g().at(MC_LAC130, T, 0, 0).getEquation(6)).find("-1.734723476E-18x2 "));
  EXPECT_EQ(0u, str(g().at(MP_LAC130, T, 0, 0).getEquation(6)).find("-3.068858920E-18x "));
}

TEST(GlassesP051_Hoya, TheMeltsGlassesShareAllButTheTransmission) {
  for (long grade : {MC_LAC130, MP_LAC130})
    EXPECT_EQ(36, expectSetsSameWhere(g(), M_LAC130, grade,
                                      [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
}

}  // namespace
