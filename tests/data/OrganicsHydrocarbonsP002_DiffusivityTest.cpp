// Propane (zDefineOrganicsHydrocarbonsP002): the thermal diffusivity, its
// saturated liquid and vapour, the ideal gas and the fluid isobars, each
// calculated from the record's own conductivity, specific heat and density
// at the same state or pressure; the two isobars of the source itself and
// how far they stand from that quotient.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP002_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using P002::PROPANE;

const Fluids& run() { return classRun(2, 40, 1); }
const int TD = P::THERMAL_DIFFUSIVITY;

// k / (4.184 rho cp) of the record's sets at a slot (and orientation), the
// gas at the ideal-gas density.
double quotient(int slot, int o, double T) {
  auto at = [&](int p) -> const BlockOfData& {
    return o < 0 ? run().at(PROPANE, p, slot) : run().at(PROPANE, p, slot, o);
  };
  const double rho = slot == GAS ? valueAt(run().at(PROPANE, P::DENSITY, GAS), P::DENSITY, T)
                                 : valueAt(at(P::DENSITY), P::DENSITY, T);
  return valueAt(at(P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, T) /
         (4.184 * rho * valueAt(at(P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, T));
}

// Segments of the isobars, orientations 0 to 48, and the breakpoint of the
// phase change below the critical pressure.
const int SEGMENTS[49] = {2, 2, 2, 2, 2, 2, 2,  3,  3,  3,  3,  3,  6,  6,  6,  6,  7, 8, 10, 10, 12, 13, 16, 13, 13,
                          12, 13, 10, 10, 10, 8, 9, 8, 8, 8, 7, 5, 5, 4, 4, 4, 3, 3, 3, 4,  3,  3,  3,  3};
const int CHANGE[22] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 5, 6, 6};

// Each isobar lies at its orientation under the density's pressure label,
// from its first breakpoint to 600 K, its note the density's followed by
// the calculation and, from 2 MPa to 11 MPa, the caution of the critical
// region; the phase change is a breakpoint at the boiling temperature the
// note names (at 2 MPa too, where the specific heat's is 330.45 K).
TEST(OrganicsHydrocarbonsP002_Diffusivity, IsobarsAtTheirOrientationsNotesAndRanges) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(PROPANE, TD, FLUID));
  for (int o = 0; o < 49; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(PROPANE, TD, FLUID, o);
    const BlockOfData& rho = run().at(PROPANE, P::DENSITY, FLUID, o);
    EXPECT_EQ(run().orientationLabel(PROPANE, P::DENSITY, FLUID, o), run().orientationLabel(PROPANE, TD, FLUID, o));
    const std::string caution =
        o >= 15 && o <= 35 ? str(ReferencesThermo::FLUIDS_II_TD_NEAR_CRITICAL_POINT_NOTE) : std::string();
    EXPECT_EQ(str(rho.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + caution,
              str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_EQ(SEGMENTS[o], d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(rho.getTemperature(0), d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    if (o <= 21) { EXPECT_DOUBLE_EQ(P002::propaneIsobars()[o].boiling, d.getTemperature(CHANGE[o])); }
  }
}

// Where the quotient stands: within 3 % of each supplied isobar away from
// the critical point (and within 13 % next to it, on the 4.2 MPa vapour's
// sharp dip); continuous to the rounding of the texts but at the phase
// change, where the vapour diffuses faster than its liquid up to 4 MPa and
// slower from 4.1 MPa, its heat capacity soaring next to the critical point.
TEST(OrganicsHydrocarbonsP002_Diffusivity, SuppliedIsobarsFollowTheQuotient) {
  for (int o = 0; o < 49; ++o) {
    if (o == 15 || o == 48) continue;
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(PROPANE, TD, FLUID, o);
    const double lo = d.getTemperature(0);
    for (double T = lo + 0.5; T < 600; T += 2.5) {
      if (o <= 21 && std::fabs(T - P002::propaneIsobars()[o].boiling) < 0.05) continue;
      const bool critical = T > 360 && T < 395 && o >= 19 && o <= 27;
      EXPECT_NEAR(1, valueAt(d, TD, T) / quotient(FLUID, o, T), critical ? 0.13 : 0.03) << T;
    }
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k), below = valueAt(d, TD, T), above = valueAt(d, TD, T + 1e-6);
      if (o <= 21 && k == CHANGE[o]) {
        if (o < 20) {
          EXPECT_GT(above, below) << k;
        } else {
          EXPECT_LT(above, below) << k;
        }
      } else {
        EXPECT_NEAR(below, above, 5e-4 * below) << k;
      }
    }
  }
}

// The source's 2 MPa and 100 MPa isobars at their breakpoints, and their
// distance from the quotient of the record's other sets: up to 16 % at
// 2 MPa near its boiling temperature and in the critical region, 8 % at
// 100 MPa at 150 K; within 3 % from 400 K on.
TEST(OrganicsHydrocarbonsP002_Diffusivity, QuotedIsobarsAndTheirDistanceFromTheQuotient) {
  const BlockOfData& two = run().at(PROPANE, TD, FLUID, 15);
  const BlockOfData& hundred = run().at(PROPANE, TD, FLUID, 48);
  expectBreakpoints(two, {85.66, 280, 330.43, 360, 370, 375, 600});
  expectBreakpoints(hundred, {94.61, 150, 350, 600});
  EXPECT_NEAR(1.575e-3, valueAt(hundred, TD, 120), 0.001e-3);
  EXPECT_NEAR(1.10, valueAt(two, TD, 329) / quotient(FLUID, 15, 329), 0.02);
  EXPECT_NEAR(1.16, valueAt(two, TD, 372) / quotient(FLUID, 15, 372), 0.02);
  EXPECT_NEAR(1.077, valueAt(hundred, TD, 150) / quotient(FLUID, 48, 150), 0.01);
  for (double T = 400; T <= 600; T += 25) {
    EXPECT_NEAR(1, valueAt(two, TD, T) / quotient(FLUID, 15, T), 0.03) << T;
    EXPECT_NEAR(1, valueAt(hundred, TD, T) / quotient(FLUID, 48, T), 0.03) << T;
  }
}

struct StateSet {
  int slot;
  FXString label;
  int fit;
  std::vector<double> x;
};

// The saturated liquid and vapour (ln y) calculated from their own states,
// the ideal gas at 1 bar; each within 4 % of its quotient.
TEST(OrganicsHydrocarbonsP002_Diffusivity, StateSetsFollowTheQuotientOfTheirStates) {
  const StateSet STATES[] = {
      {SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, {85.47, 145, 330, 360}},
      {SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 8, {120, 140, 308, 360}},
      {GAS, PhaseOrientationNames::GAS_PHASE, 0, {293, 1000}},
  };
  for (const StateSet& s : STATES) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(PROPANE, TD, s.slot));
    const BlockOfData& d = run().at(PROPANE, TD, s.slot);
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    expectBreakpoints(d, s.x);
    const double lo = s.x.front(), hi = s.x.back();
    for (int k = 0; k <= 20; ++k) {
      const double T = lo + (hi - lo) * k / 20;
      EXPECT_NEAR(1, valueAt(d, TD, T) / quotient(s.slot, -1, T), 0.04) << T;
    }
  }
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    const BlockOfData& d = run().at(PROPANE, TD, slot);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
  }
  const BlockOfData& gas = run().at(PROPANE, TD, GAS);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE) + ", " +
                str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(gas.getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(gas.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(gas.getAddEditHistoryVersionStr()));
}

}  // namespace
