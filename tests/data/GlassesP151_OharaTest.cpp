// The Ohara lanthanum crowns S-LAL20, S-LAL21 and S-LAL54 (zDefineGlassesP151): the records keeping the rules of an
// Ohara record from their own data; S-LAL20 the catalogue's record throughout, S-LAL21 without a melt; the others'
// index S-LAL13's and S-LAL7's 20 C curves carried over to their codes and over temperature by L-LAL13's change with
// temperature, their transmission S-LAH60V's carried over to their own breakpoints.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP151_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SLAL20 = 10882, SLAL21 = 10883, SLAL54 = 10884;
const long SLAL13 = 10878, SLAL7 = 10871;

const Glasses& classP151() { return oharaClass(151, 3); }

// clang-format off
const CountRow ROWS[] = {{SLAL20, "Ohara S-LAL20", 21, 4}, {SLAL21, "Ohara S-LAL21", 20, 4},
                         {SLAL54, "Ohara S-LAL54", 21, 4}};

// S-LAL20's own index hardly changes with temperature, by less than 8E-06/K
// at 589.3 nm either way, falling at some temperatures and wavelengths; its
// 480 nm curve against temperature meets its 20 C curve within 1.1E-04; its
// transmission rises through its edge to 415 nm, then dips by 6E-04 before
// 430 nm, as the catalogue gives it.
const OharaRules RULES[] = {
    {SLAL20, 0, 0.5, 1.1e-4, 8e-6, 1e-3, 4e-4, 0, 643.8, 0, 0.16, 1e-7, 0.1, 415},
    {SLAL21, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4},
    {SLAL54, 1, 0.5, 1e-4, 8e-6, 1e-3, 4e-4}};
// clang-format on

TEST(GlassesP151_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP151(), ROWS);
  EXPECT_EQ(62, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP151(), {SLAL20, SLAL21, SLAL54});
}

TEST(GlassesP151_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP151(), RULES, SLAL20); }

// S-LAL21's and S-LAL54's index S-LAL13's (zDefineGlassesP150) and S-LAL7's
// (zDefineGlassesP148) 20 C curves carried over to their codes, then over
// temperature by L-LAL13's change with temperature; their transmission
// S-LAH60V's carried over to their own breakpoints.
TEST(GlassesP151_Ohara, CarriedOverFromSLal13SLal7LLal13AndSLah60V) {
  const Glasses& g = classP151();
  expectIndexScaledFrom(g, SLAL21, oharaClass(150, 4), SLAL13);
  expectIndexScaledFrom(g, SLAL54, oharaClass(148, 4), SLAL7);
  for (long uid : {SLAL21, SLAL54}) {
    expectDensityThroughExpansion(g, uid);
    expectChangeWithTemperatureOf(g, uid, oharaLanthanumCrownReference(), OHARA_L_LAL13);
    expectTransmissionOfSLah60V(g, uid);
  }
}

// S-LAL21 without a melt, so with nothing in the liquid phase; S-LAL20's
// transmission zones meeting at every breakpoint, its own first zone rising
// through the edge.
TEST(GlassesP151_Ohara, NoMeltForSLal21) {
  const Glasses& g = classP151();
  EXPECT_EQ(nullptr, g.find(SLAL21, P::VISCOSITY, 1));
  for (long uid : {SLAL20, SLAL54}) {
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, g.at(uid, P::VISCOSITY, 1).getEquationType()) << uid;
  }
  const BlockOfData& t = g.at(SLAL20, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(11, t.getNumOfEqu());
  EXPECT_EQ(2, nikonDegree(t, 0));
}

}  // namespace
