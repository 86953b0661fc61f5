// The Ohara titanium dense flints S-TIH13, S-TIH14 and S-TIH18 (zDefineGlassesP163): the records keeping the rules of
// an Ohara record from their own data; S-TIH13 the catalogue's record but for the index it leaves out; the others'
// index S-TIH4's and S-TIH13's 20 C curves carried over to their codes and over temperature by S-TIH13's change with
// temperature; their transmission through the catalogue's values.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP156_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long STIH13 = 10926, STIH14 = 10927, STIH18 = 10928;
const long ALL[] = {STIH13, STIH14, STIH18};
const long OHARA_S_TIH4 = 10922;

const Glasses& classP163() { return oharaClass(163, 3); }

// clang-format off
const CountRow ROWS[] = {{STIH13, "Ohara S-TIH13", 21, 4}, {STIH14, "Ohara S-TIH14", 21, 4},
                         {STIH18, "Ohara S-TIH18", 21, 4}};

// S-TIH13's own -30 C curve meets its lines within 7E-04, and so its curves
// at the other temperatures, carried along it; the edge starts at up to 0.18.
const OharaRules RULES[] = {
    {STIH13, 1, 0.5, 1e-4, 1e-5, 1e-3, 7e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {STIH14, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2},
    {STIH18, 1, 0.5, 1e-4, 1e-5, 1e-3, 6e-4, 0, 643.8, 0, 0.16, 1e-7, 0.2}};

// The catalogue's transmission at the breakpoints.
const std::vector<double> TRANSMISSION[] = {
    {0.080, 0.640, 0.921, 0.978, 0.993, 0.991, 0.998, 0.998, 0.993, 0.974, 0.920},
    {0.100, 0.700, 0.934, 0.977, 0.993, 0.990, 0.999, 0.999, 0.996, 0.982, 0.942},
    {0.180, 0.770, 0.951, 0.984, 0.995, 0.993, 0.999, 0.999, 0.995, 0.978, 0.928}};

// The catalogue's density at 293 K.
const double DENSITY[] = {3.1001, 3.1701, 3.0701};
// clang-format on

TEST(GlassesP163_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP163(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP163(), {STIH13, STIH14, STIH18});
}

TEST(GlassesP163_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP163(), RULES, STIH13); }

// The 20 C curves of S-TIH4 (zDefineGlassesP162) and S-TIH13 carried over to
// the records' codes, then over temperature by S-TIH13's change with
// temperature; the density through the expansion.
TEST(GlassesP163_Ohara, CarriedOverFromSTih4AndSTih13) {
  const Glasses& g = classP163();
  expectIndexScaledFrom(g, STIH14, oharaClass(162, 4), OHARA_S_TIH4);
  expectIndexScaledFrom(g, STIH18, g, STIH13);
  for (long uid : {STIH14, STIH18}) {
    expectDensityThroughExpansion(g, uid, 2e-6);
    expectChangeWithTemperatureOf(g, uid, g, STIH13);
  }
}

// The transmission through the catalogue's values at the breakpoints, level at
// 0.999 from 900 to 1200 nm in S-TIH14 and S-TIH18; the density and the
// conductivity at 293 K the catalogue's.
TEST(GlassesP163_Ohara, TransmissionDensityAndConductivity) {
  const Glasses& g = classP163();
  for (int i = 0; i < 3; ++i) {
    expectOharaCatalogueValues(g, ALL[i], TRANSMISSION[i], 0.0103, true);
    EXPECT_NEAR(DENSITY[i], nikonValue(g, ALL[i], P::DENSITY, 0, -1, 293), 5e-5) << ALL[i];
  }
  for (long uid : {STIH14, STIH18}) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ(0, nikonDegree(t, 6)) << uid;
    EXPECT_NEAR(0.999, DataChecker::value(t, P::TRANSMISSION_VS_WL, 1050), 1e-8) << uid;
  }
}

}  // namespace
