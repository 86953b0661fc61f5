// The Schott optical glasses of zDefineGlassesP187: the barium flints N-BAF3, N-BAF4, N-BAF10, N-BAF51 and N-BAF52,
// each named by its glass code, with the data sheet's room-temperature values, expansion, density, conductivity and
// melt, the index at four temperatures and three wavelengths and (but N-BAF3) the internal transmission of 25 and 10
// mm; N-BAF3 a short record with a specific heat in calories and a conductivity at room temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_BAF3 = 13720, N_BAF4 = 10681, N_BAF10 = 10682, N_BAF51 = 10683, N_BAF52 = 10684, N_BAK4 = 10679;
const long GLASSES[] = {N_BAF3, N_BAF4, N_BAF10, N_BAF51, N_BAF52};

const Glasses& classP187() { return oharaClass(187, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_BAF3, "Schott N-BAF3", 12, 7}, {N_BAF4, "Schott N-BAF4", 15, 6}, {N_BAF10, "Schott N-BAF10", 15, 6},
    {N_BAF51, "Schott N-BAF51", 15, 6}, {N_BAF52, "Schott N-BAF52", 15, 6}};
// clang-format on

TEST(GlassesP187_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP187();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(72, total.curves);
  EXPECT_EQ(31, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  EXPECT_TRUE(g.at(N_BAF3, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_EQ(nullptr, g.find(N_BAF3, P::TRANSMISSION_VS_WL, 0, 0));
}

// The rules of the data sheet; N-BAF3's and N-BAF4's codes are those of other glasses, their densities 2.79 and
// 2.89 g/cm^3; N-BAF3's dL/L and CTE of a line of their own.
TEST(GlassesP187_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP187();
  expectSchottCatalogueRecord(g, {N_BAF3, true, 2.79});
  expectSchottCatalogueRecord(g, {N_BAF4, false, 2.89});
  for (long uid : {N_BAF10, N_BAF51, N_BAF52}) expectSchottCatalogueRecord(g, {uid});
  auto at = [&](int p, double T) { return schottValue(g, N_BAF3, p, 0, T); };
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-11);
  EXPECT_GT(at(P::CTE, 293) - at(P::MTE, 293), 5e-8);
  // N-BAF3's diffusivity from its conductivity, its specific heat and 2.79 g/cm^3.
  EXPECT_NEAR(at(P::THERMAL_CONDUCTIVITY, 293.15) /
                  (2.79 * at(P::SPECIFIC_HEAT, 293.15) / ConstantsForSinglePointData::JOULES_TO_CALS),
              at(P::THERMAL_DIFFUSIVITY, 293.15), 2e-6);
}

// Codes repeat: N-BAF3 carries N-BAF10's and N-BAF4 that of N-BAK4 (zDefineGlassesP186).
TEST(GlassesP187_SchottCatalogue, CodesOfOtherGlasses) {
  const Glasses &g = classP187(), &p186 = oharaClass(186, 5);
  EXPECT_EQ(str(g.byId(N_BAF10).getMaterialNote()), str(g.byId(N_BAF3).getMaterialNote()));
  EXPECT_EQ(str(g.byId(N_BAF10).getOtherNames()), str(g.byId(N_BAF3).getOtherNames()));
  EXPECT_EQ(str(p186.byId(N_BAK4).getMaterialNote()), str(g.byId(N_BAF4).getMaterialNote()));
  EXPECT_NE(N_BAK4, N_BAF4);
}

// The transmission: N-BAF4's thicknesses parting above 700 nm (1060 against 1530 nm), its 25 mm set a constant from
// 700 to 1060 nm; N-BAF52's in their second breakpoint.
TEST(GlassesP187_SchottCatalogue, TransmissionBreakpoints) {
  const Glasses& g = classP187();
  const BlockOfData &a25 = g.at(N_BAF4, P::TRANSMISSION_VS_WL, 0, 0), &a10 = g.at(N_BAF4, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_EQ(1060, a25.getTemperature(6));
  EXPECT_EQ(1530, a10.getTemperature(6));
  EXPECT_EQ(std::string::npos, str(a25.getEquation(5)).find('x'));
  EXPECT_EQ(370, g.at(N_BAF52, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(1));
  EXPECT_EQ(380, g.at(N_BAF52, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(1));
}

// The 20 C index of N-BAF3 and N-BAF10 names the data sheet, that of the others the overview file; the other index
// curves and the transmission name the overview file, every other set the data sheet.
TEST(GlassesP187_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP187(), {std::begin(GLASSES), std::end(GLASSES)}, {N_BAF3, N_BAF10});
}

}  // namespace
