// Ethane (zDefineOrganicsHydrocarbonsP001): the thermal diffusivity of the
// saturated liquid, the gas at 1 bar and the saturated vapour, and its fluid
// isobars, each calculated from the conductivity, specific heat and density
// of its state and noted so, with the warning near the critical point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ETHANE = 2105;
const Fluids& run() { return classRun(1, 50, 1); }
const BlockOfData& td(int slot, int o = -1) { return run().at(ETHANE, P::THERMAL_DIFFUSIVITY, slot, o); }
double a(int o, double T) { return valueAt(td(FLUID, o), P::THERMAL_DIFFUSIVITY, T); }

// k / (4.184 rho cp) of the isobar's own conductivity, density and specific
// heat at T, in cm^2/s.
double quotient(int o, double T) {
  return valueAt(run().at(ETHANE, P::THERMAL_CONDUCTIVITY, FLUID, o), P::THERMAL_CONDUCTIVITY, T) /
         (4.184 * valueAt(run().at(ETHANE, P::DENSITY, FLUID, o), P::DENSITY, T) *
          valueAt(run().at(ETHANE, P::SPECIFIC_HEAT, FLUID, o), P::SPECIFIC_HEAT, T));
}

// Orientation, pressure text, first breakpoint, segments and the phase
// change the note names ("" above the critical pressure).
using Row = FluidIsobarRow;
const Row ROWS[] = {
    {0, "0.01 MPa", 90.35, 2, "150.4"},   {1, "0.05 MPa", 90.36, 2, "172.4"},
    {2, "0.1 MPa", 90.36, 2, "184.3"},    {3, "0.101325 MPa", 90.36, 2, "184.5"},
    {4, "0.2 MPa", 90.38, 2, "198.2"},    {5, "0.3 MPa", 90.4, 2, "207.4"},
    {6, "0.4 MPa", 90.41, 2, "214.5"},    {7, "0.5 MPa", 90.43, 2, "220.4"},
    {8, "0.6 MPa", 90.45, 2, "225.5"},    {9, "0.8 MPa", 90.48, 2, "234"},
    {10, "1 MPa", 90.51, 3, "241.1"},     {11, "1.2 MPa", 90.54, 3, "247.2"},
    {12, "1.4 MPa", 90.57, 3, "252.6"},   {13, "1.6 MPa", 90.61, 3, "257.5"},
    {14, "1.8 MPa", 90.64, 3, "261.9"},   {15, "2 MPa", 90.67, 3, "266"},
    {16, "2.5 MPa", 90.75, 3, "275.1"},   {17, "3 MPa", 90.83, 7, "282.9"},
    {18, "3.5 MPa", 90.91, 8, "289.8"},   {19, "4 MPa", 90.99, 9, "296"},
    {20, "4.5 MPa", 91.07, 10, "301.56"}, {21, "4.6 MPa", 91.09, 10, "302.61"},
    {22, "4.7 MPa", 91.11, 10, "303.64"}, {23, "4.85 MPa", 91.13, 11, "305.15"},
    {24, "4.9 MPa", 91.14, 17, ""},       {25, "5 MPa", 91.15, 16, ""},
    {26, "5.2 MPa", 91.19, 13, ""},       {27, "5.4 MPa", 91.22, 13, ""},
    {28, "5.6 MPa", 91.25, 12, ""},       {29, "5.8 MPa", 91.28, 13, ""},
    {30, "6 MPa", 91.31, 13, ""},         {31, "6.5 MPa", 91.39, 10, ""},
    {32, "7 MPa", 91.47, 10, ""},         {33, "7.5 MPa", 91.55, 9, ""},
    {34, "8 MPa", 91.63, 10, ""},         {35, "9 MPa", 91.79, 10, ""},
    {36, "10 MPa", 91.95, 6, ""},         {37, "12 MPa", 92.27, 5, ""},
    {38, "14 MPa", 92.58, 5, ""},         {39, "16 MPa", 92.9, 3, ""},
    {40, "18 MPa", 93.21, 3, ""},         {41, "20 MPa", 93.52, 3, ""},
    {42, "25 MPa", 94.3, 3, ""},          {43, "30 MPa", 95.06, 3, ""},
    {44, "35 MPa", 95.82, 3, ""},         {45, "40 MPa", 96.57, 3, ""},
    {46, "50 MPa", 98.06, 3, ""},         {47, "60 MPa", 99.52, 3, ""},
    {48, "70 MPa", 100.9, 3, ""},
};

