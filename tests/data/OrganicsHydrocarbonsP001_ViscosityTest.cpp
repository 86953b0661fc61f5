// Ethane (zDefineOrganicsHydrocarbonsP001): the viscosity of the saturated
// liquid, the gas at atmospheric pressure (orientation 0 of the gas slot)
// and the saturated vapour, its fluid isobars (the logarithm of the value)
// with the falls at the phase change, and the closing vapour pressure and
// surface tension.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP001_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ETHANE = Ethane::UID;
const Fluids& run() { return classRun(1, 50, 1); }
const BlockOfData& vis(int slot, int o = -1) { return run().at(ETHANE, P::VISCOSITY, slot, o); }
double mu(int o, double T) { return valueAt(vis(FLUID, o), P::VISCOSITY, T); }

// Orientation, pressure text, first breakpoint, segments and the phase
// change the note names ("" above the critical pressure).
using Row = FluidIsobarRow;
const Row ROWS[] = {
    {0, "0.01 MPa", 90.35, 2, "150.4"},  {1, "0.05 MPa", 90.36, 2, "172.4"},
    {2, "0.1 MPa", 90.36, 2, "184.3"},   {3, "0.101325 MPa", 90.36, 2, "184.5"},
    {4, "0.2 MPa", 90.38, 2, "198.2"},   {5, "0.3 MPa", 90.4, 2, "207.4"},
    {6, "0.4 MPa", 90.41, 2, "214.5"},   {7, "0.5 MPa", 90.43, 2, "220.4"},
    {8, "0.6 MPa", 90.45, 2, "225.5"},   {9, "0.8 MPa", 90.48, 2, "234"},
    {10, "1 MPa", 90.51, 2, "241.1"},    {11, "1.2 MPa", 90.54, 2, "247.2"},
    {12, "1.4 MPa", 90.57, 2, "252.6"},  {13, "1.6 MPa", 90.61, 2, "257.5"},
    {14, "1.8 MPa", 90.64, 2, "261.9"},  {15, "2 MPa", 90.67, 2, "266"},
    {16, "2.5 MPa", 90.75, 2, "275.1"},  {17, "3 MPa", 90.83, 3, "282.9"},
    {18, "3.5 MPa", 90.91, 3, "289.8"},  {19, "4 MPa", 90.99, 4, "296"},
    {20, "4.5 MPa", 91.07, 6, "301.56"}, {21, "4.6 MPa", 91.09, 6, "302.61"},
    {22, "4.7 MPa", 91.11, 6, "303.64"}, {23, "4.85 MPa", 91.13, 10, "305.15"},
    {24, "4.9 MPa", 91.14, 13, ""},      {25, "5 MPa", 91.15, 14, ""},
    {26, "5.2 MPa", 91.19, 13, ""},      {27, "5.4 MPa", 91.22, 9, ""},
    {28, "5.6 MPa", 91.25, 9, ""},       {29, "5.8 MPa", 91.28, 11, ""},
    {30, "6 MPa", 91.31, 11, ""},        {31, "6.5 MPa", 91.39, 8, ""},
    {32, "7 MPa", 91.47, 10, ""},        {33, "7.5 MPa", 91.55, 9, ""},
    {34, "8 MPa", 91.63, 9, ""},         {35, "9 MPa", 91.79, 8, ""},
    {36, "10 MPa", 91.95, 7, ""},        {37, "12 MPa", 92.27, 5, ""},
    {38, "14 MPa", 92.58, 6, ""},        {39, "16 MPa", 92.9, 3, ""},
    {40, "18 MPa", 93.21, 5, ""},        {41, "20 MPa", 93.52, 4, ""},
    {42, "25 MPa", 94.3, 3, ""},         {43, "30 MPa", 95.06, 3, ""},
    {44, "35 MPa", 95.82, 3, ""},        {45, "40 MPa", 96.57, 3, ""},
    {46, "50 MPa", 98.06, 3, ""},        {47, "60 MPa", 99.52, 3, ""},
    {48, "70 MPa", 100.9, 3, ""},
};

// Expects the two sets to share every breakpoint.
void expectSameBreakpoints(const BlockOfData& a, const BlockOfData& b) {
  ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
  for (int j = 0; j <= a.getNumOfEqu(); ++j) EXPECT_DOUBLE_EQ(a.getTemperature(j), b.getTemperature(j)) << j;
}

