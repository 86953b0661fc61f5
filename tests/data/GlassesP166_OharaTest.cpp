// The Ohara titanium light flints S-TIL25, S-TIL26 and S-TIL27 and the titanium flint S-TIM2 (zDefineGlassesP166): the
// records keeping the rules of an Ohara record from their own data; S-TIL25 the catalogue's record but for the index
// it leaves out; the others' index S-TIL25's and S-LAH96's 20 C curves carried over to their codes and over temperature
// by S-TIL25's change with temperature; their transmission through the catalogue's values.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP156_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long STIL25 = 10936, STIL26 = 10937, STIL27 = 10938, STIM2 = 10939;
const long ALL[] = {STIL25, STIL26, STIL27, STIM2};
const long OHARA_S_LAH96 = 10867;

const Glasses& classP166() { return oharaClass(166, 4); }

// clang-format off
const CountRow ROWS[] = {{STIL25, "Ohara S-TIL25", 21, 4}, {STIL26, "Ohara S-TIL26", 21, 4},
                         {STIL27, "Ohara S-TIL27", 21, 4}, {STIM2, "Ohara S-TIM2", 21, 4}};

// S-TIL25's own transmission rises to 450 nm and dips by 8E-04 to 460 nm;
// S-TIL26's is 0.95 at 2000 nm, the catalogue's.
const OharaRules RULES[] = {
    {STIL25, 1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 450},
    {STIL26, 1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 460, false, false, 1e-6, false, 7, 1e-6, 0.94},
    {STIL27, 1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16},
    {STIM2,  1, 0.5, 1e-4, 1e-5, 1e-3, 4e-4, 0, 643.8, 0, 0.16}};

// The catalogue's transmission at the breakpoints (S-TIM2's from 800 nm on
// 8E-06 below the thousandths).
const std::vector<double> TRANSMISSION[] = {
    {0.01, 0.65, 0.929, 0.993, 0.998, 0.998, 0.998, 0.994, 0.963, 0.89},
    {0.07, 0.74, 0.945, 0.995, 0.997, 0.997, 0.998, 0.993, 0.95, 0.86},
    {0.05, 0.78, 0.961, 0.994, 0.998, 0.999, 0.999, 0.998, 0.993, 0.955, 0.87},
    {0.08, 0.73, 0.942, 0.99, 0.997, 0.998992, 0.998992, 0.994992, 0.970992, 0.913992}};

// The catalogue's conductivity and density at 293 K.
const double CONDUCTIVITY[] = {0.0105, 0.0105, 0.0107, 0.0139};
const double DENSITY[] = {2.5901, 2.5701, 2.5801, 2.6901};
// clang-format on

TEST(GlassesP166_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP166(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP166(), {STIL25, STIL26, STIL27, STIM2});
}

TEST(GlassesP166_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP166(), RULES, STIL25); }

// S-TIL25's 20 C curve carried over to the light flints' codes, S-LAH96's
// (zDefineGlassesP146) to S-TIM2's, then over temperature by S-TIL25's change
// with temperature; the density through the expansion.
TEST(GlassesP166_Ohara, CarriedOverFromSTil25AndSLah96) {
  const Glasses& g = classP166();
  expectIndexScaledFrom(g, STIL26, g, STIL25);
  expectIndexScaledFrom(g, STIL27, g, STIL25);
  expectIndexScaledFrom(g, STIM2, oharaClass(146, 4), OHARA_S_LAH96);
  for (long uid : {STIL26, STIL27, STIM2}) {
    expectChangeWithTemperatureOf(g, uid, g, STIL25);
    expectDensityThroughExpansion(g, uid, 2e-6);
  }
}

// The transmission, conductivity and density the catalogue's; S-TIL27's
// transmission level at 0.999 from 800 to 900 nm, S-TIM2's from 800 to 1200 nm.
TEST(GlassesP166_Ohara, CatalogueValues) {
  const Glasses& g = classP166();
  for (int i = 0; i < 4; ++i) {
    expectOharaCatalogueValues(g, ALL[i], TRANSMISSION[i], CONDUCTIVITY[i], true);
    EXPECT_NEAR(DENSITY[i], nikonValue(g, ALL[i], P::DENSITY, 0, -1, 293), 5e-5) << ALL[i];
  }
  for (long uid : {STIL27, STIM2}) EXPECT_EQ(0, nikonDegree(g.at(uid, P::TRANSMISSION_VS_WL, 0, 0), 5)) << uid;
  EXPECT_NEAR(0.999, nikonValue(g, STIL27, P::TRANSMISSION_VS_WL, 0, 0, 850), 1e-7);
  EXPECT_NEAR(0.998992, nikonValue(g, STIM2, P::TRANSMISSION_VS_WL, 0, 0, 1000), 5e-7);
}

}  // namespace