// The three states at phase level, each noted as calculated; the saturated
// ones refer to the sets they were calculated from, the gas cites the 1993
// coefficients and is no orientation of its slot.
TEST(OrganicsHydrocarbonsP001_Diffusivity, StatesAtTheirSlotsNotesAndValues) {
  const std::string calc = str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
  const std::string see = str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run().phaseLabel(ETHANE, P::THERMAL_DIFFUSIVITY, SATURATED_LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(ETHANE, P::THERMAL_DIFFUSIVITY, GAS));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE),
            run().phaseLabel(ETHANE, P::THERMAL_DIFFUSIVITY, SATURATED_VAPOR));
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    EXPECT_EQ(calc, str(td(slot).getNote()));
    EXPECT_EQ(see, str(td(slot).getReference()));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE) + ", " + calc, str(td(GAS).getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(td(GAS).getReference()));
  EXPECT_EQ(nullptr, run().find(ETHANE, P::THERMAL_DIFFUSIVITY, GAS, 0));
  EXPECT_EQ("982 992", str(td(SATURATED_LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(td(GAS).getAddEditHistoryVersionStr()));
  EXPECT_EQ("992", str(td(SATURATED_VAPOR).getAddEditHistoryVersionStr()));
  EXPECT_EQ(0, (int)td(SATURATED_LIQUID).getEquationType());
  EXPECT_EQ(0, (int)td(GAS).getEquationType());
  EXPECT_EQ(8, (int)td(SATURATED_VAPOR).getEquationType());
  expectBreakpoints(td(SATURATED_LIQUID), {90.35, 140, 215, 300});
  expectBreakpoints(td(GAS), {293, 1000});
  expectBreakpoints(td(SATURATED_VAPOR), {100, 128, 201, 283, 300});
  // The gas 0.1014 cm^2/s at 293 K and 0.9128 at 1000 K; the saturated
  // vapour 82.71 at 100 K (its polynomial 4.4154 there) and 3.775E-04 at
  // 300 K.
  EXPECT_NEAR(0.1014, valueAt(td(GAS), P::THERMAL_DIFFUSIVITY, 293), 1e-4);
  EXPECT_NEAR(0.9128, valueAt(td(GAS), P::THERMAL_DIFFUSIVITY, 1000), 1e-4);
  EXPECT_NEAR(82.71, valueAt(td(SATURATED_VAPOR), P::THERMAL_DIFFUSIVITY, 100), 0.01);
  EXPECT_NEAR(3.775e-4, valueAt(td(SATURATED_VAPOR), P::THERMAL_DIFFUSIVITY, 300), 1e-7);
  // The saturated liquid follows the quotient of its own sets.
  for (double T = 91; T <= 300; T += 3) {
    const double q = valueAt(run().at(ETHANE, P::THERMAL_CONDUCTIVITY, SATURATED_LIQUID), P::THERMAL_CONDUCTIVITY, T) /
                     (4.184 * valueAt(run().at(ETHANE, P::DENSITY, SATURATED_LIQUID), P::DENSITY, T) *
                      valueAt(run().at(ETHANE, P::SPECIFIC_HEAT, SATURATED_LIQUID), P::SPECIFIC_HEAT, T));
    EXPECT_NEAR(1, valueAt(td(SATURATED_LIQUID), P::THERMAL_DIFFUSIVITY, T) / q, 0.04) << T;
  }
}

// Every isobar is noted by its pressure label, its phase change, the
// derivation and, from 3 MPa to 7.5 MPa, the warning near the critical
// point; it runs from the density isobar's first breakpoint to 600 K (the
// 3.5 MPa isobar to 580 K).
TEST(OrganicsHydrocarbonsP001_Diffusivity, IsobarsAtTheirOrientationsNotesAndRanges) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(ETHANE, P::THERMAL_DIFFUSIVITY, FLUID));
  const std::string suffix = ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$";
  const std::string calc = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
  const std::string warning = str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_TD_NEAR_CRITICAL_POINT_NOTE);
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(r.pressure));
    const std::string change = r.change;
    const BlockOfData& d = td(FLUID, r.orientation);
    const bool warned = r.orientation >= 17 && r.orientation <= 33;
    EXPECT_EQ(label, run().orientationLabel(ETHANE, P::THERMAL_DIFFUSIVITY, FLUID, r.orientation));
    EXPECT_EQ((change.empty() ? label : label + suffix + change + "K$$") + calc + (warned ? warning : ""),
              str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(run().at(ETHANE, P::DENSITY, FLUID, r.orientation).getTemperature(0), d.getTemperature(0));
    EXPECT_DOUBLE_EQ(r.low, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(r.orientation == 18 ? 580 : 600, d.getTemperature(d.getNumOfEqu()));
    if (!change.empty()) {
      bool found = false;
      for (int j = 1; j < d.getNumOfEqu(); ++j) found = found || d.getTemperature(j) == std::stod(change);
      EXPECT_TRUE(found);
    }
  }
  // 0.01 MPa to 0.2 MPa and 50 MPa share the conductivity's breakpoints.
  for (int o : {0, 1, 2, 3, 4, 46}) {
    const BlockOfData& k = run().at(ETHANE, P::THERMAL_CONDUCTIVITY, FLUID, o);
    const BlockOfData& d = td(FLUID, o);
    ASSERT_EQ(k.getNumOfEqu(), d.getNumOfEqu()) << o;
    for (int j = 0; j <= d.getNumOfEqu(); ++j) EXPECT_DOUBLE_EQ(k.getTemperature(j), d.getTemperature(j)) << o;
  }
}

