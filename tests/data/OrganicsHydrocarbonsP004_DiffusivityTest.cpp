// Isobutane (zDefineOrganicsHydrocarbonsP004): the thermal diffusivity, its
// saturated liquid and vapour, the ideal gas and the fluid isobars, each
// calculated from the record's own conductivity, specific heat and density
// at the same state or pressure; the caution next to the critical point;
// the source's 3 MPa and 35 MPa isobars and how far they stand from that
// quotient.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP004_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::P004;

const int TD = P::THERMAL_DIFFUSIVITY;

// k / (4.184 rho cp) of the record's sets at a slot (or an isobar), the
// ideal gas at its density.
double quotient(int slot, int o, double T) {
  auto at = [&](int p) -> const BlockOfData& { return o < 0 ? set(p, slot) : isobar(p, o); };
  return valueAt(at(P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, T) /
         (4.184 * valueAt(at(P::DENSITY), P::DENSITY, T) * valueAt(at(P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, T));
}

std::string calculated(int o) {
  return ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) +
         (o >= 17 && o <= 29 ? str(ReferencesThermo::FLUIDS_II_TD_NEAR_CRITICAL_POINT_NOTE) : std::string());
}

const IsobarRun RUN = {TD,
                       {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 5, 7, 12, 13, 12, 12, 12, 10,
                        10, 10, 8, 7, 7, 6, 6, 7, 5, 6, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2},
                       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 5, 6, 7, 7},
                       "992",
                       21,
                       28,
                       true};

// The isobars beside the density's, their notes going on with the
// calculation and from 3 MPa to 5 MPa with the caution of the critical
// region; 407.07 K at 3.6 MPa as the specific heat has it.
TEST(OrganicsHydrocarbonsP004_Diffusivity, IsobarsAtTheirOrientationsNotesAndRanges) {
  expectIsobarRun(RUN, {17, 46}, calculated);
  EXPECT_EQ("at SS(4 MPa)SS, calculated from the thermal conductivity, specific heat, and density, the values near "
            "the critical point show a wide degree of scatter and should be considered as approximate values and "
            "should be used with caution",
            str(isobar(TD, 24).getNote()));
}

// Where the quotient stands: within 1.1 % of each supplied isobar up to
// 3 MPa and from 5 MPa, within 2 % from 3.2 MPa to 4.8 MPa outside 402 K to
// 426 K and within 5 % inside (at 3.6 MPa within 20 %, its liquid falling
// steeply into the boiling temperature); at 0.01 MPa the liquid's 0.001003
// cm^2/s and the vapour's 0.2018 at 214.7 K.  The vapour diffuses faster
// than its liquid at the phase change up to 2.5 MPa.
TEST(OrganicsHydrocarbonsP004_Diffusivity, SuppliedIsobarsFollowTheQuotient) {
  for (int o = 0; o < 47; ++o) {
    if (o == 17 || o == 46) continue;
    SCOPED_TRACE(o);
    const BlockOfData& d = isobar(TD, o);
    for (double T = d.getTemperature(0) + 0.5; T < 600; T += 0.7) {
      if (o <= 21 && std::fabs(T - boiling(o, true)) < 0.05) continue;
      const bool near = o >= 18 && o <= 28, critical = near && T > 402 && T < 426;
      const double within = critical ? (o == 21 ? 0.2 : 0.05) : near ? 0.02 : 0.011;
      EXPECT_NEAR(1, valueAt(d, TD, T) / quotient(FLUID, o, T), within) << T;
    }
    if (o <= 16) { EXPECT_GT(valueAt(d, TD, boiling(o) + 1e-7), valueAt(d, TD, boiling(o))) << o; }
  }
  EXPECT_NEAR(0.001003, value(TD, 0, 214.7), 0.00001);
  EXPECT_NEAR(0.2018, value(TD, 0, 214.7 + 1e-7), 0.002);
}

