// The Ohara titanium light flints S-TIL1, S-TIL2 and S-TIL6 (zDefineGlassesP165): the records keeping the rules of an
// Ohara record from their own data; S-TIL1 the catalogue's record but for the index it leaves out; the others' index
// S-TIL1's 20 C curve carried over to their codes and over temperature by S-TIL1's change with temperature; their
// transmission through the catalogue's values.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP156_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long STIL1 = 10933, STIL2 = 10934, STIL6 = 10935;
const long ALL[] = {STIL1, STIL2, STIL6};

const Glasses& classP165() { return oharaClass(165, 3); }

// clang-format off
const CountRow ROWS[] = {{STIL1, "Ohara S-TIL1", 21, 4}, {STIL2, "Ohara S-TIL2", 21, 4}, {STIL6, "Ohara S-TIL6", 21, 4}};

// S-TIL1's and S-TIL6's transmission falls below 0.95 from about 1950 nm.
const OharaRules RULES[] = {
    {STIL1, 1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 7, 1e-6, 0.94},
    {STIL2, 1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460},
    {STIL6, 1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 7, 1e-6, 0.94}};

// The catalogue's transmission at the breakpoints.
const std::vector<double> TRANSMISSION[] = {
    {0.01, 0.69, 0.972, 0.994, 0.998, 0.998, 0.993059, 0.948059, 0.850059},
    {0.04, 0.66, 0.962, 0.994, 0.998, 0.997, 0.994923, 0.969923, 0.916923},
    {0.07, 0.74, 0.973, 0.99, 0.993, 0.9921, 0.9971, 0.993055, 0.947055, 0.850055}};

// The catalogue's conductivity and density at 293 K.
const double CONDUCTIVITY[] = {0.0104, 0.0105, 0.0106};
const double DENSITY[] = {2.5401, 2.5201, 2.5001};
// clang-format on

TEST(GlassesP165_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP165(), ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP165(), {STIL1, STIL2, STIL6});
}

TEST(GlassesP165_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP165(), RULES, STIL1); }

// S-TIL1's 20 C curve carried over to the others' codes and over temperature
// by S-TIL1's change with temperature; the density through the expansion.
TEST(GlassesP165_Ohara, CarriedOverFromSTil1) {
  const Glasses& g = classP165();
  for (long uid : {STIL2, STIL6}) {
    expectIndexScaledFrom(g, uid, g, STIL1);
    expectChangeWithTemperatureOf(g, uid, g, STIL1);
    expectDensityThroughExpansion(g, uid, 2e-6);
  }
}

// The transmission, conductivity and density the catalogue's, S-TIL1's
// transmission level at 0.998 from 550 to 900 nm.
TEST(GlassesP165_Ohara, CatalogueValues) {
  const Glasses& g = classP165();
  for (int i = 0; i < 3; ++i) {
    expectOharaCatalogueValues(g, ALL[i], TRANSMISSION[i], CONDUCTIVITY[i], true);
    EXPECT_NEAR(DENSITY[i], nikonValue(g, ALL[i], P::DENSITY, 0, -1, 293), 5e-5) << ALL[i];
  }
  for (double wl = 550; wl <= 900; wl += 25) {
    EXPECT_NEAR(0.998, nikonValue(g, STIL1, P::TRANSMISSION_VS_WL, 0, 0, wl), 1e-8) << wl;
  }
}

}  // namespace
