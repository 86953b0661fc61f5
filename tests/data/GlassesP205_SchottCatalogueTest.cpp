// The Schott optical glasses of zDefineGlassesP205: the dense crowns N-SK11, N-SK14, N-SK15 and N-SK16 and the very
// dense crown N-SSK2, each named by its glass code, with the data sheet's room-temperature values, mean CTE, density,
// conductivity and melt, the index at four temperatures and three wavelengths and the internal transmission of 25 and
// 10 mm; N-SK11 without heat data, N-SK15 a record of E and v without transmission.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_SK11 = 10691, N_SK14 = 10692, N_SK15 = 13728, N_SK16 = 10693, N_SSK2 = 10699;
const long GLASSES[] = {N_SK11, N_SK14, N_SK15, N_SK16, N_SSK2};

const Glasses& classP205() { return oharaClass(205, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_SK11, "Schott N-SK11", 14, 4}, {N_SK14, "Schott N-SK14", 15, 6}, {N_SK15, "Schott N-SK15", 12, 7},
    {N_SK16, "Schott N-SK16", 15, 6}, {N_SSK2, "Schott N-SSK2", 15, 6}};
// clang-format on

TEST(GlassesP205_SchottCatalogue, AppendsFourDenseCrownsAndNSsk2) {
  const Glasses& g = classP205();
  expectSchottClassCounts(g, ROWS, 71, 29);
  for (long uid : {N_SK11, N_SK14, N_SK15, N_SK16}) expectSchottCodedGlass(g, uid);
  expectSchottGlass(g, N_SSK2, true);
  EXPECT_EQ("622533.353 dense crown glass", str(g.byId(N_SSK2).getOtherNames()));
  EXPECT_EQ("very dense crown glass", str(g.byId(N_SSK2).getComposition()));
  EXPECT_GT(N_SK15, N_SSK2);  // not ascending
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(nullptr, g.find(N_SK11, p, 0)) << p;
  EXPECT_EQ(nullptr, g.find(N_SK15, P::TRANSMISSION_VS_WL, 0, 0));
}

// The rules of the data sheet; every density at 293 K that of the code within 1E-04 g/cm^3; N-SSK2's melt 10^12 Pa-s
// at 928 K and 10^6.6 Pa-s at 1074 K, 0.84 K above its range's top.
TEST(GlassesP205_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP205();
  for (long uid : {N_SK11, N_SK14, N_SK16}) expectSchottCatalogueRecord(g, {uid});
  const SchottCatalogueRecord ssk2{N_SSK2};
  expectSchottCatalogueExpansion(g, ssk2);
  expectSchottCatalogueModuli(g, N_SSK2);
  expectSchottCatalogueIndex(g, ssk2);
  expectSchottCatalogueHeat(g, N_SSK2);
  expectSchottTransmissionThicknesses(g, N_SSK2);
  const BlockOfData& melt = g.at(N_SSK2, P::VISCOSITY, 1);
  EXPECT_DOUBLE_EQ(1073.16, melt.getTemperature(1));
  EXPECT_NEAR(12, std::log10(DataChecker::value(melt, P::VISCOSITY, 928)), 1e-6);
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, 1074)), 1e-6);
  for (long uid : GLASSES) {
    const std::string other = str(g.byId(uid).getOtherNames());
    EXPECT_NEAR(std::stoi(other.substr(7, 3)) / 100.0, schottValue(g, uid, P::DENSITY, 0, 293), 1e-4) << uid;
  }
  const double FIRST[] = {312, 334, 334, 312, 365};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(FIRST[i], g.at(GLASSES[i], P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0)) << GLASSES[i];
}

// N-SK15, a record of E and v: G and K worked out from them, the specific heat in calories as written, the
// conductivity a room-temperature value with which the diffusivity is conductivity / (density x 0.57 J/(g-K)); its
// dL/L and CTE a line of their own, its mean CTE within 1.4 % of dL/L / (T - 293).
TEST(GlassesP205_SchottCatalogue, NSk15IsARecordOfEAndV) {
  const Glasses& g = classP205();
  expectSchottShortRecord(g, N_SK15, true);
  expectSchottCatalogueRecord(g, {N_SK15, true});
  EXPECT_DOUBLE_EQ(0.1362, schottValue(g, N_SK15, P::SPECIFIC_HEAT, 0, 293.15));
  EXPECT_DOUBLE_EQ(0.0077, schottValue(g, N_SK15, P::THERMAL_CONDUCTIVITY, 0, 293.15));
  const double a = 0.0077 / (schottValue(g, N_SK15, P::DENSITY, 0, 293.15) * 0.57);
  EXPECT_NEAR(a, schottValue(g, N_SK15, P::THERMAL_DIFFUSIVITY, 0, 293.15), 5e-8);
  expectSchottOwnMeanCte(g, N_SK15);
}

// The transmission: eight zones of the catalogue's degrees on one grid for both thicknesses, the thicknesses agreeing.
TEST(GlassesP205_SchottCatalogue, TransmissionZones) {
  const Glasses& g = classP205();
  expectSchottTransmissionZones(g, N_SK11, 300, {2, 4, 2, 4, 4, 3, 4, 3});
  expectSchottTransmissionZones(g, N_SK14, 310, {2, 2, 3, 4, 4, 3, 4, 3});
  expectSchottTransmissionZones(g, N_SK16, 310, {2, 2, 3, 4, 4, 3, 4, 3});
  expectSchottTransmissionZones(g, N_SSK2, 350, {2, 2, 3, 4, 4, 2, 4, 2});
}

TEST(GlassesP205_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {
      {N_SK14, 0.636, 0.1520076481835564}, {N_SK16, 0.578, 0.1381453154875717}, {N_SSK2, 0.58, 0.13862332695984703}};
  expectSchottJoulesSpecificHeats(classP205(), CASES);
}

// The 20 C index of N-SK15 names the data sheet, that of the others the overview file.
TEST(GlassesP205_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP205(), {std::begin(GLASSES), std::end(GLASSES)}, {N_SK15});
}

}  // namespace
