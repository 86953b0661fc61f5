// Ethane (zDefineOrganicsHydrocarbonsP001): the thermal conductivity of the
// saturated liquid, the gas at atmospheric pressure (orientation 0 of the
// gas slot) and the saturated vapour, and its fluid isobars at the
// orientations of the record's isobar table, with the falls at the phase
// change and the maxima near the critical point.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP001_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ETHANE = Ethane::UID;
const Fluids& run() { return classRun(1, 50, 1); }
const BlockOfData& tc(int slot, int o = -1) { return run().at(ETHANE, P::THERMAL_CONDUCTIVITY, slot, o); }
double k(int o, double T) { return valueAt(tc(FLUID, o), P::THERMAL_CONDUCTIVITY, T); }

// Orientation, pressure text, first breakpoint, segments and the phase
// change the note names ("" above the critical pressure).
using Row = FluidIsobarRow;
const Row ROWS[] = {
    {0, "0.01 MPa", 90.35, 2, "150.4"},  {1, "0.05 MPa", 90.36, 2, "172.4"},
    {2, "0.1 MPa", 90.36, 2, "184.3"},   {3, "0.101325 MPa", 90.36, 2, "184.5"},
    {4, "0.2 MPa", 90.38, 2, "198.2"},   {5, "0.3 MPa", 90.4, 3, "207.4"},
    {6, "0.4 MPa", 90.41, 3, "214.5"},   {7, "0.5 MPa", 90.43, 3, "220.4"},
    {8, "0.6 MPa", 90.45, 3, "225.5"},   {9, "0.8 MPa", 90.48, 3, "234"},
    {10, "1 MPa", 90.51, 3, "241.1"},    {11, "1.2 MPa", 90.54, 3, "247.2"},
    {12, "1.4 MPa", 90.57, 3, "252.6"},  {13, "1.6 MPa", 90.61, 3, "257.5"},
    {14, "1.8 MPa", 90.64, 3, "261.9"},  {15, "2 MPa", 90.67, 3, "266"},
    {16, "2.5 MPa", 90.75, 4, "275.1"},  {17, "3 MPa", 90.83, 8, "282.9"},
    {18, "3.5 MPa", 90.91, 9, "289.8"},  {19, "4 MPa", 90.99, 9, "296"},
    {20, "4.5 MPa", 91.07, 9, "301.56"}, {21, "4.6 MPa", 91.09, 9, "302.61"},
    {22, "4.7 MPa", 91.11, 9, "303.64"}, {23, "4.85 MPa", 91.13, 12, "305.15"},
    {24, "4.9 MPa", 91.14, 16, ""},      {25, "5 MPa", 91.15, 16, ""},
    {26, "5.2 MPa", 91.19, 13, ""},      {27, "5.4 MPa", 91.22, 13, ""},
    {28, "5.6 MPa", 91.25, 12, ""},      {29, "5.8 MPa", 91.28, 14, ""},
    {30, "6 MPa", 91.31, 13, ""},        {31, "6.5 MPa", 91.39, 11, ""},
    {32, "7 MPa", 91.47, 11, ""},        {33, "7.5 MPa", 91.55, 11, ""},
    {34, "8 MPa", 91.63, 11, ""},        {35, "9 MPa", 91.79, 11, ""},
    {36, "10 MPa", 91.95, 8, ""},        {37, "12 MPa", 92.27, 5, ""},
    {38, "14 MPa", 92.58, 6, ""},        {39, "16 MPa", 92.9, 3, ""},
    {40, "18 MPa", 93.21, 5, ""},        {41, "20 MPa", 93.52, 4, ""},
    {42, "25 MPa", 94.3, 3, ""},         {43, "30 MPa", 95.06, 3, ""},
    {44, "35 MPa", 95.82, 3, ""},        {45, "40 MPa", 96.57, 3, ""},
    {46, "50 MPa", 98.06, 3, ""},        {47, "60 MPa", 99.52, 3, ""},
    {48, "70 MPa", 100.9, 3, ""},
};

