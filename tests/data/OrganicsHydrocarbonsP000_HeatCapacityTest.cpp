// Methane (zDefineOrganicsHydrocarbonsP000): the heat capacity and specific
// heat of the solid, the gas and the saturated liquid and vapour, each pair
// at one slot under one label, note, reference and version code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/FormattedEquation.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long METHANE = 2102;
const Fluids &run() { return classRun(0, 40, 1); }
const BlockOfData &hc(int slot) {
  return run().at(METHANE, P::HEAT_CAPACITY, slot);
}
const BlockOfData &sh(int slot) {
  return run().at(METHANE, P::SPECIFIC_HEAT, slot);
}

struct Pair {
  int slot;
  FXString label;
  std::string note, version;
  std::vector<double> x;
  double molarMass, tolerance;
};

const Pair PAIRS[] = {
    {LIQUID,
     PhaseOrientationNames::SOLID_PHASE,
     "",
     "974",
     {15.3, 18.8, 20},
     16.04276,
     1e-5},
    {GAS,
     PhaseOrientationNames::GAS_PHASE,
     "",
     str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
     {100, 280, 1000, 4500, 6000},
     16.04276,
     1e-9},
    {SATURATED_LIQUID,
     PhaseOrientationNames::SATURATED_LIQUID_PHASE,
     "pressure ranged from SS(0.0117 MPa)SS to SS(4.6 MPa)SS",
     str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 992",
     {90.68, 144, 174, 186, 190.53},
     16.043,
     2e-4},
    {SATURATED_VAPOR,
     PhaseOrientationNames::SATURATED_VAPOR_PHASE,
     "pressure ranged from SS(0.0117 MPa)SS to SS(4.25 MPa)SS",
     "992",
     {90.68, 145, 178, 186, 188},
     16.043,
     2e-4},
};

// Each pair shares its slot, label, note, version and breakpoints; the
// saturated states' notes are those of their densities.
TEST(OrganicsHydrocarbonsP000_HeatCapacity,
     PairsAtTheirSlotsLabelsNotesAndVersions) {
  for (const Pair &p : PAIRS) {
    SCOPED_TRACE(p.slot);
    for (int property : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(str(p.label), run().phaseLabel(METHANE, property, p.slot));
      const BlockOfData &d = run().at(METHANE, property, p.slot);
      EXPECT_EQ(p.note, str(d.getNote()));
      EXPECT_EQ(p.version, str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(0, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      expectBreakpoints(d, p.x);
      EXPECT_EQ(str(hc(p.slot).getReference()), str(d.getReference()));
    }
  }
  EXPECT_EQ(str(run().at(METHANE, P::DENSITY, SATURATED_LIQUID).getNote()),
            str(hc(SATURATED_LIQUID).getNote()));
  EXPECT_EQ(str(run().at(METHANE, P::DENSITY, SATURATED_VAPOR).getNote()),
            str(hc(SATURATED_VAPOR).getNote()));
  EXPECT_EQ(str(ReferencesGovernment::WADD_TR_60_56_PT_1_1960),
            str(hc(LIQUID).getReference()));
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    EXPECT_EQ(
        str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987),
        str(hc(slot).getReference()));
  }
  // The gas cites the 1993 coefficients and the 1989 methane review, the
  // same two the gas viscosity cites.
  EXPECT_EQ(str(run().at(METHANE, P::VISCOSITY, GAS).getReference()),
            str(hc(GAS).getReference()));
  EXPECT_EQ(0u, str(hc(GAS).getReference())
                    .find(str(ReferencesThermo::NASA_TM_4513) +
                          str(NoteAndReference::getReferenceSeparator())));
}

// The specific heat is the heat capacity over the molar mass the data use,
// at every temperature of every segment (the saturated states within 2
// parts in 10^4: the nine-decimal constants of their last segments, near
// 1E+06, hold no finer).
TEST(OrganicsHydrocarbonsP000_HeatCapacity,
     SpecificHeatIsHeatCapacityOverTheMolarMass) {
  for (const Pair &p : PAIRS) {
    const double lo = p.x.front(), hi = p.x.back();
    for (int i = 0; i <= 200; ++i) {
      const double T = lo + (hi - lo) * i / 200;
      const double ratio = valueAt(hc(p.slot), P::HEAT_CAPACITY, T) /
                           valueAt(sh(p.slot), P::SPECIFIC_HEAT, T);
      EXPECT_NEAR(p.molarMass, ratio, p.tolerance * p.molarMass)
          << p.slot << " at " << T << " K";
    }
  }
}

struct Value {
  int slot;
  double T, hc;
};

// The values the data give, in cal/(mol-K); the gas's last two segments
// carry one polynomial, so it passes 4500 K without a kink.
TEST(OrganicsHydrocarbonsP000_HeatCapacity, ValuesOfTheStates) {
  const Value VALUES[] = {{LIQUID, 15.3, 2.800},
                          {LIQUID, 20, 13.23},
                          {GAS, 100, 7.952},
                          {GAS, 298.15, 8.537},
                          {GAS, 1000, 17.58},
                          {GAS, 6000, 30.80},
                          {SATURATED_LIQUID, 90.68, 12.77},
                          {SATURATED_LIQUID, 190.53, 159.2},
                          {SATURATED_VAPOR, 90.68, 8.079},
                          {SATURATED_VAPOR, 188, 98.65}};
  for (const Value &v : VALUES) {
    EXPECT_NEAR(v.hc, valueAt(hc(v.slot), P::HEAT_CAPACITY, v.T), 0.002 * v.hc)
        << v.slot << " at " << v.T << " K";
  }
  for (int property : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    const BlockOfData &gas = run().at(METHANE, property, GAS);
    for (double T : {4500.0, 5000.0, 6000.0}) {
      FormattedEquation a, b;
      a.setEquation(1.0, property, 0, gas.getEquationType(), gas.getEquation(2),
                    false, 1.0);
      b.setEquation(1.0, property, 0, gas.getEquationType(), gas.getEquation(3),
                    false, 1.0);
      EXPECT_NEAR(1, a.value(T) / b.value(T), 1e-9)
          << property << " at " << T << " K";
    }
  }
  // The saturated liquid and vapour rise steadily towards the critical point.
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    const BlockOfData &d = hc(slot);
    for (double T = 91; T < d.getTemperature(d.getNumOfEqu()); T += 0.5) {
      EXPECT_LT(valueAt(d, P::HEAT_CAPACITY, T),
                valueAt(d, P::HEAT_CAPACITY, T + 0.5))
          << slot << " at " << T;
    }
  }
}

} // namespace
