// The Ohara niobium flints S-NBH8, S-NBH51, S-NBH52V and S-NBH53V
// (zDefineGlassesP156): the records keeping the rules of an Ohara record from
// their own data; their index S-LAH63's, S-LAH64's and S-LAH60V's 20 C curves
// carried over to the catalogue's n_d and n_e and over temperature by
// S-LAH60V's change with temperature; their transmission through whole
// thousandths from the catalogue's value at the edge to its value at 2400 nm.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP156_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SNBH8 = 10899, SNBH51 = 10900, SNBH52V = 10901, SNBH53V = 10902;
const long ALL[] = {SNBH8, SNBH51, SNBH52V, SNBH53V};
const long OHARA_S_LAH63 = 10854, OHARA_S_LAH64 = 10856;

const Glasses& classP156() { return oharaClass(156, 4); }

// clang-format off
const CountRow ROWS[] = {{SNBH8, "Ohara S-NBH8", 21, 4}, {SNBH51, "Ohara S-NBH51", 21, 4},
                         {SNBH52V, "Ohara S-NBH52V", 21, 4}, {SNBH53V, "Ohara S-NBH53V", 21, 4}};

const OharaRules RULES[] = {
    {SNBH8,   1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SNBH51,  1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SNBH52V, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16},
    {SNBH53V, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16}};

// The catalogue's n_d and n_e and its transmission at the edge and at 2400 nm.
const OharaLineValues VALUES[] = {
    {SNBH8,   1.7205, 1.7254, 0.03, 0.880},
    {SNBH51,  1.7496, 1.7545, 0.02, 0.870},
    {SNBH52V, 1.6730, 1.6772, 0.04, 0.820},
    {SNBH53V, 1.7381, 1.7434, 0.03, 0.928}};

// The density at 293 K and the conductivity at 293 K (W/(cm-K)) of the catalogue.
const double DENSITY_AND_CONDUCTIVITY[][3] = {
    {SNBH8, 3.19013, 0.0105}, {SNBH51, 3.29014, 0.0112}, {SNBH52V, 3.01014, 0.0103}, {SNBH53V, 3.19016, 0.0113}};
// clang-format on

TEST(GlassesP156_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP156(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP156(), {SNBH8, SNBH51, SNBH52V, SNBH53V});
}

TEST(GlassesP156_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP156(), RULES, SNBH8); }

// The 20 C curves of S-LAH63, S-LAH64 and S-LAH60V (zDefineGlassesP143)
// carried over to the records' n_d and n_e, then over temperature by
// S-LAH60V's change with temperature.
TEST(GlassesP156_Ohara, CarriedOverFromLanthanumFlintsAndSLah60V) {
  const Glasses& g = classP156();
  expectIndexScaledFrom(g, SNBH8, oharaLanthanumFlints(), OHARA_S_LAH63);
  expectIndexScaledFrom(g, SNBH51, oharaLanthanumFlints(), OHARA_S_LAH63);
  expectIndexScaledFrom(g, SNBH52V, oharaLanthanumFlints(), OHARA_S_LAH64);
  expectIndexScaledFrom(g, SNBH53V, oharaLanthanumFlints(), OHARA_S_LAH60V);
  for (long uid : ALL) {
    // The catalogue's quadratic density curves keep to their expansion
    // within 2.5E-06 (relative).
    expectDensityThroughExpansion(g, uid, 2.5e-6);
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
  }
}

TEST(GlassesP156_Ohara, CatalogueLineValuesAndTransmissionEnds) {
  for (const OharaLineValues& v : VALUES) expectOharaLineValues(classP156(), v);
}

// The density and conductivity at 293 K; the melt at 10^12 Pa-s at the
// annealing point + 273 K.
TEST(GlassesP156_Ohara, DensityConductivityAndMeltAtTheCataloguePoints) {
  const Glasses& g = classP156();
  for (const auto& row : DENSITY_AND_CONDUCTIVITY) {
    const long uid = (long)row[0];
    EXPECT_NEAR(row[1], nikonValue(g, uid, P::DENSITY, 0, -1, 293), 5e-6) << uid;
    EXPECT_NEAR(row[2], nikonValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 5e-6) << uid;
  }
  const double annealing[][2] = {{SNBH8, 772}, {SNBH51, 794}, {SNBH52V, 756}, {SNBH53V, 796}};
  for (const auto& a : annealing) {
    EXPECT_NEAR(12.0, std::log10(nikonValue(g, (long)a[0], P::VISCOSITY, 1, -1, a[1])), 1e-6) << a[0];
  }
}

}  // namespace