// The saturated states at phase level under the saturated note; the gas
// only at orientation 0 of its slot, labelled and noted by the pressure.
TEST(OrganicsHydrocarbonsP001_Conductivity, StatesAtTheirSlotsLabelsNotesAndVersions) {
  const std::string range = "pressure ranged up to SS(4.35 MPa)SS";
  const std::string ref = str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run().phaseLabel(ETHANE, P::THERMAL_CONDUCTIVITY, SATURATED_LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE),
            run().phaseLabel(ETHANE, P::THERMAL_CONDUCTIVITY, SATURATED_VAPOR));
  EXPECT_EQ(range, str(tc(SATURATED_LIQUID).getNote()));
  EXPECT_EQ(range, str(tc(SATURATED_VAPOR).getNote()));
  EXPECT_EQ(ref, str(tc(SATURATED_LIQUID).getReference()));
  EXPECT_EQ(ref, str(tc(SATURATED_VAPOR).getReference()));
  EXPECT_EQ("982 992", str(tc(SATURATED_LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ("992", str(tc(SATURATED_VAPOR).getAddEditHistoryVersionStr()));
  expectBreakpoints(tc(SATURATED_LIQUID), {90.35, 250, 290, 304});
  expectBreakpoints(tc(SATURATED_VAPOR), {90.35, 210, 280, 300});

  EXPECT_EQ(nullptr, run().find(ETHANE, P::THERMAL_CONDUCTIVITY, GAS));
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(ETHANE, P::THERMAL_CONDUCTIVITY, GAS));
  EXPECT_EQ(atm, run().orientationLabel(ETHANE, P::THERMAL_CONDUCTIVITY, GAS, 0));
  const BlockOfData& gas = tc(GAS, 0);
  EXPECT_EQ(atm + ", " + str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(gas.getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(gas.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(gas, {293, 825, 5000});
  // 1.992E-04 W/(cm-K) at 293 K, the segments meeting at 825 K (1.072E-03),
  // 5.690E-03 at 5000 K.
  EXPECT_NEAR(1.992e-4, valueAt(gas, P::THERMAL_CONDUCTIVITY, 293), 1e-7);
  EXPECT_NEAR(1.072e-3, valueAt(gas, P::THERMAL_CONDUCTIVITY, 825), 1e-6);
  EXPECT_NEAR(1.072e-3, valueAt(gas, P::THERMAL_CONDUCTIVITY, 825.0001), 1e-6);
  EXPECT_NEAR(5.690e-3, valueAt(gas, P::THERMAL_CONDUCTIVITY, 5000), 1e-6);
}

// Every isobar is noted by its pressure label and, through a phase change,
// its temperature, a breakpoint; it runs from the density isobar's first
// breakpoint to 600 K and, where the data say so, on the heat capacity's
// breakpoints.
TEST(OrganicsHydrocarbonsP001_Conductivity, IsobarsAtTheirOrientationsNotesAndRanges) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(ETHANE, P::THERMAL_CONDUCTIVITY, FLUID));
  for (const Row& r : ROWS) {
    Ethane::expectIsobar(run(), P::THERMAL_CONDUCTIVITY, r, "992", 0);
    const BlockOfData& d = tc(FLUID, r.orientation);
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK()) << r.pressure;
    EXPECT_DOUBLE_EQ(run().at(ETHANE, P::DENSITY, FLUID, r.orientation).getTemperature(0), d.getTemperature(0))
        << r.pressure;
  }
  for (int o : {20, 21, 23, 26, 36, 37, 39, 40, 41, 42, 43, 44, 45}) {
    const BlockOfData& h = run().at(ETHANE, P::HEAT_CAPACITY, FLUID, o);
    const BlockOfData& d = tc(FLUID, o);
    ASSERT_EQ(h.getNumOfEqu(), d.getNumOfEqu()) << o;
    for (int j = 0; j <= d.getNumOfEqu(); ++j) EXPECT_DOUBLE_EQ(h.getTemperature(j), d.getTemperature(j)) << o;
  }
}

struct Fall {
  int orientation;
  double T, fraction;  // of the liquid value lost to the vapour
};

struct Maximum {
  int orientation;
  double T, value;
};

// The values the data give: the falls at the phase change (the one break
// of each isobar), the maxima next to the critical temperature, and the
// saturated states against the isobars' ends.
TEST(OrganicsHydrocarbonsP001_Conductivity, FallsMaximaAndTheSaturatedStates) {
  EXPECT_NEAR(2.018e-3, k(0, 150.4), 2e-6);
  EXPECT_NEAR(7.265e-5, k(0, 150.4001), 2e-7);
  const Fall FALLS[] = {{0, 150.4, 0.96}, {16, 275.1, 0.75}, {19, 296, 0.46}, {22, 303.64, 0.044}};
  for (const Fall& f : FALLS) {
    EXPECT_NEAR(f.fraction, 1 - k(f.orientation, f.T + 1e-4) / k(f.orientation, f.T), 0.005) << f.T;
  }
  EXPECT_NEAR(1.988e-3, k(23, 305.15), 2e-6);
  EXPECT_NEAR(2.187e-3, k(23, 305.1501), 4e-6);
  const Maximum MAXIMA[] = {{17, 305, 2.860e-4}, {18, 305, 3.589e-4},   {19, 306, 4.628e-4},   {20, 305, 1.107e-3},
                            {21, 305, 1.274e-3}, {22, 305.5, 1.981e-3}, {24, 305.3, 3.859e-3}, {25, 305.5, 2.070e-3},
                            {27, 305, 1.359e-3}, {28, 306, 1.146e-3},   {29, 306, 1.100e-3},   {30, 306, 1.060e-3},
                            {31, 305, 1.039e-3}, {32, 305, 9.648e-4},   {33, 305, 9.142e-4},   {34, 305, 8.830e-4},
                            {35, 305, 8.550e-4}};
  for (const Maximum& m : MAXIMA) {
    EXPECT_NEAR(m.value, k(m.orientation, m.T), 0.002 * m.value) << m.orientation;
    // The segments beside rise into it and fall from it (within 1E-04 of
    // the value, the fit's slope at the breakpoint).
    for (double dT : {-0.5, -0.05, 0.05, 0.5}) {
      EXPECT_LT(k(m.orientation, m.T + dT), (1 + 1e-4) * k(m.orientation, m.T)) << m.orientation << " " << dT;
    }
    EXPECT_LT(k(m.orientation, m.T + 1), k(m.orientation, m.T)) << m.orientation;
  }
  EXPECT_NEAR(2.139e-3, k(24, 305.5), 2e-6);
  EXPECT_NEAR(7.716e-4, k(24, 296), 1e-6);
  // Up to 289.8 K the saturated liquid meets each liquid end within 0.5 %,
  // the saturated vapour each vapour start within 3 % (the data's 2.1 %;
  // the falls at 2.5 MPa and 4 MPa are the data's).
  for (const Row& r : ROWS) {
    const std::string change = r.change;
    if (change.empty() || std::stod(change) > 289.8) continue;
    const double T = std::stod(change);
    EXPECT_NEAR(1, valueAt(tc(SATURATED_LIQUID), P::THERMAL_CONDUCTIVITY, T) / k(r.orientation, T), 0.005) << T;
    EXPECT_NEAR(1, valueAt(tc(SATURATED_VAPOR), P::THERMAL_CONDUCTIVITY, T) / k(r.orientation, T + 1e-4), 0.03) << T;
  }
  // Away from the phase change the segments meet.
  for (const Row& r : ROWS) {
    const BlockOfData& d = tc(FLUID, r.orientation);
    const std::string change = r.change;
    for (int j = 1; j < d.getNumOfEqu(); ++j) {
      const double T = d.getTemperature(j);
      if (!change.empty() && T == std::stod(change)) continue;
      EXPECT_NEAR(1, k(r.orientation, T) / k(r.orientation, T + 1e-7), 1e-4) << r.pressure << " at " << T;
    }
  }
}

}  // namespace
