// The Schott optical glasses of zDefineGlassesP212: a separator and the dense flints SF1, SF2, SF3 and SF4, each
// named by its glass code, with the data sheet's room-temperature values, mean CTE, density, conductivity and melt,
// the index at four temperatures and three wavelengths and the internal transmission of 25 and 10 mm.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SF1 = 10766, SF2 = 10767, SF3 = 10768, SF4 = 10769;
const long GLASSES[] = {SF1, SF2, SF3, SF4};

const Glasses& classP212() { return oharaClass(212, 5); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {SF1, "Schott SF1", 15, 6}, {SF2, "Schott SF2", 15, 6}, {SF3, "Schott SF3", 15, 6},
    {SF4, "Schott SF4", 15, 6}};
// clang-format on

TEST(GlassesP212_SchottCatalogue, AppendsASeparatorAndFourGlasses) {
  const Glasses& g = classP212();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(60, total.curves);
  EXPECT_EQ(24, total.singles);
  expectSchottBareSeparator(g.record(0));
  for (long uid : GLASSES) expectSchottKindedGlass(g, uid, "dense flint glass");
  const double TG_C[] = {417, 441, 415, 420};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(GLASSES[i]).getTg()) << GLASSES[i];
}

// The rules of the data sheet; the diffusivity k / (rho c) at 293.15 K within 6E-07 of itself.
TEST(GlassesP212_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP212();
  for (long uid : GLASSES) expectSchottRecordOf(g, {uid});
  const double K293[] = {0.0066, 0.00735, 0.00706, 0.0065};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(K293[i], schottValue(g, GLASSES[i], P::THERMAL_CONDUCTIVITY, 0, 293), 5e-11) << GLASSES[i];
}

TEST(GlassesP212_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{SF1, 0.43, 0.10277246653919693},
                                {SF2, 0.498, 0.11902485659655831},
                                {SF3, 0.423, 0.10109942638623326},
                                {SF4, 0.41, 0.09799235181644358}};
  expectSchottJoulesSpecificHeats(classP212(), CASES);
}

// SF1's lines through the overview file's indices at 435.8 nm; the lines of all four rise with temperature in the
// blue.
TEST(GlassesP212_SchottCatalogue, TheLinesAgainstTemperature) {
  const Glasses& g = classP212();
  const BlockOfData& line = g.at(SF1, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  const double AT_K[] = {243, 303, 343}, N[] = {1.748655, 1.749273, 1.749765};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(N[k], DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, AT_K[k]), 5e-9);
  for (long uid : GLASSES) {
    const BlockOfData& blue = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_LT(DataChecker::value(blue, P::REFRACTIVE_INDEX_VS_T, 243),
              DataChecker::value(blue, P::REFRACTIVE_INDEX_VS_T, 343))
        << uid;
  }
}

// SF3's transmission in six zones from 365 to 2325 nm, SF4's with an inner breakpoint at 1530 nm where SF1 and SF2
// have 2325 nm; SF1's 10 mm curve flat from 580 to 700 nm but for round-off terms; the melt ranges.
TEST(GlassesP212_SchottCatalogue, Departures) {
  const Glasses& g = classP212();
  const std::vector<double> FIRST = {350, 350, 365, 365}, LAST = {2500, 2500, 2325, 2500};
  for (int i = 0; i < 4; ++i) {
    const std::vector<double> x = schottTransmissionBreaks(g, GLASSES[i], 0);
    EXPECT_EQ(x, schottTransmissionBreaks(g, GLASSES[i], 1)) << GLASSES[i];
    EXPECT_EQ(FIRST[i], x.front()) << GLASSES[i];
    EXPECT_EQ(LAST[i], x.back()) << GLASSES[i];
    EXPECT_EQ(GLASSES[i] == SF3 ? 7u : 8u, x.size()) << GLASSES[i];
    EXPECT_EQ(GLASSES[i] == SF4 ? 1530 : 2325, x[6]) << GLASSES[i];
  }
  const BlockOfData& flat = g.at(SF1, P::TRANSMISSION_VS_WL, 1, 0);
  for (double wl = 580; wl <= 700; wl += 20)
    EXPECT_NEAR(0.9987318454, DataChecker::value(flat, P::TRANSMISSION_VS_WL, wl), 1e-9) << wl;
  const double MELT[][2] = {{688, 839}, {701, 873}, {677, 821}, {688, 825}};
  for (int i = 0; i < 4; ++i) {
    const BlockOfData& melt = g.at(GLASSES[i], P::VISCOSITY, 1);
    EXPECT_EQ(MELT[i][0], melt.getTemperature(0)) << GLASSES[i];
    EXPECT_DOUBLE_EQ(MELT[i][1] + 0.16, melt.getTemperature(1)) << GLASSES[i];
  }
}

// The index and transmission name the overview file, everything else the data sheet.
TEST(GlassesP212_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP212(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace
