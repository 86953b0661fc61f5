// Ethane (zDefineOrganicsHydrocarbonsP001): the heat capacity and specific
// heat of the saturated liquid, the gas and the saturated vapour, and their
// fluid isobars at the orientations of the record's isobar table, each
// specific heat beside the heat capacity of its slot and orientation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ETHANE = 2105;
constexpr double MOLAR_MASS = 30.069;  // g/mol, as the data divide
const Fluids& run() { return classRun(1, 50, 1); }
const BlockOfData& hc(int slot, int o = -1) { return run().at(ETHANE, P::HEAT_CAPACITY, slot, o); }
const BlockOfData& sh(int slot, int o = -1) { return run().at(ETHANE, P::SPECIFIC_HEAT, slot, o); }
double hcAt(int o, double T) { return valueAt(hc(FLUID, o), P::HEAT_CAPACITY, T); }
double shAt(int o, double T) { return valueAt(sh(FLUID, o), P::SPECIFIC_HEAT, T); }

// Orientation, pressure text, first breakpoint, segments and the phase
// change the note names ("" above the critical pressure).
using Row = FluidIsobarRow;
const Row ROWS[] = {
    {0, "0.01 MPa", 90.35, 3, "150.4"},  {1, "0.05 MPa", 90.36, 3, "172.4"},
    {2, "0.1 MPa", 90.36, 3, "184.3"},   {3, "0.101325 MPa", 90.36, 3, "184.5"},
    {4, "0.2 MPa", 90.38, 4, "198.2"},   {5, "0.3 MPa", 90.4, 3, "207.4"},
    {6, "0.4 MPa", 90.41, 3, "214.5"},   {7, "0.5 MPa", 90.43, 3, "220.4"},
    {8, "0.6 MPa", 90.45, 3, "225.5"},   {9, "0.8 MPa", 90.48, 3, "234"},
    {10, "1 MPa", 90.51, 4, "241.1"},    {11, "1.2 MPa", 90.54, 4, "247.2"},
    {12, "1.4 MPa", 90.57, 4, "252.6"},  {13, "1.6 MPa", 90.61, 4, "257.5"},
    {14, "1.8 MPa", 90.64, 5, "261.9"},  {15, "2 MPa", 90.67, 5, "266"},
    {16, "2.5 MPa", 90.75, 5, "275.1"},  {17, "3 MPa", 90.83, 6, "282.9"},
    {18, "3.5 MPa", 90.91, 7, "289.8"},  {19, "4 MPa", 90.99, 7, "296"},
    {20, "4.5 MPa", 91.07, 9, "301.56"}, {21, "4.6 MPa", 91.09, 9, "302.61"},
    {22, "4.7 MPa", 91.11, 9, "303.64"}, {23, "4.85 MPa", 91.13, 12, "305.15"},
    {24, "4.9 MPa", 91.14, 15, ""},      {25, "5 MPa", 91.15, 14, ""},
    {26, "5.2 MPa", 91.19, 13, ""},      {27, "5.4 MPa", 91.22, 12, ""},
    {28, "5.6 MPa", 91.25, 12, ""},      {29, "5.8 MPa", 91.28, 13, ""},
    {30, "6 MPa", 91.31, 11, ""},        {31, "6.5 MPa", 91.39, 10, ""},
    {32, "7 MPa", 91.47, 10, ""},        {33, "7.5 MPa", 91.55, 10, ""},
    {34, "8 MPa", 91.63, 10, ""},        {35, "9 MPa", 91.79, 9, ""},
    {36, "10 MPa", 91.95, 8, ""},        {37, "12 MPa", 92.27, 5, ""},
    {38, "14 MPa", 92.58, 6, ""},        {39, "16 MPa", 92.9, 3, ""},
    {40, "18 MPa", 93.21, 5, ""},        {41, "20 MPa", 93.52, 4, ""},
    {42, "25 MPa", 94.3, 3, ""},         {43, "30 MPa", 95.06, 3, ""},
    {44, "35 MPa", 95.82, 3, ""},        {45, "40 MPa", 96.57, 3, ""},
    {46, "50 MPa", 98.06, 2, ""},        {47, "60 MPa", 99.52, 2, ""},
    {48, "70 MPa", 100.9, 2, ""},
};

// The isobars of 4.5 MPa to 6 MPa hold the logarithm of the value.
bool logarithmic(int o) { return o >= 20 && o <= 30; }

struct State {
  int slot;
  FXString label;
  std::string note, version;
  FXString reference;
  std::vector<double> x;
};

// Each pair shares its slot, label, note, reference, version and
// breakpoints; the saturated states' notes are those of their densities.
TEST(OrganicsHydrocarbonsP001_HeatCapacity, StatePairsAtTheirSlotsLabelsNotesAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const std::string range = "pressure ranged up to SS(4.35 MPa)SS";
  const State STATES[] = {
      {SATURATED_LIQUID,
       PhaseOrientationNames::SATURATED_LIQUID_PHASE,
       range,
       v948 + " 992",
       ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987,
       {90.35, 230, 290, 300}},
      {GAS,
       PhaseOrientationNames::GAS_PHASE,
       str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE),
       v948,
       ReferencesThermo::NASA_TM_4513,
       {200, 1000, 5500}},
      {SATURATED_VAPOR,
       PhaseOrientationNames::SATURATED_VAPOR_PHASE,
       range,
       v948 + " 992",
       ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987,
       {90.35, 258, 290, 300}},
  };
  for (const State& s : STATES) {
    SCOPED_TRACE(s.slot);
    for (int property : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(str(s.label), run().phaseLabel(ETHANE, property, s.slot));
      const BlockOfData& d = run().at(ETHANE, property, s.slot);
      EXPECT_EQ(s.note, str(d.getNote()));
      EXPECT_EQ(str(s.reference), str(d.getReference()));
      EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(0, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      expectBreakpoints(d, s.x);
    }
  }
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    EXPECT_EQ(str(run().at(ETHANE, P::DENSITY, slot).getNote()), str(hc(slot).getNote()));
  }
}

