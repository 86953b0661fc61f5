// The Schott optical glasses of zDefineGlassesP195: the lanthanum crown N-LAK34 and the lanthanum dense flints
// N-LASF9, N-LASF9HT, N-LASF31 and N-LASF31A, each named by its glass code, with the data sheet's room-temperature
// values, expansion, density, conductivity and melt, the index at four temperatures and three wavelengths and the
// internal transmission of 25 and 10 mm; N-LASF9HT N-LASF9 of high transmission, N-LASF31 a short record of the data
// sheet with a conductivity value alone.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_LAK34 = 10712, N_LASF9 = 10732, N_LASF9HT = 10733, N_LASF31 = 13724, N_LASF31A = 10734;
const long GLASSES[] = {N_LAK34, N_LASF9, N_LASF9HT, N_LASF31, N_LASF31A};

const Glasses& classP195() { return oharaClass(195, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_LAK34, "Schott N-LAK34", 15, 6}, {N_LASF9, "Schott N-LASF9", 15, 6}, {N_LASF9HT, "Schott N-LASF9HT", 15, 6},
    {N_LASF31, "Schott N-LASF31", 11, 5}, {N_LASF31A, "Schott N-LASF31A", 15, 6}};
// clang-format on

TEST(GlassesP195_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP195();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(71, total.curves);
  EXPECT_EQ(29, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  // N-LASF31: a conductivity value alone, no specific heat, diffusivity, melt or transmission.
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) EXPECT_EQ(nullptr, g.find(N_LASF31, p, 0)) << p;
  EXPECT_EQ(nullptr, g.find(N_LASF31, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, g.find(N_LASF31, P::TRANSMISSION_VS_WL, 0, 0));
  EXPECT_TRUE(g.at(N_LASF31, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_DOUBLE_EQ(0.0091, schottValue(g, N_LASF31, P::THERMAL_CONDUCTIVITY, 0, 293.15));
}

// The rules of the data sheet; N-LASF31's dL/L and CTE a line of their own.
TEST(GlassesP195_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP195();
  expectSchottCatalogueRecord(g, {N_LASF31, true});
  for (long uid : {N_LAK34, N_LASF9, N_LASF9HT, N_LASF31A}) expectSchottCatalogueRecord(g, {uid});
  for (long uid : GLASSES) {
    auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
    const double curvature = (at(P::DL_L, 410) - 2 * at(P::DL_L, 400) + at(P::DL_L, 390)) / 200,
                 slope = (at(P::MTE, 500) - at(P::MTE, 300)) / 200;
    EXPECT_EQ(uid == N_LASF31, std::abs(curvature - slope) > 1e-10) << uid;
  }
}

// The specific heat the product of the load.
TEST(GlassesP195_SchottCatalogue, SpecificHeats) {
  const Glasses& g = classP195();
  const SchottJoules CASES[] = {{N_LAK34, 0.52, 0.12428298279158699},
                                {N_LASF9, 0.53, 0.12667304015296368},
                                {N_LASF9HT, 0.53, 0.12667304015296368},
                                {N_LASF31A, 0.44, 0.10516252390057361}};
  expectSchottJoulesSpecificHeats(g, CASES);
}

// N-LASF9HT: N-LASF9's every set but the 20 C index, whose first zone runs 5.24E-06 higher to 615 nm instead of 610
// and whose other zones are N-LASF9's, and the transmission; N-LASF9, N-LASF9HT and N-LASF31A one conductivity; the
// 20 C index of N-LAK34 from 296 nm, of N-LASF9 and N-LASF9HT from 404 nm, of the others from 365 nm.
TEST(GlassesP195_SchottCatalogue, SharedAndTellingTexts) {
  const Glasses& g = classP195();
  DataTest::forEachDataSet(g.byId(N_LASF9), [&](int property, int phase, int o, const BlockOfData& d) {
    const bool own = property == P::TRANSMISSION_VS_WL || (property == P::REFRACTIVE_INDEX_VS_WL && o == 1);
    EXPECT_EQ(!own, setTexts(d) == setTexts(g.at(N_LASF9HT, property, phase, o))) << property << ", " << o;
  });
  const BlockOfData &a = g.at(N_LASF9, P::REFRACTIVE_INDEX_VS_WL, 0, 1),
                    &b = g.at(N_LASF9HT, P::REFRACTIVE_INDEX_VS_WL, 0, 1);
  auto n = [](const BlockOfData& d, double wl) { return DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, wl); };
  EXPECT_NEAR(5.24e-6, n(b, 500) - n(a, 500), 1e-12);
  for (double wl = 700; wl <= 2326; wl += 100) EXPECT_EQ(n(a, wl), n(b, wl)) << wl;
  for (int k : {1, 2}) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << k;
  expectSchottShiftedFirstZone(a, b, 610, 615);
  const std::string k = setTexts(g.at(N_LASF9, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(k, setTexts(g.at(N_LASF31A, P::THERMAL_CONDUCTIVITY, 0)));
  EXPECT_NE(k, setTexts(g.at(N_LAK34, P::THERMAL_CONDUCTIVITY, 0)));
  const struct {
    long uid;
    double from;
  } STARTS[] = {{N_LAK34, 296}, {N_LASF9, 404}, {N_LASF9HT, 404}, {N_LASF31, 365}, {N_LASF31A, 365}};
  for (const auto& c : STARTS)
    EXPECT_EQ(c.from, g.at(c.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0)) << c.uid;
  EXPECT_EQ(370, g.at(N_LASF9, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(365, g.at(N_LASF9HT, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
}

// The 20 C index of N-LASF31 names the data sheet, that of the others the overview file.
TEST(GlassesP195_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP195(), {std::begin(GLASSES), std::end(GLASSES)}, {N_LASF31});
}

}  // namespace