// The isobars follow the quotient of their own sets, rise at the phase
// change and keep the values the data give.
TEST(OrganicsHydrocarbonsP001_Diffusivity, IsobarsFollowTheQuotientAndRiseAtThePhaseChange) {
  for (const Row& r : ROWS) {
    if (r.orientation == 0 || r.orientation == 18) continue;  // the data's own
    SCOPED_TRACE(r.pressure);
    for (int i = 0; i <= 200; ++i) {
      const double T = r.low + (600 - r.low) * (0.002 + 0.996 * i / 200);
      if (T > 280 && T < 320) continue;  // near the critical point, below
      EXPECT_NEAR(1, a(r.orientation, T) / quotient(r.orientation, T), 0.03) << T;
    }
    const std::string change = r.change;
    if (!change.empty()) {
      const double T = std::stod(change);
      EXPECT_GT(a(r.orientation, T + 1e-4), a(r.orientation, T)) << T;
    }
  }
  for (int o : {20, 23, 25, 30, 33}) {
    for (double T = 295.5; T < 320; T += 1) EXPECT_NEAR(1, a(o, T) / quotient(o, T), 0.1) << o << " at " << T;
  }
  // 0.01 MPa: 1.472E-03 cm^2/s at the end of the liquid, 0.2267 at the start
  // of the vapour, 3.940 at 600 K; 3.5 MPa 1.016E-02 at 580 K.
  EXPECT_NEAR(1.472e-3, a(0, 150.4), 2e-6);
  EXPECT_NEAR(0.2267, a(0, 150.4001), 2e-4);
  EXPECT_NEAR(3.940, a(0, 600), 2e-3);
  EXPECT_NEAR(1.016e-2, a(18, 580), 1e-5);
  // 4.9 MPa: 8.146E-04 at 305.6 K, where the data's specific heat dips,
  // 1.041E-04 at 305.5 K and 6.985E-05 at 305.7 K between.
  EXPECT_NEAR(8.146e-4, a(24, 305.6), 0.03 * 8.146e-4);
  EXPECT_NEAR(1.041e-4, a(24, 305.5), 0.03 * 1.041e-4);
  EXPECT_NEAR(6.985e-5, a(24, 305.7), 0.03 * 6.985e-5);
  for (const Row& r : ROWS) {
    const BlockOfData& d = td(FLUID, r.orientation);
    const std::string change = r.change;
    for (int j = 1; j < d.getNumOfEqu(); ++j) {
      const double T = d.getTemperature(j);
      if (!change.empty() && T == std::stod(change)) continue;
      EXPECT_NEAR(1, a(r.orientation, T) / a(r.orientation, T + 1e-7), 2e-4) << r.pressure << " at " << T;
    }
  }
}

}  // namespace
