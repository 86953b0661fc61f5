// The separator and pyrrole (zDefineOrganicsHydrocarbonsP068): the records,
// pyrrole's identity and its twelve sets of the 1993 nitrogen-compound
// article and the 1972 surface-tension compilation, and the relations
// between them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP066_Support.h"
#include "notes/ConstantsForDiscontinuities.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run68(); }

// The molar mass of C4H5N, g/mol: 4 x 12.011 + 5 x 1.0079 + 14.0067.
constexpr double MOLAR_MASS = 67.0902;

// The phases of pyrrole's sets: the solid, the liquid (vapour pressure,
// heat capacities, surface tension), the saturated liquid (density and
// expansion) and the ideal gas.
constexpr int SOLID = 0, LIQUID = 1, SAT_LIQUID = 2, IDEAL_GAS = 2;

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

// Each set's slot, phase and orientation labels, note, reference, fit,
// reference temperature, version and breakpoints (the liquid's from 250 K,
// above the 249.8 K melting point).
TEST(OrganicsHydrocarbonsP068_Pyrrole, TheSets) {
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string FROM_DENSITY = SAT + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string SOLID_NOTE = "at vapor saturation, " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$65.5K$$";
  const std::string ATM = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string GAS_NOTE = str(PhaseOrientationNames::IDEAL_GAS) + ", " + ATM;
  const std::string ARTICLE = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993);
  const struct {
    int property, phase, o;
    std::string label, note, ref;
    double refT;
    EquationTypeEnums::EquationFitTypes fit;
    std::vector<double> x;
  } SETS[] = {
      {P::DENSITY, SAT_LIQUID, -1, SAT, SAT, ARTICLE, 0, EquationTypeEnums::POLYNOMINAL, {250, 600}},
      {P::DL_L, SAT_LIQUID, -1, SAT, FROM_DENSITY, ARTICLE, 293, EquationTypeEnums::POLYNOMINAL, {250, 600}},
      {P::CTE, SAT_LIQUID, -1, SAT, FROM_DENSITY, ARTICLE, 0, EquationTypeEnums::POLYNOMINAL, {250, 600}},
      {P::MTE, SAT_LIQUID, -1, SAT, FROM_DENSITY, ARTICLE, 293, EquationTypeEnums::POLYNOMINAL, {250, 600}},
      {P::VAPOR_PRESSURE, LIQUID, -1, SAT, "", ARTICLE, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, {250, 390, 640}},
      {P::HEAT_CAPACITY, SOLID, -1, str(PhaseOrientationNames::SOLID_PHASE), SOLID_NOTE, ARTICLE, 0,
       EquationTypeEnums::POLYNOMINAL, {10, 65.5, 250}},
      {P::SPECIFIC_HEAT, SOLID, -1, str(PhaseOrientationNames::SOLID_PHASE), SOLID_NOTE, ARTICLE, 0,
       EquationTypeEnums::POLYNOMINAL, {10, 65.5, 250}},
      {P::HEAT_CAPACITY, LIQUID, -1, str(PhaseOrientationNames::LIQUID_PHASE), "at vapor saturation", ARTICLE, 0,
       EquationTypeEnums::POLYNOMINAL, {250, 400}},
      {P::SPECIFIC_HEAT, LIQUID, -1, str(PhaseOrientationNames::LIQUID_PHASE), "at vapor saturation", ARTICLE, 0,
       EquationTypeEnums::POLYNOMINAL, {250, 400}},
      {P::HEAT_CAPACITY, IDEAL_GAS, 0, str(PhaseOrientationNames::IDEAL_GAS), GAS_NOTE, ARTICLE, 0,
       EquationTypeEnums::POLYNOMINAL, {50, 298, 1500}},
      {P::SPECIFIC_HEAT, IDEAL_GAS, 0, str(PhaseOrientationNames::IDEAL_GAS), GAS_NOTE, ARTICLE, 0,
       EquationTypeEnums::POLYNOMINAL, {50, 298, 1500}},
      {P::SURFACE_TENSION, LIQUID, -1, str(PhaseOrientationNames::LIQUID_PHASE),
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD) + " in CC(N2)CC",
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), 0, EquationTypeEnums::POLYNOMINAL, {283, 343.16}},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " phase " << s.phase);
    const BlockOfData& d = s.o < 0 ? run().at(PYRROLE, s.property, s.phase) : run().at(PYRROLE, s.property, s.phase, s.o);
    EXPECT_EQ(std::to_string(PYRROLE) + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|" +
                  std::to_string(s.o),
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(s.label, run().phaseLabel(PYRROLE, s.property, s.phase));
    if (s.o >= 0) {
      EXPECT_EQ(ATM, run().orientationLabel(PYRROLE, s.property, s.phase, s.o));
    }
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
}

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
// own 4e-11 at 293 K and the texts' rounding) and the CTE its slope over the saturated liquid's range; each specific heat the
// heat capacity of its phase over the molar mass; the ideal gas's two
// segments meeting at 298 K; the solid's heat capacity rising on either side
// of its transition and below the liquid's at the melting point.
TEST(OrganicsHydrocarbonsP068_Pyrrole, TheSetsHoldTheirRelations) {
  for (double T = 250; T <= 600; T += 7) {
    const double dll = at(P::DL_L, SAT_LIQUID, T);
    EXPECT_NEAR(dll, at(P::MTE, SAT_LIQUID, T) * (T - 293), 1e-10 + 2e-9 * std::fabs(dll)) << T;
    const double slope = (at(P::DL_L, SAT_LIQUID, T + 0.01) - at(P::DL_L, SAT_LIQUID, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, at(P::CTE, SAT_LIQUID, T), 1e-6 * slope) << T;
  }
  const struct {
    int phase, o;
    double low, high;
  } HEATS[] = {{SOLID, -1, 10, 250}, {LIQUID, -1, 250, 400}, {IDEAL_GAS, 0, 50, 1500}};
  for (const auto& h : HEATS) {
    for (int j = 0; j <= 40; ++j) {
      const double T = h.low + (h.high - h.low) * j / 40;
      EXPECT_NEAR(MOLAR_MASS, at(P::HEAT_CAPACITY, h.phase, T, h.o) / at(P::SPECIFIC_HEAT, h.phase, T, h.o), 1e-5)
          << h.phase << " at " << T;
    }
  }
  EXPECT_NEAR(at(P::HEAT_CAPACITY, IDEAL_GAS, 298 - 1e-7, 0), at(P::HEAT_CAPACITY, IDEAL_GAS, 298 + 1e-7, 0), 1e-6);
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
