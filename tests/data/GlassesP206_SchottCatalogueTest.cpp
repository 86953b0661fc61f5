// The Schott optical glasses of zDefineGlassesP206: the very dense crowns N-SSK5 and N-SSK8, the zinc crowns N-ZK7 and
// N-ZK7A and the short flint special glass N-KZFS2, each named by its glass code (N-KZFS2 by its two), with the data
// sheet's room-temperature values, mean CTE, density, conductivity and melt, the index at four temperatures and three
// wavelengths and the internal transmission of 25 and 10 mm; N-SSK5 without heat data, N-ZK7 with its modulus against
// temperature and no melt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_SSK5 = 10700, N_SSK8 = 10701, N_ZK7 = 1431, N_ZK7A = 10676, N_KZFS2 = 10777;
const long GLASSES[] = {N_SSK5, N_SSK8, N_ZK7, N_ZK7A, N_KZFS2};

const Glasses& classP206() { return oharaClass(206, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_SSK5, "Schott N-SSK5", 14, 4}, {N_SSK8, "Schott N-SSK8", 15, 6}, {N_ZK7, "Schott N-ZK7", 15, 2},
    {N_ZK7A, "Schott N-ZK7A", 15, 6}, {N_KZFS2, "Schott N-KZFS2", 15, 6}};
// clang-format on

TEST(GlassesP206_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP206();
  expectSchottClassCounts(g, ROWS, 74, 24);
  for (long uid : {N_ZK7, N_ZK7A}) expectSchottCodedGlass(g, uid);
  for (long uid : {N_SSK5, N_SSK8, N_KZFS2}) expectSchottGlass(g, uid, true);
  for (long uid : {N_SSK5, N_SSK8}) EXPECT_EQ("very dense crown glass", str(g.byId(uid).getComposition())) << uid;
  EXPECT_EQ("short flint special glass", str(g.byId(N_KZFS2).getComposition()));
  EXPECT_EQ("558540.254 558540.255 short flint glass", str(g.byId(N_KZFS2).getOtherNames()));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr("558540.254 & 558540.255")),
            str(g.byId(N_KZFS2).getMaterialNote()));
  EXPECT_LT(N_ZK7, N_SSK8);  // not ascending
}

// The catalogue's rules from its mean CTE and code density for every glass; the rules of the data sheet; every density
// at 293 K within 6.5E-05 g/cm^3 of the code's (3.710058 for N-SSK5).
TEST(GlassesP206_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP206();
  const double INPUTS[][3] = {{6.8, 8.0, 3.71}, {7.2, 8.2, 3.27}, {4.5, 5.2, 2.49}, {4.6, 5.2, 2.47}, {4.4, 5.4, 2.54}};
  for (int i = 0; i < 5; ++i) {
    expectSchottFivePointRules(g, GLASSES[i], INPUTS[i][0], INPUTS[i][1], INPUTS[i][2]);
    EXPECT_NEAR(INPUTS[i][2], schottValue(g, GLASSES[i], P::DENSITY, 0, 293), 6.5e-5) << GLASSES[i];
  }
  EXPECT_NEAR(3.710058, schottValue(g, N_SSK5, P::DENSITY, 0, 293), 5e-7);
  for (long uid : {N_SSK5, N_SSK8}) expectSchottCatalogueRecord(g, {uid});
  expectSchottCatalogueRecord(g, {N_KZFS2, false, 2.54});
  // N-ZK7A's density at 293 K lies only 1.9E-05 g/cm^3 above the code's, its other rules those of the data sheet.
  expectSchottCatalogueModuli(g, N_ZK7A);
  expectSchottCatalogueIndex(g, {N_ZK7A});
  expectSchottCatalogueHeat(g, N_ZK7A);
  expectSchottCatalogueMelt(g, N_ZK7A);
  for (double t = 243; t <= 573; t += 10) {
    EXPECT_NEAR(schottValue(g, N_ZK7A, P::DL_L, 0, t + 0.5) - schottValue(g, N_ZK7A, P::DL_L, 0, t - 0.5),
                schottValue(g, N_ZK7A, P::CTE, 0, t), 1e-12)
        << t;
    EXPECT_NEAR(schottValue(g, N_ZK7A, P::MTE, 0, t) * (t - 293), schottValue(g, N_ZK7A, P::DL_L, 0, t), 1e-11) << t;
  }
  EXPECT_NEAR(1.6615,
              DataChecker::value(g.at(N_SSK5, P::REFRACTIVE_INDEX_VS_T, 0, 1), P::REFRACTIVE_INDEX_VS_T, 293.15), 5e-5);
  for (long uid : {N_SSK5, N_SSK8, N_ZK7A, N_KZFS2}) expectSchottMeltEnds(g, uid, 3.8e6, 4.0e6);
}