// The source's 3 MPa and 35 MPa isobars as it gives them, and their
// distance from the quotient of the record's other sets: the 35 MPa isobar
// on it (the heat capacity there is taken from it), the 3 MPa isobar 18 %
// below it at 120 K, up to 76 % above it next to the critical point and 6 %
// above at 600 K.
TEST(OrganicsHydrocarbonsP004_Diffusivity, QuotedIsobarsAndTheirDistanceFromTheQuotient) {
  expectBreakpoints(isobar(TD, 17), {114.8, 370, 396.4, 406, 412, 425, 460, 600});
  expectBreakpoints(isobar(TD, 46), {125.2, 500, 600});
  EXPECT_NEAR(8.020e-4 / (4.184 * valueAt(isobar(P::DENSITY, 46), P::DENSITY, 500) *
                          valueAt(isobar(P::SPECIFIC_HEAT, 46), P::SPECIFIC_HEAT, 500)),
              value(TD, 46, 500), 0.01 * value(TD, 46, 500));
  for (double T = 130; T <= 600; T += 10) EXPECT_NEAR(1, value(TD, 46, T) / quotient(FLUID, 46, T), 0.01) << T;
  EXPECT_NEAR(0.82, value(TD, 17, 120) / quotient(FLUID, 17, 120), 0.02);
  EXPECT_NEAR(1.76, value(TD, 17, 406) / quotient(FLUID, 17, 406), 0.05);
  EXPECT_NEAR(1.06, value(TD, 17, 600) / quotient(FLUID, 17, 600), 0.01);
  // At 600 K the supplied 30 MPa isobar stands 18 % below the source's
  // 35 MPa one, as the supplied 30 MPa conductivity stands 23 % below the
  // source's 35 MPa one there.
  EXPECT_NEAR(0.82, value(TD, 45, 600) / value(TD, 46, 600), 0.02);
  EXPECT_NEAR(0.77, value(P::THERMAL_CONDUCTIVITY, 45, 600) / value(P::THERMAL_CONDUCTIVITY, 46, 600), 0.02);
}

// The saturated liquid and vapour (ln y) calculated from their own states,
// the ideal gas at 1 bar from the conductivity, specific heat and density of
// the gas; each within 3.5 % of its quotient and continuous within 1 part
// in 1,000,000.
TEST(OrganicsHydrocarbonsP004_Diffusivity, StateSetsFollowTheQuotientOfTheirStates) {
  struct State {
    int slot;
    FXString label;
    int fit;
    std::vector<double> x;
  };
  const State STATES[] = {
      {SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, {113.55, 318, 400}},
      {GAS, PhaseOrientationNames::IDEAL_GAS, 0, {293, 1000}},
      {SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 8, {135, 200, 314, 400}},
  };
  for (const State& s : STATES) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(ISOBUTANE, TD, s.slot));
    const BlockOfData& d = set(TD, s.slot);
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    expectBreakpoints(d, s.x);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k), v = valueAt(d, TD, T);
      EXPECT_NEAR(v, valueAt(d, TD, T + 1e-9), 1e-6 * v) << T;
    }
    const double lo = s.x.front(), hi = s.x.back();
    for (int k = 0; k <= 20; ++k) {
      const double T = lo + (hi - lo) * k / 20;
      EXPECT_NEAR(1, valueAt(d, TD, T) / quotient(s.slot, -1, T), 0.035) << T;
    }
  }
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    const BlockOfData& d = set(TD, slot);
    EXPECT_EQ("pressure ranged up to SS(3.19 MPa)SS, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
              str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("982 992", str(d.getAddEditHistoryVersionStr()));
  }
  const BlockOfData& gas = set(TD, GAS);
  EXPECT_EQ("ideal gas at 1 bar, calculated from the thermal conductivity, specific heat, and density",
            str(gas.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(gas.getReference()));
  EXPECT_EQ("948 992", str(gas.getAddEditHistoryVersionStr()));
}

}  // namespace
