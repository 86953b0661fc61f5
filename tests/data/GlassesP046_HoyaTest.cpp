// The Hoya moulding glasses M-PCD51, MC-PCD51-70 and MP-PCD51-70
// (zDefineGlassesP046), phosphate crowns of one melt after a separator, every
// curve the file's: the records with their data sets by number, identity,
// room-temperature values and the files they cite, the shared expansion group
// and melt, the index (the moulded grades' their own) and the transmission
// with its texts kept as written.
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
  static const Glasses glasses(46, 46, 40, 4);
  return glasses;
}

const long M_PCD51 = 14211, MC_70 = 14212, MP_70 = 14214;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {M_PCD51, "Hoya M-PCD51", 29, 7},
    {MC_70, "Hoya MC-PCD51-70", 29, 7}, {MP_70, "Hoya MP-PCD51-70", 29, 7},
};

const HoyaRow HOYA[] = {
    {M_PCD51, "592-670", 475, 496, 580, 772.15, 0.00882, 0.709, 0.0039618, true, false, 573.16, 853.16, 6.592, 1550, 1.59204, {8, 8, 7}, false, 2500},
    {MC_70, "593-670", 475, 496, 580, 772.15, 0.00882, 0.709, 0.0039618, true, false, 573.16, 853.16, 6.592, 2500, 1.59274, {11, 11, 10}},
    {MP_70, "593-670", 475, 496, 580, 772.15, 0.00882, 0.709, 0.0039618, true, false, 573.16, 853.16, 6.592, 2500, 1.59274, {9, 9, 7}},
};
// clang-format on

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP046_Hoya, AppendsASeparatorAndThreeGlasses) { expectGroupCounts(g(), ROWS, 87, 21); }

TEST(GlassesP046_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  // The file divides by the density rounded to two decimals, 3.14 g/cm3.
  expectHoyaRows(g(), HOYA, 2);
  EXPECT_NEAR(0.1694550669216061, at(g().at(M_PCD51, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP046_Hoya, OneExpansionGroupAndMelt) {
  // dL/L within 7.5e-6 of its largest value of the mean coefficient's.
  expectHoyaFileExpansionsAndMelts(g(), HOYA, 2, 1.5e-5, 3e-8);
  const BlockOfData& v = g().at(M_PCD51, P::VISCOSITY, 1);
  EXPECT_NEAR(3.2e13, at(v, P::VISCOSITY, 748), 0.05e13);
  EXPECT_NEAR(3.9e6, at(v, P::VISCOSITY, 853.16), 0.05e6);
}

TEST(GlassesP046_Hoya, RefractiveIndexOfTheFile) {
  // The file's curves against temperature meet its 20 C curve within 9e-5.
  expectHoyaFileIndex(g(), HOYA, 1e-8, 9e-5);
  EXPECT_NEAR(1.59201, at(g().at(M_PCD51, P::REFRACTIVE_INDEX_VS_T, 0, 5), P::REFRACTIVE_INDEX_VS_T, 293.15), 5e-6);
}

TEST(GlassesP046_Hoya, TransmissionOfTheFileWithItsTextsAsWritten) {
  // Every curve passes light from 280 nm on.
  expectHoyaTransmissions(
      g(), HOYA, 1e-7, [](long, int) { return true; }, 1.0);
  const int T = P::TRANSMISSION_VS_WL;
  EXPECT_EQ("9.989999955E-01", str(g().at(M_PCD51, T, 2, 0).getEquation(4)));
  EXPECT_EQ(0u, str(g().at(M_PCD51, T, 2, 0).getEquation(5)).find("5.421010862E-20x2 "));
  EXPECT_EQ(0u, str(g().at(MC_70, T, 2, 0).getEquation(4)).find("1.541516444E-16x "));
}

TEST(GlassesP046_Hoya, TheMeltsGlassesShareRowsOneToTwelveTheMouldedGradesAllButTheTransmission) {
  expectOneMelt(g(), M_PCD51, MC_70, MP_70, 36);
}

}  // namespace