// Every isobar is noted by its pressure label and, through a phase change,
// its temperature (5.6 MPa by the estimated peak instead), runs from the
// density isobar's first breakpoint to 600 K, and its specific heat
// mirrors it in everything but the texts.
TEST(OrganicsHydrocarbonsP001_HeatCapacity, IsobarsMirrorEachOtherAndTheDensityIsobars) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(ETHANE, P::HEAT_CAPACITY, FLUID));
  const std::string suffix = ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$";
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(r.pressure));
    const std::string change = r.change;
    std::string note = change.empty() ? label : label + suffix + change + "K$$";
    if (r.orientation == 28) note += ", the peak value was estimated from the neighboring pressures";
    const BlockOfData& d = hc(FLUID, r.orientation);
    EXPECT_EQ(label, run().orientationLabel(ETHANE, P::HEAT_CAPACITY, FLUID, r.orientation));
    EXPECT_EQ(note, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(logarithmic(r.orientation) ? 8 : 0, (int)d.getEquationType());
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(run().at(ETHANE, P::DENSITY, FLUID, r.orientation).getTemperature(0), d.getTemperature(0));
    EXPECT_DOUBLE_EQ(r.low, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    if (!change.empty()) {
      bool found = false;
      for (int k = 1; k < d.getNumOfEqu(); ++k) found = found || d.getTemperature(k) == std::stod(change);
      EXPECT_TRUE(found);
    }
    const BlockOfData& s = sh(FLUID, r.orientation);
    EXPECT_EQ(label, run().orientationLabel(ETHANE, P::SPECIFIC_HEAT, FLUID, r.orientation));
    EXPECT_EQ(note, str(s.getNote()));
    EXPECT_EQ(str(d.getReference()), str(s.getReference()));
    EXPECT_EQ("992", str(s.getAddEditHistoryVersionStr()));
    EXPECT_EQ(d.getEquationType(), s.getEquationType());
    ASSERT_EQ(d.getNumOfEqu(), s.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(d.getTemperature(k), s.getTemperature(k)) << k;
  }
}

// Where the ratio of heat capacity to specific heat departs from the
// 30.069 g/mol: per segment (numbered from 0) the ratio the data give.
struct Departure {
  int orientation, segment;
  double ratio;
};

// The specific heat is the heat capacity over 30.069 g/mol at every
// temperature of the states and of the isobars but six, which hold the
// ratios the data give; on the 4.9 MPa isobar between 305.5 K and 305.8 K
// the data's specific heat is a different curve, kept as they give it.
TEST(OrganicsHydrocarbonsP001_HeatCapacity, SpecificHeatIsHeatCapacityOverTheMolarMass) {
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    for (double T = 90.35; T <= 300; T += 1.05) {
      EXPECT_NEAR(MOLAR_MASS, valueAt(hc(slot), P::HEAT_CAPACITY, T) / valueAt(sh(slot), P::SPECIFIC_HEAT, T),
                  5e-7 * MOLAR_MASS)
          << slot << " at " << T;
    }
  }
  for (double T = 200; T <= 5500; T += 26.5) {
    EXPECT_NEAR(30.06964, valueAt(hc(GAS), P::HEAT_CAPACITY, T) / valueAt(sh(GAS), P::SPECIFIC_HEAT, T), 2e-3) << T;
  }
  for (const Row& r : ROWS) {
    if ((r.orientation >= 20 && r.orientation <= 24) || r.orientation == 39) continue;
    // The logarithms' constant terms reach 1E+08: their 13 digits hold
    // the ratio to 2 parts in 10^4.
    const double tolerance = logarithmic(r.orientation) ? 2e-4 : 5e-6;
    for (int i = 0; i <= 300; ++i) {
      const double T = r.low + (600 - r.low) * i / 300;
      EXPECT_NEAR(MOLAR_MASS, hcAt(r.orientation, T) / shAt(r.orientation, T), tolerance * MOLAR_MASS)
          << r.pressure << " at " << T;
    }
  }
  const Departure DEPARTURES[] = {
      {20, 0, 30.05878}, {20, 3, 30.05878}, {20, 4, 30.07525}, {20, 8, 30.07525}, {21, 0, 29.98156},  {21, 4, 30.06272},
      {22, 0, 30.09024}, {22, 3, 30.09814}, {22, 4, 30.04445}, {23, 0, 30.06902}, {23, 7, 30.06902},  {23, 8, 30.04518},
      {24, 0, 30.06900}, {24, 3, 30.06838}, {24, 4, 30.06886}, {24, 9, 30.06886}, {24, 14, 30.06886}, {39, 0, 30.06900},
  };
  for (const Departure& p : DEPARTURES) {
    const BlockOfData& d = hc(FLUID, p.orientation);
    const double T = 0.5 * (d.getTemperature(p.segment) + d.getTemperature(p.segment + 1));
    EXPECT_NEAR(p.ratio, hcAt(p.orientation, T) / shAt(p.orientation, T), 1e-3) << p.orientation << " " << p.segment;
  }
  // At 16 MPa the specific heat lies up to 0.45 % below the heat capacity
  // over 30.069 (25.2347 and 0.835851 at 342.5 K).
  EXPECT_NEAR(30.19, hcAt(39, 342.5) / shAt(39, 342.5), 0.02);
  // The 4.9 MPa peak: 2754.27 cal/(mol-K) at 305.6 K, where the data's
  // specific heat is 2.39457 cal/(g-K), not 91.6; both curves meet their
  // neighbours at 305.5 K and 305.8 K.
  EXPECT_NEAR(2754.27, hcAt(24, 305.6), 0.5);
  EXPECT_NEAR(2.39457, shAt(24, 305.6), 1e-4);
  EXPECT_NEAR(2.39457, shAt(24, 305.600001), 1e-3);
  for (double T : {305.5, 305.8}) {
    EXPECT_NEAR(hcAt(24, T) / 30.06886, shAt(24, T), 1e-4 * shAt(24, T)) << T;
    EXPECT_NEAR(shAt(24, T), shAt(24, T + 1e-6), 2e-4 * shAt(24, T)) << T;
  }
}

