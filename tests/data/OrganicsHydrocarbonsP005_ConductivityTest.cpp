// n-Butane (zDefineOrganicsHydrocarbonsP005): the thermal conductivity, its
// saturated liquid and vapour and ideal gas, and the fluid isobars at the
// orientations of the density isobars, jumping at their phase changes,
// continuous elsewhere and peaking near the critical point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP005_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long BUTANE = 2109;
constexpr int TC = P::THERMAL_CONDUCTIVITY;
const Fluids& run() { return classRun(5, 40, 1); }
const BlockOfData& isobar(int o) { return run().at(BUTANE, TC, FLUID, o); }
double k(const BlockOfData& d, double T) { return valueAt(d, TC, T); }
double k(int o, double T) { return k(isobar(o), T); }

// Orientation, equation type, segments and the breakpoint of the phase
// change (-1 above the critical pressure).
using Row = LightLine::IsobarRow;
const Row ROWS[] = {
    {0, 0, 2, 1},   {1, 0, 2, 1},   {2, 0, 2, 1},   {3, 0, 2, 1},   {4, 0, 2, 1},   {5, 0, 2, 1},   {6, 0, 2, 1},
    {7, 0, 2, 1},   {8, 0, 2, 1},   {9, 0, 2, 1},   {10, 0, 2, 1},  {11, 0, 2, 1},  {12, 0, 2, 1},  {13, 0, 2, 1},
    {14, 0, 2, 1},  {15, 0, 2, 1},  {16, 0, 6, 2},  {17, 0, 7, 2},  {18, 8, 10, 4}, {19, 8, 11, 4}, {20, 8, 12, 4},
    {21, 8, 14, -1}, {22, 8, 13, -1}, {23, 8, 14, -1}, {24, 8, 11, -1}, {25, 8, 10, -1}, {26, 0, 9, -1}, {27, 0, 10, -1},
    {28, 0, 10, -1}, {29, 0, 9, -1},  {30, 0, 8, -1},  {31, 0, 6, -1},  {32, 0, 6, -1},  {33, 0, 6, -1},  {34, 0, 6, -1},
    {35, 0, 6, -1},  {36, 0, 5, -1},  {37, 0, 4, -1},  {38, 0, 4, -1},  {39, 0, 3, -1},  {40, 0, 3, -1},  {41, 0, 2, -1},
    {42, 0, 2, -1},  {43, 0, 2, -1},  {44, 0, 2, -1},  {45, 0, 2, -1},  {46, 0, 2, -1},  {47, 0, 2, -1},  {48, 0, 2, -1},
};

// The saturated liquid and vapour of the 1987 data, without a note; the
// ideal gas of the 1993 coefficients, continuous at 1000 K.
TEST(OrganicsHydrocarbonsP005_Conductivity, TheSaturatedStatesAndTheIdealGas) {
  const std::vector<std::pair<int, std::vector<double>>> states = {{SATURATED_LIQUID, {134.86, 341.7, 404.5, 420}},
                                                                   {SATURATED_VAPOR, {135, 331.8, 404.4, 420}}};
  for (const auto& s : states) {
    SCOPED_TRACE(s.first);
    const BlockOfData& d = run().at(BUTANE, TC, s.first);
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    expectBreakpoints(d, s.second);
  }
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(BUTANE, TC, SATURATED_LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(BUTANE, TC, SATURATED_VAPOR));
  const BlockOfData& gas = run().at(BUTANE, TC, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(BUTANE, TC, GAS));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(gas.getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(gas.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(gas, {293, 1000, 5000});
  EXPECT_NEAR(1.2769e-3, k(gas, 1000 - 1e-9), 1e-7);
  EXPECT_NEAR(1.2769e-3, k(gas, 1000 + 1e-9), 1e-7);
  // The saturated liquid conducts more than its vapour up to 420 K.
  for (double T : {140.0, 272.7, 350.0, 400.0, 420.0})
    EXPECT_GT(k(run().at(BUTANE, TC, SATURATED_LIQUID), T), k(run().at(BUTANE, TC, SATURATED_VAPOR), T)) << T;
}

// Each isobar carries the label, note, reference, version code and range of
// the density isobar at its orientation; up to 3.7 MPa it jumps at the
// phase change, a breakpoint of it, and elsewhere its segments meet within
// 5e-6 of the value.
TEST(OrganicsHydrocarbonsP005_Conductivity, IsobarsFollowTheDensityIsobars) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(BUTANE, TC, FLUID));
  EXPECT_EQ(nullptr, run().find(BUTANE, TC, FLUID, 49));
  EXPECT_EQ(nullptr, run().find(BUTANE, TC, LIQUID, 0));
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.orientation);
    const BlockOfData& d = isobar(r.orientation);
    const BlockOfData& rho = run().at(BUTANE, P::DENSITY, FLUID, r.orientation);
    EXPECT_EQ(str(rho.getNote()), str(d.getNote()));
    EXPECT_EQ(str(rho.getReference()), str(d.getReference()));
    EXPECT_EQ(str(rho.getAddEditHistoryVersionStr()), str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    LightLine::expectOnTheDensityIsobar(run(), BUTANE, TC, r);
    if (HasFatalFailure()) return;
    for (int s = 1; s < r.segments; ++s) {
      const double T = d.getTemperature(s);
      const double below = k(d, T - 1e-9), above = k(d, T + 1e-9);
      if (s == r.change) {
        EXPECT_GT(std::fabs(below / above - 1), 1e-3) << T;
      } else {
        EXPECT_NEAR(1, below / above, 5e-6) << T;
      }
    }
  }
}

// The values the data state: the 0.01 MPa jump at 224.1 K, the narrow one
// of 3.7 MPa at 423.6 K, the 3.85 MPa isobar from its liquid at 135.5 K to
// its peak at 425.2 K, twice as high, and on either side of it; the 6 MPa
// isobar's flat segment; the 70 MPa isobar.
TEST(OrganicsHydrocarbonsP005_Conductivity, TheStatedValuesAndThePeak) {
  EXPECT_NEAR(1.3897e-3, k(0, 224.1 - 1e-9), 1e-7);
  EXPECT_NEAR(9.632e-5, k(0, 224.1 + 1e-9), 1e-8);
  EXPECT_NEAR(9.832e-4, k(20, 423.6 - 1e-9), 1e-7);
  EXPECT_NEAR(9.847e-4, k(20, 423.6 + 1e-9), 1e-7);
  EXPECT_NEAR(2.0774e-3, k(21, 135.5), 1e-7);
  EXPECT_NEAR(4.0086e-3, k(21, 425.2 - 1e-9), 1e-7);
  EXPECT_NEAR(4.0086e-3, k(21, 425.2 + 1e-9), 1e-7);
  EXPECT_NEAR(6.87e-4, k(21, 415), 0.005 * 6.87e-4);
  EXPECT_NEAR(4.55e-4, k(21, 450), 0.005 * 4.55e-4);
  for (int i = 0; i <= 4000; ++i) {
    const double T = 135.5 + (600 - 135.5) * i / 4000;
    if (std::fabs(T - 425.2) > 1e-6) { EXPECT_LT(k(21, T), 4.0086e-3) << T; }
  }
  for (double T : {425.15, 425.19, 425.21, 425.25}) EXPECT_LT(k(21, T), 4.0086e-3) << T;
  EXPECT_GT(k(21, 425.2) / k(21, 135.5), 1.9);
  EXPECT_DOUBLE_EQ(k(30, 430.5), k(30, 433.5));
  for (double T : {430.0, 434.0}) EXPECT_NEAR(1, k(30, T - 1e-9) / k(30, T + 1e-9), 5e-6) << T;
  EXPECT_NEAR(2.1e-3, k(48, 146), 1e-7);
  EXPECT_NEAR(1.24e-3, k(48, 400 - 1e-9), 1e-7);
  EXPECT_NEAR(1.24e-3, k(48, 400 + 1e-9), 1e-7);
  EXPECT_NEAR(1.08e-3, k(48, 600), 1e-7);
}

// Up to 2.5 MPa the liquid conducts less as it warms and the vapour more;
// above the critical pressure the liquid-like fluid conducts less as it
// warms up to 400 K; near the critical point the liquid rises towards its
// phase change and the vapour falls from it first; from 480 K the
// conductivity rises with pressure; nothing is negative.
TEST(OrganicsHydrocarbonsP005_Conductivity, RunsTheWayAFluidDoes) {
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.orientation);
    const BlockOfData& d = isobar(r.orientation);
    const double lo = d.getTemperature(0), change = r.change < 0 ? 400 : d.getTemperature(r.change);
    for (double T : LightLine::across(d, 400)) EXPECT_GT(k(d, T), 0) << T;
    if (r.orientation <= 16 || r.change < 0) {
      for (int i = 1; i <= 200; ++i)
        EXPECT_LT(k(d, lo + (change - lo) * i / 200), k(d, lo + (change - lo) * (i - 1) / 200)) << i;
    }
    if (r.orientation <= 16) {
      for (int i = 1; i <= 200; ++i) {
        const double T = change + 1e-6 + (600 - change - 1e-6) * i / 200;
        EXPECT_GT(k(d, T), k(d, T - (600 - change - 1e-6) / 200)) << T;
      }
    } else if (r.orientation >= 18 && r.change > 0) {
      EXPECT_GT(k(d, change - 1e-9), k(d, change - 5));
      EXPECT_GT(k(d, change + 1e-9), k(d, change + 5));
    }
    if (r.orientation > 0) {
      for (double T = 480; T <= 600; T += 10) EXPECT_GT(k(d, T), k(r.orientation - 1, T)) << T;
    }
  }
}

}  // namespace
