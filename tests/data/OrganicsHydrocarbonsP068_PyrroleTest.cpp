// The separator and pyrrole (zDefineOrganicsHydrocarbonsP068): the records,
// pyrrole's identity and its twelve sets of the 1993 nitrogen-compound
// article and the 1972 surface-tension compilation, and the relations
// between them.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run68(); }

// The molar mass of C4H5N, g/mol: 4 x 12.011 + 5 x 1.0079 + 14.0067.
constexpr double MOLAR_MASS = 67.0902;

const RingCompound COMPOUND = {" near $$65.5K$$", 250, 600, 390, 640, {10, 65.5, 250}, 400, 2, {283, 343.16},
                               underNitrogen()};

// The phases of pyrrole's sets: the solid, the liquid (vapour pressure,
// heat capacities, surface tension) and the saturated liquid (density and
// expansion).
constexpr int SOLID = 0, LIQUID = 1, SAT_LIQUID = 2;

double at(int property, int phase, double T, int o = -1) {
  return valueAt(o < 0 ? run().at(PYRROLE, property, phase) : run().at(PYRROLE, property, phase, o), property, T);
}

// The separator first, with only its name and the C H family; then pyrrole.
TEST(OrganicsHydrocarbonsP068_Pyrrole, TheSeparatorAndTheRecord) {
  ASSERT_EQ(run().start() + P068_RECORDS, run().end());
  const Material& s = run().record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ(0, countSets(s).all());

  const Material& m = run().record(1);
  EXPECT_EQ(PYRROLE, m.getUniqueID());
  EXPECT_EQ("CC(C4H5N)CC (pyrrole)", str(m.getFullName()));
  EXPECT_EQ("109-97-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-724-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("Azole Divinylenimine Imidole", str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 4}, {0, 5}, {6, 1}}),
            str(m.getComposition()));
  EXPECT_NEAR(67.09, m.getMolecularWeight(), 1e-9);
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(639.7, 6.34)), str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(249.8, m.getTmp());
  EXPECT_DOUBLE_EQ(402.9, m.getTbp());
  EXPECT_EQ(12, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// The twelve sets' slots, labels, notes, reference, fit, reference
// temperatures, version and breakpoints (the liquid's from 250 K, above the
// 249.8 K melting point; the solid's stepping at 65.5 K).
TEST(OrganicsHydrocarbonsP068_Pyrrole, TheSets) { expectRingSets(run(), PYRROLE, ringSets(COMPOUND)); }

// The article's own values: the density 0.970389 g/cm^3 at 293 K; the dL/L
// zero there and 0.179612 at 600 K; the CTE 2.94861e-4 /K at 293 K; the
// vapour pressure 508.351 mm Hg from either side of 390 K and 758.02 at the
// boiling point; the surface tension 0.03684 N/m at 300 K.  The solid's
// heat capacity steps at its 65.5 K transition, from 9.83536 cal/(mol-K)
// below to 9.32481 above.
TEST(OrganicsHydrocarbonsP068_Pyrrole, WorkedValues) {
  EXPECT_NEAR(0.970389, at(P::DENSITY, SAT_LIQUID, 293), 5e-7);
  EXPECT_NEAR(0, at(P::DL_L, SAT_LIQUID, 293), 1e-10);
  EXPECT_NEAR(0.179612, at(P::DL_L, SAT_LIQUID, 600), 5e-7);
  EXPECT_NEAR(2.94861e-4, at(P::CTE, SAT_LIQUID, 293), 5e-10);
  EXPECT_NEAR(508.351, at(P::VAPOR_PRESSURE, LIQUID, 390 - 1e-7), 1e-3);
  EXPECT_NEAR(508.351, at(P::VAPOR_PRESSURE, LIQUID, 390 + 1e-7), 1e-3);
  EXPECT_NEAR(758.02, at(P::VAPOR_PRESSURE, LIQUID, 402.9), 5e-3);
  EXPECT_NEAR(0.03684, at(P::SURFACE_TENSION, LIQUID, 300), 5e-8);
  EXPECT_NEAR(9.83536, at(P::HEAT_CAPACITY, SOLID, 65.5 - 1e-7), 1e-5);
  EXPECT_NEAR(9.32481, at(P::HEAT_CAPACITY, SOLID, 65.5 + 1e-7), 1e-5);
}

// The relations between the sets: the MTE the dL/L over T - 293 K (times
// T - 293 K it gives the dL/L within 1e-10 and 2e-9 of itself, the dL/L's
// own 4e-11 at 293 K and the texts' rounding), the CTE its slope, each
// specific heat the heat capacity of its phase over the molar mass, the
// vapour pressure's and the ideal gas's segments meeting; the solid's heat
// capacity rising on either side of its transition and below the liquid's
// at the melting point.
TEST(OrganicsHydrocarbonsP068_Pyrrole, TheSetsHoldTheirRelations) {
  expectRingRelations(run(), PYRROLE, COMPOUND, MOLAR_MASS, 2e-9);
  double before = 0;
  for (double T = 10; T <= 250; T += 2.5) {
    if (T == 65) {
      before = 0;
      continue;
    }
    const double cp = at(P::HEAT_CAPACITY, SOLID, T);
    EXPECT_GT(cp, before) << T;
    before = cp;
  }
  EXPECT_LT(at(P::HEAT_CAPACITY, SOLID, 250), 0.8 * at(P::HEAT_CAPACITY, LIQUID, 250));
}

}  // namespace