struct Jump {
  int orientation;
  double T, liquid, vapour;
};

struct Peak {
  int orientation;
  double T, hc;
};

// The values the data give: the jump at each phase change the one break
// of its isobar, the peaks above the critical pressure, and the range of
// the isobars at their first breakpoint and at 600 K.
TEST(OrganicsHydrocarbonsP001_HeatCapacity, ValuesOfTheIsobars) {
  const Jump JUMPS[] = {{0, 150.4, 16.8327, 9.31223},
                        {17, 282.9, 29.78, 27.24},
                        {18, 289.8, 35.14, 35.89},
                        {20, 301.56, 89.41, 126.23},
                        {23, 305.15, 1699.71, 1811.97}};
  for (const Jump& j : JUMPS) {
    EXPECT_NEAR(j.liquid, hcAt(j.orientation, j.T), 0.002 * j.liquid) << j.T;
    EXPECT_NEAR(j.vapour, hcAt(j.orientation, j.T + 0.0015), 0.005 * j.vapour) << j.T;
  }
  const Peak PEAKS[] = {{24, 305.6, 2754.27}, {25, 306.6, 789.9}, {26, 308.5, 321.0}, {29, 314, 123.75},
                        {30, 316, 105.1},     {31, 320, 77.54},   {32, 325, 63.15},   {33, 328, 54.33}};
  for (const Peak& p : PEAKS) {
    EXPECT_NEAR(p.hc, hcAt(p.orientation, p.T), 0.002 * p.hc) << p.T;
    EXPECT_LT(hcAt(p.orientation, p.T - 0.3), hcAt(p.orientation, p.T)) << p.T;
    EXPECT_LT(hcAt(p.orientation, p.T + 0.3), hcAt(p.orientation, p.T)) << p.T;
  }
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const BlockOfData& d = hc(FLUID, r.orientation);
    EXPECT_GT(hcAt(r.orientation, r.low), 16.16);
    EXPECT_LT(hcAt(r.orientation, r.low), 16.51);
    EXPECT_GT(hcAt(r.orientation, 600), 21.25);        // 21.258 at 0.01 MPa, the data's own
    EXPECT_LT(hcAt(r.orientation, 600), 24.6 * 1.01);  // 24.8 at 50 MPa, against the data's 24.6
    const std::string change = r.change;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k);
      if (!change.empty() && T == std::stod(change)) continue;
      EXPECT_NEAR(1, hcAt(r.orientation, T) / hcAt(r.orientation, T + 1e-7), 2e-4) << T;
    }
  }
  EXPECT_NEAR(16.1663, hcAt(0, 90.35), 1e-3);
  EXPECT_NEAR(16.5010, hcAt(48, 100.9), 2e-3);
  EXPECT_NEAR(66.8472, valueAt(hc(SATURATED_LIQUID), P::HEAT_CAPACITY, 300), 1e-3);
  EXPECT_NEAR(90.6658, valueAt(hc(SATURATED_VAPOR), P::HEAT_CAPACITY, 300), 0.01);
  EXPECT_NEAR(10.0586, valueAt(hc(GAS), P::HEAT_CAPACITY, 200), 1e-3);
  EXPECT_NEAR(29.302954, valueAt(hc(GAS), P::HEAT_CAPACITY, 1000), 1e-5);
}

}  // namespace
