// The Schott optical glasses of zDefineGlassesP196: the lanthanum dense flints N-LASF40, N-LASF41, N-LASF43,
// N-LASF44 and N-LASF45, each named by its glass code, with the data sheet's room-temperature values, mean CTE,
// density, conductivity and melt, the index at four temperatures and three wavelengths and the internal transmission
// of 25 and 10 mm; N-LASF40's 20 C index naming the data sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_LASF40 = 10735, N_LASF41 = 10736, N_LASF43 = 10737, N_LASF44 = 10738, N_LASF45 = 10739;
const long GLASSES[] = {N_LASF40, N_LASF41, N_LASF43, N_LASF44, N_LASF45};

const Glasses& classP196() { return oharaClass(196, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_LASF40, "Schott N-LASF40", 15, 6}, {N_LASF41, "Schott N-LASF41", 15, 6}, {N_LASF43, "Schott N-LASF43", 15, 6},
    {N_LASF44, "Schott N-LASF44", 15, 6}, {N_LASF45, "Schott N-LASF45", 15, 6}};
// clang-format on

TEST(GlassesP196_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP196();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(75, total.curves);
  EXPECT_EQ(30, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
}

// The rules of the data sheet; the diffusivity k / (rho c) at 293.15 K within 5E-07 of itself.
TEST(GlassesP196_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP196();
  for (long uid : GLASSES) {
    expectSchottCatalogueRecord(g, {uid});
    auto at = [&](int p) { return schottValue(g, uid, p, 0, 293.15); };
    const double a = at(P::THERMAL_CONDUCTIVITY) /
                     (at(P::DENSITY) * at(P::SPECIFIC_HEAT) / ConstantsForSinglePointData::JOULES_TO_CALS);
    EXPECT_NEAR(1, a / at(P::THERMAL_DIFFUSIVITY), 5e-7) << uid;
  }
  EXPECT_NEAR(4.430064, schottValue(g, N_LASF40, P::DENSITY, 0, 293), 1e-6);
}

TEST(GlassesP196_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_LASF40, 0.55, 0.13145315487571702},
                                {N_LASF41, 0.49, 0.11711281070745697},
                                {N_LASF43, 0.55, 0.13145315487571702},
                                {N_LASF44, 0.53, 0.12667304015296368},
                                {N_LASF45, 0.66, 0.1577437858508604}};
  expectSchottJoulesSpecificHeats(classP196(), CASES);
}

// N-LASF41's 20 C index from 365 nm, the others' from 404 nm; N-LASF43's 10 mm transmission with a breakpoint at
// 436 nm where its 25 mm set has 460 nm; N-LASF45's line at 1060 nm a straight line.
TEST(GlassesP196_SchottCatalogue, Departures) {
  const Glasses& g = classP196();
  for (long uid : GLASSES)
    EXPECT_EQ(uid == N_LASF41 ? 365 : 404, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0)) << uid;
  EXPECT_EQ(460, g.at(N_LASF43, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(3));
  EXPECT_EQ(436, g.at(N_LASF43, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(3));
  const BlockOfData& line = g.at(N_LASF45, P::REFRACTIVE_INDEX_VS_T, 0, 2);
  EXPECT_EQ(std::string::npos, str(line.getEquation(0)).find("x2"));
  EXPECT_NEAR(3.8e-6 * 300 + 1.7757766, DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, 300), 1e-12);
}

// The 20 C index of N-LASF40 names the data sheet, that of the others the overview file.
TEST(GlassesP196_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP196(), {std::begin(GLASSES), std::end(GLASSES)}, {N_LASF40});
}

}  // namespace
