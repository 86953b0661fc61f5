// The Ohara niobium flints S-NBH55, S-NBH56, S-NBH57 and S-NBH58
// (zDefineGlassesP157): the records keeping the rules of an Ohara record from
// their own data, the first three without a melt; their index S-LAH71's and
// S-LAH79's 20 C curves carried over to their codes and over temperature by
// S-LAH60V's change with temperature; their transmission through whole
// thousandths from the catalogue's value at the edge.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP156_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SNBH55 = 10903, SNBH56 = 10904, SNBH57 = 10905, SNBH58 = 10906;
const long ALL[] = {SNBH55, SNBH56, SNBH57, SNBH58};
const long OHARA_S_LAH71 = 10860, OHARA_S_LAH79 = 10861;

const Glasses& classP157() { return oharaClass(157, 4); }
const Glasses& classP145() { return oharaClass(145, 4); }

// clang-format off
const CountRow ROWS[] = {{SNBH55, "Ohara S-NBH55", 20, 4}, {SNBH56, "Ohara S-NBH56", 20, 4},
                         {SNBH57, "Ohara S-NBH57", 20, 4}, {SNBH58, "Ohara S-NBH58", 21, 4}};

// The edge of these dense flints starts higher, at 0.04 to 0.17.
const OharaRules RULES[] = {
    {SNBH55, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {SNBH56, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {SNBH57, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {SNBH58, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2}};

// The codes' n_d and n_e (three decimals) and the catalogue's transmission at the edge.
const OharaLineValues VALUES[] = {
    {SNBH55, 1.800, 1.806, 0.04, -1},
    {SNBH56, 1.855, 1.863, 0.11, -1},
    {SNBH57, 1.850, 1.857, 0.17, -1},
    {SNBH58, 1.789, 1.795, 0.14, -1}};

// The conductivity at 293 K (W/(cm-K)) of the catalogue.
const double CONDUCTIVITY[][2] = {{SNBH55, 0.00994}, {SNBH56, 0.0112}, {SNBH57, 0.00988}, {SNBH58, 0.0113}};
// clang-format on

TEST(GlassesP157_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP157(), ROWS);
  EXPECT_EQ(81, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP157(), {SNBH55, SNBH56, SNBH57, SNBH58});
}

TEST(GlassesP157_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP157(), RULES, SNBH55); }

// The 20 C curves of S-LAH71 and S-LAH79 (zDefineGlassesP145) carried over to
// the records' codes, then over temperature by S-LAH60V's change with
// temperature.
TEST(GlassesP157_Ohara, CarriedOverFromSLah71SLah79AndSLah60V) {
  const Glasses& g = classP157();
  expectIndexScaledFrom(g, SNBH55, classP145(), OHARA_S_LAH71);
  expectIndexScaledFrom(g, SNBH56, classP145(), OHARA_S_LAH79);
  expectIndexScaledFrom(g, SNBH57, classP145(), OHARA_S_LAH71);
  expectIndexScaledFrom(g, SNBH58, classP145(), OHARA_S_LAH71);
  for (long uid : ALL) {
    EXPECT_EQ(404, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0)) << uid;
    // The catalogue's quadratic density curves keep to their expansion within
    // 2E-06 (relative).
    expectDensityThroughExpansion(g, uid, 2e-6);
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumFlints(), OHARA_S_LAH60V);
  }
}

TEST(GlassesP157_Ohara, CodeLineValuesAndTransmissionEdge) {
  for (const OharaLineValues& v : VALUES) expectOharaLineValues(classP157(), v, 5e-4);
}

// Only S-NBH58 has a melt, 10^12 Pa-s at its annealing point + 273 K; the
// conductivity at 293 K the catalogue's.
TEST(GlassesP157_Ohara, OnlySNbh58MeltsAndConductivityAt293K) {
  const Glasses& g = classP157();
  for (long uid : {SNBH55, SNBH56, SNBH57}) EXPECT_EQ(nullptr, g.find(uid, P::VISCOSITY, 1)) << uid;
  EXPECT_NEAR(12.0, std::log10(nikonValue(g, SNBH58, P::VISCOSITY, 1, -1, 813)), 1e-6);
  for (const auto& row : CONDUCTIVITY) {
    EXPECT_NEAR(row[1], nikonValue(g, (long)row[0], P::THERMAL_CONDUCTIVITY, 0, -1, 293), 5e-6) << row[0];
  }
}

}  // namespace