// N-ZK7: its modulus a curve from -100 to 400 C (about 70.843 GPa at 293.15 K), its Poisson's ratio only in that
// curve's note; no shear or bulk modulus, Poisson's ratio or melt.
TEST(GlassesP206_SchottCatalogue, NZk7sModulusCurve) {
  const Glasses& g = classP206();
  const SchottCatalogueRecord r{N_ZK7};
  expectSchottCatalogueExpansion(g, r);
  expectSchottCatalogueIndex(g, r);
  expectSchottCatalogueHeat(g, N_ZK7);
  const BlockOfData& e = g.at(N_ZK7, P::ELASTIC_MODULUS, 0);
  EXPECT_FALSE(e.isSinglePointData());
  EXPECT_EQ(173, e.getTemperature(0));
  EXPECT_DOUBLE_EQ(673.16, e.getTemperature(1));
  EXPECT_EQ(3, schottDegreeOf(e.getEquation(0)));
  EXPECT_EQ("at $$25C$$: v = 0.214", str(e.getNote()));
  EXPECT_NEAR(70.843, schottValue(g, N_ZK7, P::ELASTIC_MODULUS, 0, 293.15), 5e-4);
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) EXPECT_EQ(nullptr, g.find(N_ZK7, p, 0)) << p;
  EXPECT_EQ(nullptr, g.find(N_ZK7, P::VISCOSITY, 1));
}

// N-ZK7A: N-ZK7's conductivity and transmission texts; its 20 C index in zones meeting at 615 nm (N-ZK7's at 610 nm).
TEST(GlassesP206_SchottCatalogue, NZk7AAndNZk7) {
  const Glasses& g = classP206();
  EXPECT_EQ(setTexts(g.at(N_ZK7, P::THERMAL_CONDUCTIVITY, 0)), setTexts(g.at(N_ZK7A, P::THERMAL_CONDUCTIVITY, 0)));
  for (int q : {0, 1}) {
    EXPECT_EQ(setTexts(g.at(N_ZK7, P::TRANSMISSION_VS_WL, q, 0)), setTexts(g.at(N_ZK7A, P::TRANSMISSION_VS_WL, q, 0)))
        << q;
  }
  EXPECT_EQ(615, g.at(N_ZK7A, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(1));
  EXPECT_EQ(610, g.at(N_ZK7, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(1));
  EXPECT_NE(setTexts(g.at(N_ZK7, P::DENSITY, 0)), setTexts(g.at(N_ZK7A, P::DENSITY, 0)));
  EXPECT_NE(g.byId(N_ZK7).getTg(), g.byId(N_ZK7A).getTg());
}

TEST(GlassesP206_SchottCatalogue, TransmissionZones) {
  const Glasses& g = classP206();
  expectSchottTransmissionZones(g, N_SSK5, 350, {2, 2, 3, 4, 4, 2, 4, 2});
  expectSchottTransmissionZones(g, N_SSK8, 350, {2, 2, 3, 4, 4, 2, 4, 2});
  expectSchottTransmissionZones(g, N_ZK7, 300, {2, 3, 3, 4, 4, 3, 3});
  expectSchottTransmissionZones(g, N_KZFS2, 310, {2, 3, 3, 4, 4, 3, 3});
}

TEST(GlassesP206_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_SSK8, 0.64, 0.15296367112810708},
                                {N_ZK7, 0.77, 0.18403441682600383},
                                {N_ZK7A, 0.77, 0.18403441682600383},
                                {N_KZFS2, 0.83, 0.19837476099426385}};
  expectSchottJoulesSpecificHeats(classP206(), CASES);
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(nullptr, classP206().find(N_SSK5, p, 0)) << p;
}

TEST(GlassesP206_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP206(), {std::begin(GLASSES), std::end(GLASSES)}, {});
}

}  // namespace
