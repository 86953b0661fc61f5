// The Ohara lanthanum crowns S-LAL7, S-LAL7Q, S-LAL8 and S-LAL9 (zDefineGlassesP148): the records keeping the rules of
// an Ohara record from their own data; their density, index and transmission carried over from the catalogue's values,
// L-LAL13's change with temperature and S-LAH60V's transmission.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP143_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAL7 = 10871, SLAL7Q = 10872, SLAL8 = 10873, SLAL9 = 10874;
const long ALL[] = {SLAL7, SLAL7Q, SLAL8, SLAL9};

const Glasses& classP148() { return oharaClass(148, 4); }

// clang-format off
const CountRow ROWS[] = {{SLAL7, "Ohara S-LAL7", 21, 4}, {SLAL7Q, "Ohara S-LAL7Q", 21, 4},
                         {SLAL8, "Ohara S-LAL8", 21, 4}, {SLAL9, "Ohara S-LAL9", 21, 4}};

// S-LAL7's 20 C curve's Abbe number lies 0.51 above its d code's, as the
// catalogue gives it.
const OharaRules RULES[] = {
    {SLAL7, 1, 0.55, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16},
    {SLAL7Q, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16},
    {SLAL8, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16},
    {SLAL9, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16}};
// clang-format on

TEST(GlassesP148_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP148(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP148(), {SLAL7, SLAL7Q, SLAL8, SLAL9});
}

TEST(GlassesP148_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP148(), RULES, SLAL7); }

// The density through each record's own expansion within 1.5 parts per
// million; the index carried over temperature by L-LAL13's change with
// temperature; the transmission S-LAH60V's carried over to the record's own
// breakpoints.
TEST(GlassesP148_Ohara, CarriedOverFromLLal13AndSLah60V) {
  for (long uid : ALL) {
    expectDensityThroughExpansion(classP148(), uid);
    expectChangeWithTemperatureOf(classP148(), uid, oharaLanthanumCrownReference(), OHARA_L_LAL13);
  }
  for (long uid : {SLAL7, SLAL7Q, SLAL8, SLAL9}) expectTransmissionOfSLah60V(classP148(), uid);
}

// S-LAL8 and S-LAL9 share their expansion, and so their mean CTE and CTE,
// text for text; their densities, conductivities and melts are their own.
TEST(GlassesP148_Ohara, TwoGlassesOfOneExpansion) {
  const Glasses& g = classP148();
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(g.at(SLAL8, p, 0).getEquation(0)), str(g.at(SLAL9, p, 0).getEquation(0))) << p;
  }
  for (int p : {P::DENSITY, P::THERMAL_CONDUCTIVITY}) {
    EXPECT_NE(str(g.at(SLAL8, p, 0).getEquation(0)), str(g.at(SLAL9, p, 0).getEquation(0))) << p;
  }
  EXPECT_NE(str(g.at(SLAL8, P::VISCOSITY, 1).getEquation(0)), str(g.at(SLAL9, P::VISCOSITY, 1).getEquation(0)));
  EXPECT_EQ(codesOf(g.byId(SLAL7)).d, codesOf(g.byId(SLAL7Q)).d);
  EXPECT_NE(codesOf(g.byId(SLAL7)).e, codesOf(g.byId(SLAL7Q)).e);
}

}  // namespace
