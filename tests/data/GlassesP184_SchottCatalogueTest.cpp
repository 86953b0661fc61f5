// The Schott optical glasses of zDefineGlassesP184: the lanthanum crowns LAK9G15 and LAKL12, the lanthanum dense
// flints LASF35 and LASFN9 and the light flint LF5, each named by its glass code, with the data sheet's
// room-temperature values, expansion from -30 to 300 C, density, conductivity and melt, the index at four
// temperatures and three wavelengths and the internal transmission of 25 and 10 mm.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LAK9G15 = 10785, LAKL12 = 13718, LASF35 = 10731, LASFN9 = 13719, LF5 = 10716;
const long GLASSES[] = {LAK9G15, LAKL12, LASF35, LASFN9, LF5};
// The short records of the data sheet: no specific heat, diffusivity, conductivity or transmission.
const long SHORT[] = {LAKL12, LASFN9};

const Glasses& classP184() { return oharaClass(184, 5); }

// clang-format off
const CountRow ROWS[] = {
    {LAK9G15, "Schott LAK9G15", 15, 6}, {LAKL12, "Schott LAKL12", 12, 4}, {LASF35, "Schott LASF35", 14, 6},
    {LASFN9, "Schott LASFN9", 12, 4}, {LF5, "Schott LF5", 15, 6}};
// clang-format on

TEST(GlassesP184_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP184();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(68, total.curves);
  EXPECT_EQ(26, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  for (long uid : SHORT) {
    for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY})
      EXPECT_EQ(nullptr, g.find(uid, p, 0)) << uid << ", " << p;
    EXPECT_EQ(nullptr, g.find(uid, P::TRANSMISSION_VS_WL, 0, 0)) << uid;
  }
  EXPECT_EQ(nullptr, g.find(LASF35, P::VISCOSITY, 1));
}

// The rules of the data sheet; the short records' dL/L and CTE of a line of their own, LASFN9's dL/L not nought at
// 293 K but crossing it near 293.6 K.
TEST(GlassesP184_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP184();
  for (long uid : GLASSES) {
    const bool own = uid == LAKL12 || uid == LASFN9;
    // LAK9G15's curves at -30, 30 and 70 C lie up to 2.4E-04 from its lines, as the overview file gives them.
    expectSchottCatalogueRecord(g, {uid, own, 0, 2e-4, uid == LAK9G15 ? 3e-4 : 2e-4});
  }
  auto dll = [&](long uid, double T) { return schottValue(g, uid, P::DL_L, 0, T); };
  EXPECT_NEAR(0, dll(LAKL12, 293), 1e-11);
  EXPECT_GT(std::fabs(schottValue(g, LAKL12, P::MTE, 0, 400) * 107 - dll(LAKL12, 400)), 1e-6);
  EXPECT_NEAR(-4.39e-6, dll(LASFN9, 293), 5e-9);
  EXPECT_LT(dll(LASFN9, 293.5), 0);
  EXPECT_GT(dll(LASFN9, 293.7), 0);
}

// The 20 C index of the short records names the data sheet, that of the others the overview file; the other index
// curves and the transmission name the overview file, every other set the data sheet.
TEST(GlassesP184_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP184(), {std::begin(GLASSES), std::end(GLASSES)}, {LAKL12, LASFN9});
}

}  // namespace