// The saturated states at phase level, the gas only at orientation 0 of
// its slot, placed and noted as the gas conductivity is.
TEST(OrganicsHydrocarbonsP001_Viscosity, StatesAtTheirSlotsLabelsNotesAndValues) {
  const std::string range = "pressure ranged up to SS(4.35 MPa)SS";
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    EXPECT_EQ(range, str(vis(slot).getNote()));
    EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987), str(vis(slot).getReference()));
    EXPECT_EQ("982 992", str(vis(slot).getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)vis(slot).getEquationType());
  }
  expectBreakpoints(vis(SATURATED_LIQUID), {90.35, 120, 170, 300});
  expectBreakpoints(vis(SATURATED_VAPOR), {90.35, 120, 260, 304});
  EXPECT_EQ(nullptr, run().find(ETHANE, P::VISCOSITY, GAS));
  const BlockOfData& gas = vis(GAS, 0);
  const BlockOfData& k = run().at(ETHANE, P::THERMAL_CONDUCTIVITY, GAS, 0);
  EXPECT_EQ(run().orientationLabel(ETHANE, P::THERMAL_CONDUCTIVITY, GAS, 0),
            run().orientationLabel(ETHANE, P::VISCOSITY, GAS, 0));
  EXPECT_EQ(str(k.getNote()), str(gas.getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(gas.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(gas, {293, 1000, 5000});
  // The data's values in Pa-s.
  EXPECT_NEAR(1.262e-3, valueAt(vis(SATURATED_LIQUID), P::VISCOSITY, 90.35), 1e-6);
  EXPECT_NEAR(3.950e-5, valueAt(vis(SATURATED_LIQUID), P::VISCOSITY, 300), 1e-8);
  EXPECT_NEAR(2.154e-6, valueAt(vis(SATURATED_VAPOR), P::VISCOSITY, 90.35), 2e-8);
  EXPECT_NEAR(1.475e-5, valueAt(vis(SATURATED_VAPOR), P::VISCOSITY, 304), 1e-7);
  EXPECT_NEAR(9.467e-6, valueAt(gas, P::VISCOSITY, 293), 1e-9);
  EXPECT_NEAR(2.505e-5, valueAt(gas, P::VISCOSITY, 1000), 1e-8);
  EXPECT_NEAR(2.505e-5, valueAt(gas, P::VISCOSITY, 1000.0001), 1e-8);
  EXPECT_NEAR(7.216e-5, valueAt(gas, P::VISCOSITY, 5000), 1e-8);
  // The gas lies 2.1 % above the 0.1 MPa isobar at 293 K and 2.2 % below it
  // at 600 K in the data (1.4 % and 2.9 % against the supplied isobar); the
  // saturated vapour meets the isobars' vapour at their phase changes
  // within 1 % in the data (2.5 % supplied).
  EXPECT_NEAR(1.021, valueAt(gas, P::VISCOSITY, 293) / mu(2, 293), 0.01);
  EXPECT_NEAR(0.978, valueAt(gas, P::VISCOSITY, 600) / mu(2, 600), 0.01);
  for (const Row& r : ROWS) {
    const std::string change = r.change;
    if (change.empty() || std::stod(change) > 296) continue;
    const double T = std::stod(change);
    EXPECT_NEAR(1, valueAt(vis(SATURATED_VAPOR), P::VISCOSITY, T) / mu(r.orientation, T + 1e-4), 0.025) << T;
  }
}

// Every isobar is the logarithm of the value, noted by its pressure label
// and, through a phase change, its temperature, a breakpoint; the
// breakpoints the data share with the other properties' isobars.
TEST(OrganicsHydrocarbonsP001_Viscosity, IsobarsAtTheirOrientationsNotesAndRanges) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(ETHANE, P::VISCOSITY, FLUID));
  for (const Row& r : ROWS) Ethane::expectIsobar(run(), P::VISCOSITY, r, "982 992", 8);
  for (int o : {0, 1, 2, 3, 4}) {
    expectSameBreakpoints(vis(FLUID, o), run().at(ETHANE, P::THERMAL_CONDUCTIVITY, FLUID, o));
    expectSameBreakpoints(vis(FLUID, o), run().at(ETHANE, P::THERMAL_DIFFUSIVITY, FLUID, o));
  }
  for (int o : {5, 6, 7, 8, 9})
    expectSameBreakpoints(vis(FLUID, o), run().at(ETHANE, P::THERMAL_DIFFUSIVITY, FLUID, o));
  for (int o : {26, 37, 39, 40, 41, 42, 43, 44, 45}) {
    expectSameBreakpoints(vis(FLUID, o), run().at(ETHANE, P::HEAT_CAPACITY, FLUID, o));
    expectSameBreakpoints(vis(FLUID, o), run().at(ETHANE, P::THERMAL_CONDUCTIVITY, FLUID, o));
  }
  expectSameBreakpoints(vis(FLUID, 38), run().at(ETHANE, P::THERMAL_CONDUCTIVITY, FLUID, 38));
  expectSameBreakpoints(vis(FLUID, 43), run().at(ETHANE, P::DENSITY, FLUID, 43));
}

struct Fall {
  int orientation;
  double T, liquid, vapour;
};

// The falls at the phase change the data give, the liquid parts falling
// with temperature, the low-pressure vapour rising from the phase change,
// and the range at 600 K.
TEST(OrganicsHydrocarbonsP001_Viscosity, FallsAtThePhaseChangeAndTheCourseOfTheIsobars) {
  const Fall FALLS[] = {{0, 150.4, 2.504e-4, 4.941e-6},  {3, 184.5, 1.647e-4, 5.953e-6},
                        {10, 241.1, 8.621e-5, 7.780e-6}, {16, 275.1, 5.600e-5, 9.579e-6},
                        {19, 296, 3.826e-5, 1.227e-5},   {22, 303.64, 2.833e-5, 1.540e-5},
                        {23, 305.15, 2.355e-5, 1.795e-5}};
  for (const Fall& f : FALLS) {
    EXPECT_NEAR(f.liquid, mu(f.orientation, f.T), 0.005 * f.liquid) << f.T;
    EXPECT_NEAR(f.vapour, mu(f.orientation, f.T + 1e-4), 0.005 * f.vapour) << f.T;
  }
  EXPECT_NEAR(1.247e-3, mu(0, 90.35), 2e-6);
  EXPECT_NEAR(1.738e-5, mu(0, 600), 2e-8);
  EXPECT_NEAR(4.520e-5, mu(48, 600), 2e-7);
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const std::string change = r.change;
    const double end = change.empty() ? 290 : std::stod(change);
    for (double T = r.low; T + 1 <= end; T += 1) EXPECT_GT(mu(r.orientation, T), mu(r.orientation, T + 1)) << T;
    if (!change.empty() && r.orientation <= 17) {
      for (double T = end + 1; T + 5 <= 600; T += 5) EXPECT_LT(mu(r.orientation, T), mu(r.orientation, T + 5)) << T;
    }
    EXPECT_GT(mu(r.orientation, 600), 1.73e-5);
    EXPECT_LT(mu(r.orientation, 600), 4.53e-5);
    const BlockOfData& d = vis(FLUID, r.orientation);
    for (int j = 1; j < d.getNumOfEqu(); ++j) {
      const double T = d.getTemperature(j);
      if (!change.empty() && T == std::stod(change)) continue;
      EXPECT_NEAR(1, mu(r.orientation, T) / mu(r.orientation, T + 1e-7), 1e-5) << T;
    }
  }
}

struct Minimum {
  int orientation;
  double from, T;  // K: the search starts above the liquid part
};

// From 3.5 MPa to 20 MPa one minimum follows the liquid part, moving up
// with the pressure: 295.8 K at 3.5 MPa to 556.3 K at 20 MPa in the data
// (1.309E-05 Pa-s at 328.3 K at 4.85 MPa); the supplied isobars place
// theirs within 12 K of the data's.
TEST(OrganicsHydrocarbonsP001_Viscosity, MinimaAfterTheLiquidPart) {
  const Minimum MINIMA[] = {{18, 289.81, 295.8}, {19, 296.01, 308.2}, {23, 305.16, 328.3}, {24, 280, 328.0},
                            {30, 280, 350.0},    {36, 280, 421.6},    {41, 280, 556.3}};
  for (const Minimum& m : MINIMA) {
    double best = 1, at = 0;
    for (double T = m.from; T <= 600; T += 0.1) {
      if (mu(m.orientation, T) < best) best = mu(m.orientation, T), at = T;
    }
    EXPECT_NEAR(m.T, at, 12) << m.orientation;
    EXPECT_LT(best, mu(m.orientation, 600)) << m.orientation;
  }
  EXPECT_NEAR(1.309e-5, mu(23, 328.3), 2e-8);
}

// The vapour pressure in the saturated-vapour slot, rising over its range;
// the liquid's surface tension one straight line to 183.16 K.
TEST(OrganicsHydrocarbonsP001_Viscosity, VapourPressureAndSurfaceTension) {
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ETHANE, P::VAPOR_PRESSURE, GAS));
  const BlockOfData& vp = run().at(ETHANE, P::VAPOR_PRESSURE, GAS);
  EXPECT_EQ("saturated vapor pressure", str(vp.getNote()));
  EXPECT_EQ(8, (int)vp.getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(vp.getAddEditHistoryVersionStr()));
  expectBreakpoints(vp, {130, 305});
  EXPECT_NEAR(10.41, valueAt(vp, P::VAPOR_PRESSURE, 130), 0.01);
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, 182.63), 0.5);
  EXPECT_NEAR(842.2, valueAt(vp, P::VAPOR_PRESSURE, 184.5), 0.2);
  EXPECT_NEAR(3.862e4, valueAt(vp, P::VAPOR_PRESSURE, 305), 5);
  for (double T = 130; T < 305; T += 1)
    EXPECT_LT(valueAt(vp, P::VAPOR_PRESSURE, T), valueAt(vp, P::VAPOR_PRESSURE, T + 1));

  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ETHANE, P::SURFACE_TENSION, SATURATED_LIQUID));
  const BlockOfData& st = run().at(ETHANE, P::SURFACE_TENSION, SATURATED_LIQUID);
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD) + " in CC(C2H6)CC vapor",
            str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(st.getAddEditHistoryVersionStr()));
  expectBreakpoints(st, {133, 183.16});
  EXPECT_NEAR(2.448e-2, valueAt(st, P::SURFACE_TENSION, 133), 1e-5);
  EXPECT_NEAR(2.166e-2, valueAt(st, P::SURFACE_TENSION, 150), 1e-5);
  EXPECT_NEAR(1.615e-2, valueAt(st, P::SURFACE_TENSION, 183.16), 1e-5);
}

}  // namespace
