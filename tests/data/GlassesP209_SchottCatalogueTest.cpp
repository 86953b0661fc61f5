// The Schott optical glasses of zDefineGlassesP209: the lanthanum crown P-LAK35 and the lanthanum dense flints
// P-LASF47, P-LASF50 and P-LASF51, each named by its glass code, with the data sheet's room-temperature values, mean
// CTE, density, conductivity and melt, the index at four temperatures and three wavelengths and the internal
// transmission of 25 and 10 mm.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long P_LAK35 = 10713, P_LASF47 = 10744, P_LASF50 = 10745, P_LASF51 = 10746;
const long GLASSES[] = {P_LAK35, P_LASF47, P_LASF50, P_LASF51};

const Glasses& classP209() { return oharaClass(209, 4); }

// clang-format off
const CountRow ROWS[] = {
    {P_LAK35, "Schott P-LAK35", 15, 6}, {P_LASF47, "Schott P-LASF47", 15, 6}, {P_LASF50, "Schott P-LASF50", 15, 6},
    {P_LASF51, "Schott P-LASF51", 15, 6}};
// clang-format on

TEST(GlassesP209_SchottCatalogue, AppendsFourGlasses) {
  const Glasses& g = classP209();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(60, total.curves);
  EXPECT_EQ(24, total.singles);
  expectSchottKindedGlass(g, P_LAK35, "lanthanum crown glass");
  for (long uid : {P_LASF47, P_LASF50, P_LASF51}) expectSchottKindedGlass(g, uid, "lanthanum dense flint glass");
  const double TG_C[] = {508, 530, 527, 526};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(GLASSES[i]).getTg()) << GLASSES[i];
}

// The rules of the data sheet; the diffusivity k / (rho c) at 293.15 K within 6E-07 of itself.
TEST(GlassesP209_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP209();
  for (long uid : GLASSES) expectSchottRecordOf(g, {uid});
}

// P-LASF50 and P-LASF51 store the same product.
TEST(GlassesP209_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{P_LAK35, 0.63, 0.1505736137667304},
                                {P_LASF47, 0.55, 0.13145315487571702},
                                {P_LASF50, 0.56, 0.1338432122370937},
                                {P_LASF51, 0.56, 0.1338432122370937}};
  expectSchottJoulesSpecificHeats(classP209(), CASES);
}

TEST(GlassesP209_SchottCatalogue, TheLinesAgainstTemperatureThroughTheOverviewFilesIndices) {
  const SchottIndexTable TABLE[] = {
      {P_LAK35, {{1.709605, 1.709766, 1.709885}, {1.696515, 1.696627, 1.696705}, {1.678185, 1.678248, 1.678285}}},
      {P_LASF47, {{1.830630, 1.831223, 1.831660}, {1.810365, 1.810866, 1.811225}, {1.783980, 1.784389, 1.784675}}},
      {P_LASF50, {{1.833490, 1.834096, 1.834545}, {1.812925, 1.813439, 1.813810}, {1.786225, 1.786641, 1.786935}}},
      {P_LASF51, {{1.834625, 1.835224, 1.835660}, {1.814285, 1.814787, 1.815145}, {1.787810, 1.788219, 1.788505}}}};
  expectSchottLinesThrough(classP209(), TABLE);
}

// P-LAK35's melt through 10^12 Pa-s at 784 K and a little below 10^6.6 Pa-s at 871.16 K; P-LASF47's 10 mm
// transmission in ten zones from 310 nm, two more than its 25 mm one from 334 nm; P-LASF50's 20 C index from 404 nm,
// the others' from 334 nm.
TEST(GlassesP209_SchottCatalogue, Departures) {
  const Glasses& g = classP209();
  const BlockOfData& melt = g.at(P_LAK35, P::VISCOSITY, 1);
  EXPECT_EQ(784, melt.getTemperature(0));
  EXPECT_NEAR(12.0, std::log10(DataChecker::value(melt, P::VISCOSITY, 784)), 1e-6);
  EXPECT_LT(std::log10(DataChecker::value(melt, P::VISCOSITY, 871.16)), 6.6);
  EXPECT_EQ(10, g.at(P_LASF47, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
  EXPECT_EQ(8, g.at(P_LASF47, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(310, schottTransmissionBreaks(g, P_LASF47, 1).front());
  EXPECT_EQ(334, schottTransmissionBreaks(g, P_LASF47, 0).front());
  for (long uid : {P_LASF50, P_LASF51})
    EXPECT_EQ(schottTransmissionBreaks(g, uid, 0), schottTransmissionBreaks(g, uid, 1)) << uid;
  for (long uid : GLASSES)
    EXPECT_EQ(uid == P_LASF50 ? 404 : 334, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0)) << uid;
}

// The index and transmission name the overview file, everything else the data sheet.
TEST(GlassesP209_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP209(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace
