// Pyrrolidine (zDefineOrganicsHydrocarbonsP068, after pyrrole): its
// identity, its twelve sets and the relations between them, and the
// solid's heat capacity of the 1993 article with its transition at 207.1 K.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run68(); }

// The molar mass of C4H9N, g/mol: 4 x 12.011 + 9 x 1.0079 + 14.0067.
constexpr double MOLAR_MASS = 71.1218;

const RingCompound COMPOUND = {" near $$207.1K$$", 215.3, 540, 365, 568.2, {10, 60, 207.1, 215.3}, 350, 3,
                               {283, 343.16}, underNitrogen()};

double at(int property, int phase, double T, int o = -1) {
  return valueAt(o < 0 ? run().at(PYRROLIDINE, property, phase) : run().at(PYRROLIDINE, property, phase, o), property,
                 T);
}

// The record after pyrrole, with its liquid starting at its melting point.
TEST(OrganicsHydrocarbonsP068_Pyrrolidine, TheRecord) {
  const Material& m = run().record(2);
  EXPECT_EQ(PYRROLIDINE, m.getUniqueID());
  EXPECT_EQ("CC(C4H9N)CC (pyrrolidine)", str(m.getFullName()));
  EXPECT_EQ("123-75-1", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("204-648-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("tetrahydropyrrole tetramethyleneimine", str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 4}, {0, 9}, {6, 1}}),
            str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(568, 6)), str(m.getMaterialNote()));
  EXPECT_NE(std::string::npos, str(m.getMaterialNote()).find("SS(6.00 MPa)SS"));
  EXPECT_DOUBLE_EQ(215.3, m.getTmp());
  EXPECT_DOUBLE_EQ(359.7, m.getTbp());
}

// The twelve sets (the ideal gas at phase 3, the vapour pressure's end
// 0.2 K above the critical temperature).
TEST(OrganicsHydrocarbonsP068_Pyrrolidine, TheSets) { expectRingSets(run(), PYRROLIDINE, ringSets(COMPOUND)); }

// The MTE follows the dL/L within 1.2 % (both fitted to the density's
// expansion), the other relations as pyrrole's.
TEST(OrganicsHydrocarbonsP068_Pyrrolidine, TheSetsHoldTheirRelations) {
  expectRingRelations(run(), PYRROLIDINE, COMPOUND, MOLAR_MASS, 0.012);
  EXPECT_NEAR(0, at(P::DL_L, 2, 293), 1e-10);
}

// The article's solid: 10.2315 cal/(mol-K) from both sides of 60 K, and at
// the 207.1 K transition 21.5413 below and 21.2724 above, rising within each
// segment and below the liquid's heat capacity at the melting point.
TEST(OrganicsHydrocarbonsP068_Pyrrolidine, TheSolidsHeatCapacity) {
  EXPECT_NEAR(10.2315, at(P::HEAT_CAPACITY, 0, 60 - 1e-7), 1e-4);
  EXPECT_NEAR(10.2315, at(P::HEAT_CAPACITY, 0, 60 + 1e-7), 1e-4);
  EXPECT_NEAR(21.5413, at(P::HEAT_CAPACITY, 0, 207.1 - 1e-7), 1e-4);
  EXPECT_NEAR(21.2724, at(P::HEAT_CAPACITY, 0, 207.1 + 1e-7), 1e-4);
  const double BREAKS[] = {10, 60, 207.1, 215.3};
  for (int s = 0; s < 3; ++s) {
    for (int k = 1; k <= 20; ++k) {
      const double lo = BREAKS[s], hi = BREAKS[s + 1];
      const double T = lo + (hi - lo) * k / 20 - 1e-9, before = lo + (hi - lo) * (k - 1) / 20 + 1e-9;
      EXPECT_GT(at(P::HEAT_CAPACITY, 0, T), at(P::HEAT_CAPACITY, 0, before)) << T;
    }
  }
  EXPECT_LT(at(P::HEAT_CAPACITY, 0, 215.3), at(P::HEAT_CAPACITY, 1, 215.3));
}

}  // namespace
