// The Schott optical glasses of zDefineGlassesP185: the light flints LF5G19, LF5HTi, LLF1 and LLF1HTi, each named by
// its glass code, with the data sheet's room-temperature values, expansion, density, conductivity and melt, and from
// the overview file the index at four temperatures and three wavelengths and the internal transmission of 25 and 10
// mm; LF5HTi with LF5's code, Tg and data-sheet rows, LLF1HTi with LLF1's Tg and data-sheet rows.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LF5G19 = 10786, LF5HTI = 10717, LLF1 = 10714, LLF1HTI = 10715, LF5 = 10716;
const long GLASSES[] = {LF5G19, LF5HTI, LLF1, LLF1HTI};

const Glasses& classP185() { return oharaClass(185, 4); }

// clang-format off
const CountRow ROWS[] = {
    {LF5G19, "Schott LF5G19", 15, 6}, {LF5HTI, "Schott LF5HTi", 15, 6}, {LLF1, "Schott LLF1", 15, 6},
    {LLF1HTI, "Schott LLF1HTi", 15, 6}};
// The data-sheet rows, the moduli to the melt, and the optical rows.
const int SHEET_ROWS[][3] = {
    {P::ELASTIC_MODULUS, 0, -1}, {P::SHEAR_MODULUS, 0, -1}, {P::POISSONS_RATIO, 0, -1}, {P::BULK_MODULUS, 0, -1},
    {P::SPECIFIC_HEAT, 0, -1}, {P::THERMAL_DIFFUSIVITY, 0, -1}, {P::DL_L, 0, -1}, {P::MTE, 0, -1}, {P::CTE, 0, -1},
    {P::DENSITY, 0, -1}, {P::THERMAL_CONDUCTIVITY, 0, -1}, {P::VISCOSITY, 1, -1}};
const int OPTICAL_ROWS[][3] = {
    {P::REFRACTIVE_INDEX_VS_WL, 0, 0}, {P::REFRACTIVE_INDEX_VS_WL, 0, 1}, {P::REFRACTIVE_INDEX_VS_WL, 0, 2},
    {P::REFRACTIVE_INDEX_VS_WL, 0, 3}, {P::REFRACTIVE_INDEX_VS_T, 0, 0}, {P::REFRACTIVE_INDEX_VS_T, 0, 1},
    {P::REFRACTIVE_INDEX_VS_T, 0, 2}, {P::TRANSMISSION_VS_WL, 0, 0}, {P::TRANSMISSION_VS_WL, 1, 0}};
// clang-format on

TEST(GlassesP185_SchottCatalogue, AppendsFourGlasses) {
  const Glasses& g = classP185();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(60, total.curves);
  EXPECT_EQ(24, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
}

TEST(GlassesP185_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP185();
  for (long uid : GLASSES) expectSchottCatalogueRecord(g, {uid});
  // LLF1HTi's 10 mm transmission starts with the 25 mm set but lacks its 320 nm breakpoint.
  EXPECT_EQ(g.at(LLF1HTI, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0),
            g.at(LLF1HTI, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(0));
  EXPECT_EQ(g.at(LLF1HTI, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu(),
            g.at(LLF1HTI, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu() + 1);
}

// LF5HTi repeats LF5 (of zDefineGlassesP184) and LLF1HTi repeats LLF1 in Tg and every data-sheet row, text for
// text, and differs from it in every optical row.
TEST(GlassesP185_SchottCatalogue, TheHighTransmissionGradesShareTheDataSheetsRows) {
  const Glasses &g = classP185(), &p184 = oharaClass(184, 5);
  struct Pair {
    const Glasses& base;
    long baseId, grade;
  };
  for (const Pair& pair : {Pair{p184, LF5, LF5HTI}, Pair{g, LLF1, LLF1HTI}}) {
    SCOPED_TRACE(pair.grade);
    const Material &a = pair.base.byId(pair.baseId), &b = g.byId(pair.grade);
    EXPECT_EQ(a.getTg(), b.getTg());
    for (const auto& r : SHEET_ROWS)
      EXPECT_EQ(setTexts(pair.base.at(pair.baseId, r[0], r[1], r[2])), setTexts(g.at(pair.grade, r[0], r[1], r[2])))
          << r[0];
    for (const auto& r : OPTICAL_ROWS)
      EXPECT_NE(setTexts(pair.base.at(pair.baseId, r[0], r[1], r[2])), setTexts(g.at(pair.grade, r[0], r[1], r[2])))
          << r[0] << ", " << r[2];
  }
  EXPECT_EQ(str(p184.byId(LF5).getOtherNames()), str(g.byId(LF5HTI).getOtherNames()));
  EXPECT_EQ(str(p184.byId(LF5).getMaterialNote()), str(g.byId(LF5HTI).getMaterialNote()));
  EXPECT_NE(str(g.byId(LLF1).getOtherNames()), str(g.byId(LLF1HTI).getOtherNames()));
}

// The data sheet for the room-temperature values, expansion, density, conductivity and melt, the overview file for
// every index curve and the transmission.
TEST(GlassesP185_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP185(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace
