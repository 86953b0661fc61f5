// Pyridine (zDefineOrganicsHydrocarbonsP068, after pyrrolidine): its
// identity, its fourteen sets (the twelve of the ring compounds with the
// liquid's conductivity after the MTE and its diffusivity after the ideal
// gas) and the relations between them.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run68(); }

// The molar mass of C5H5N, g/mol: 5 x 12.011 + 5 x 1.0079 + 14.0067.
constexpr double MOLAR_MASS = 79.1012;

// The solid's label names 65.5 K, while its segments join at 60 K.
const RingCompound COMPOUND = {" near $$65.5K$$", 231.5, 590, 370, 620, {10, 60, 231.5}, 350, 3, {273, 358.16}, ""};

double at(int property, int phase, double T, int o = -1) {
  return valueAt(o < 0 ? run().at(PYRIDINE, property, phase) : run().at(PYRIDINE, property, phase, o), property, T);
}

TEST(OrganicsHydrocarbonsP068_Pyridine, TheRecord) {
  const Material& m = run().record(3);
  EXPECT_EQ(PYRIDINE, m.getUniqueID());
  EXPECT_EQ("CC(C5H5N)CC (pyridine)", str(m.getFullName()));
  EXPECT_EQ("110-86-1", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-809-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("azine", str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 5}, {0, 5}, {6, 1}}),
            str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(620, 5.67)), str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(231.5, m.getTmp());
  EXPECT_DOUBLE_EQ(388, m.getTbp());
}

// The fourteen sets: the conductivity of the 2021 handbook and the
// diffusivity calculated from it, both from 248 K to 373.16 K, and the
// surface tension without a note.
TEST(OrganicsHydrocarbonsP068_Pyridine, TheSets) {
  std::vector<RingSet> sets = ringSets(COMPOUND);
  const std::string LIQUID = str(PhaseOrientationNames::LIQUID_PHASE);
  const std::vector<double> RANGE = {248, 373.16};
  sets.insert(sets.begin() + 4, RingSet{P::THERMAL_CONDUCTIVITY, 1, -1, LIQUID, "",
                                        str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), 0,
                                        EquationTypeEnums::POLYNOMINAL, RANGE});
  sets.insert(sets.end() - 1, RingSet{P::THERMAL_DIFFUSIVITY, 1, -1, LIQUID,
                                      str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
                                      str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), 0,
                                      EquationTypeEnums::POLYNOMINAL, RANGE});
  expectRingSets(run(), PYRIDINE, sets);
}

// The ring compounds' relations (the MTE within 1.5 % of the dL/L); the
// diffusivity the conductivity over the density and the specific heat
// (cal to J) within 0.01 % from 248 K to 373.16 K; the solid's segments
// meeting at 60 K with 9.40131 cal/(mol-K).
TEST(OrganicsHydrocarbonsP068_Pyridine, TheSetsHoldTheirRelations) {
  expectRingRelations(run(), PYRIDINE, COMPOUND, MOLAR_MASS, 0.015);
  for (double T = 248; T <= 373.16; T += 2.5) {
    const double a = at(P::THERMAL_CONDUCTIVITY, 1, T) / (at(P::DENSITY, 2, T) * at(P::SPECIFIC_HEAT, 1, T) * 4.184);
    EXPECT_NEAR(a, at(P::THERMAL_DIFFUSIVITY, 1, T), 1e-4 * a) << T;
  }
  EXPECT_NEAR(9.40131, at(P::HEAT_CAPACITY, 0, 60 - 1e-7), 1e-5);
  EXPECT_NEAR(9.40131, at(P::HEAT_CAPACITY, 0, 60 + 1e-7), 1e-5);
}

// Worked values: at 300 K the conductivity 1.65858e-3 W/(cm-K) and the
// diffusivity 1.00954e-3 cm^2/s; at 298 K the ideal gas's heat capacity
// 18.6268 cal/(mol-K) and specific heat 0.235481 cal/(g-K).
TEST(OrganicsHydrocarbonsP068_Pyridine, WorkedValues) {
  EXPECT_NEAR(1.65858e-3, at(P::THERMAL_CONDUCTIVITY, 1, 300), 5e-9);
  EXPECT_NEAR(1.00954e-3, at(P::THERMAL_DIFFUSIVITY, 1, 300), 5e-9);
  EXPECT_NEAR(18.6268, at(P::HEAT_CAPACITY, 3, 298, 0), 5e-5);
  EXPECT_NEAR(0.235481, at(P::SPECIFIC_HEAT, 3, 298, 0), 5e-7);
}

}  // namespace
