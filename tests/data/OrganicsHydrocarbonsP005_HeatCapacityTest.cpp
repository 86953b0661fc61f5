// n-Butane (zDefineOrganicsHydrocarbonsP005): the heat capacity and the
// specific heat, its saturated liquid and vapour and ideal gas, and the
// fluid isobars at the orientations of the density isobars, dropping at
// their phase changes, rising to a sharp peak near the critical point, and
// the specific heat the heat capacity per gram set for set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP005_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long BUTANE = 2109;
constexpr int HC = P::HEAT_CAPACITY;
constexpr double MOLAR_MASS = 58.123;
const Fluids& run() { return classRun(5, 40, 1); }
const BlockOfData& isobar(int o) { return run().at(BUTANE, HC, FLUID, o); }
double cp(const BlockOfData& d, double T) { return valueAt(d, HC, T); }
double cp(int o, double T) { return cp(isobar(o), T); }

// Orientation, equation type, segments and the breakpoint of the phase
// change (-1 above the critical pressure).
using Row = LightLine::IsobarRow;
const Row ROWS[] = {
    {0, 0, 2, 1},    {1, 0, 2, 1},    {2, 0, 2, 1},    {3, 0, 2, 1},    {4, 0, 3, 2},    {5, 0, 3, 2},    {6, 0, 3, 2},
    {7, 0, 3, 2},    {8, 0, 3, 2},    {9, 0, 4, 2},    {10, 0, 4, 2},   {11, 0, 4, 2},   {12, 0, 4, 2},   {13, 0, 4, 2},
    {14, 0, 4, 2},   {15, 0, 5, 3},   {16, 0, 6, 3},   {17, 0, 8, 4},   {18, 8, 9, 6},   {19, 8, 9, 5},   {20, 8, 9, 5},
    {21, 8, 16, -1}, {22, 8, 13, -1}, {23, 8, 13, -1}, {24, 8, 11, -1}, {25, 8, 9, -1},  {26, 0, 9, -1},  {27, 0, 9, -1},
    {28, 0, 9, -1},  {29, 0, 8, -1},  {30, 0, 6, -1},  {31, 0, 6, -1},  {32, 0, 5, -1},  {33, 0, 5, -1},  {34, 0, 6, -1},
    {35, 0, 6, -1},  {36, 0, 5, -1},  {37, 0, 4, -1},  {38, 0, 3, -1},  {39, 0, 3, -1},  {40, 0, 3, -1},  {41, 0, 2, -1},
    {42, 0, 2, -1},  {43, 0, 2, -1},  {44, 0, 2, -1},  {45, 0, 2, -1},  {46, 0, 2, -1},  {47, 0, 2, -1},  {48, 0, 2, -1},
};

// The saturated states of the 1987 data under its pressure range; the
// ideal gas of the 1993 coefficients and the 1975 tables, 9.043 cal/(mol-K)
// at 50 K, 23.50 at 298.15 K and 40.57 at 600 K, towards the classical
// 40 R at 5500 K; the saturated liquid's 79.42 at 415 K and 121.5 at 420 K.
TEST(OrganicsHydrocarbonsP005_HeatCapacity, TheSaturatedStatesAndTheIdealGas) {
  const std::string range = "pressure ranged up to " + str(UserLabels::getPressureMeasuredAtLabel("3.8 MPa")).substr(3);
  const std::vector<std::pair<int, std::vector<double>>> states = {
      {SATURATED_LIQUID, {134.86, 165.5, 253.2, 341.1, 399.5, 415, 420}},
      {SATURATED_VAPOR, {134.86, 345, 395, 415, 420}}};
  for (const auto& s : states) {
    SCOPED_TRACE(s.first);
    const BlockOfData& d = run().at(BUTANE, HC, s.first);
    EXPECT_EQ(range, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    expectBreakpoints(d, s.second);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k);
      EXPECT_NEAR(1, cp(d, T - 1e-9) / cp(d, T + 1e-9), 1e-5) << T;
    }
  }
  const BlockOfData& liquid = run().at(BUTANE, HC, SATURATED_LIQUID);
  EXPECT_NEAR(79.42, cp(liquid, 415), 0.01);
  EXPECT_NEAR(121.5, cp(liquid, 420), 0.05);
  for (double T : {140.0, 272.7, 350.0, 400.0, 419.0})
    EXPECT_GT(cp(liquid, T), cp(run().at(BUTANE, HC, SATURATED_VAPOR), T)) << T;
  const BlockOfData& gas = run().at(BUTANE, HC, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(BUTANE, HC, GAS));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(gas.getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513) + str(NoteAndReference::getReferenceSeparator()) +
                str(ReferencesThermo::BUTANES_IDEAL_GAS_PHYS_CHEM_REF_DATA_1975),
            str(gas.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990", str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(gas, {50, 600, 2500, 5500});
  EXPECT_NEAR(9.043, cp(gas, 50), 1e-3);
  EXPECT_NEAR(23.50, cp(gas, 298.15), 5e-3);
  EXPECT_NEAR(40.57, cp(gas, 600 - 1e-9), 5e-3);
  for (double T : {600.0, 2500.0}) EXPECT_NEAR(1, cp(gas, T - 1e-9) / cp(gas, T + 1e-9), 1e-5) << T;
  double last = cp(gas, 50);
  for (int i = 1; i <= 400; ++i) {
    const double T = 50 + 5450.0 * i / 400;
    EXPECT_GT(cp(gas, T), last) << T;
    last = cp(gas, T);
  }
  EXPECT_LT(last, 40 * 1.98720);
  EXPECT_GT(last, 0.95 * 40 * 1.98720);
}

// Each isobar carries the label, note, reference, version code and range of
// the density isobar at its orientation; up to 3.7 MPa it drops from the
// liquid to the vapour at the phase change, a breakpoint of it, and
// elsewhere its segments meet within 1e-5 of the value.
TEST(OrganicsHydrocarbonsP005_HeatCapacity, IsobarsFollowTheDensityIsobars) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(BUTANE, HC, FLUID));
  EXPECT_EQ(nullptr, run().find(BUTANE, HC, FLUID, 49));
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.orientation);
    const BlockOfData& d = isobar(r.orientation);
    const BlockOfData& rho = run().at(BUTANE, P::DENSITY, FLUID, r.orientation);
    EXPECT_EQ(str(rho.getNote()), str(d.getNote()));
    EXPECT_EQ(str(rho.getReference()), str(d.getReference()));
    EXPECT_EQ(str(rho.getAddEditHistoryVersionStr()), str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    LightLine::expectOnTheDensityIsobar(run(), BUTANE, HC, r);
    if (HasFatalFailure()) return;
    for (int s = 1; s < r.segments; ++s) {
      const double T = d.getTemperature(s);
      if (s == r.change) {
        EXPECT_GT(cp(d, T - 1e-9), 1.1 * cp(d, T + 1e-9)) << T;
      } else {
        EXPECT_NEAR(1, cp(d, T - 1e-9) / cp(d, T + 1e-9), 1e-5) << T;
      }
    }
  }
  // The 3.85 MPa liquid up to 200 K is also the 3.9 MPa and 4 MPa one.
  for (int o : {22, 23}) EXPECT_EQ(str(isobar(21).getEquation(0)), str(isobar(o).getEquation(0))) << o;
}

// The values the data state: 26.17 cal/(mol-K) at 3.85 MPa and 135.5 K, 687
// at 425.8 K rising to the family's highest, 1.65e3 at 426 K; the 0.01 MPa
// liquid's 29.2 and vapour's 19.6 at 224.1 K.  The near-critical isobars
// peak between 424 K and 440 K, lower as the pressure rises; up to 0.6 MPa
// the vapour's heat capacity rises from its phase change and from 20 MPa
// the fluid's from 400 K; nothing is negative.
TEST(OrganicsHydrocarbonsP005_HeatCapacity, TheStatedValuesThePeaksAndTheTrends) {
  EXPECT_NEAR(26.17, cp(21, 135.5), 0.005);
  EXPECT_NEAR(687, cp(21, 425.8), 0.5);
  EXPECT_NEAR(1655, cp(21, 426), 1);
  EXPECT_NEAR(29.2, cp(0, 224.1 - 1e-9), 0.1);
  EXPECT_NEAR(19.6, cp(0, 224.1 + 1e-9), 0.1);
  const double top = cp(21, 426);
  double previous = top;
  for (int o = 18; o <= 25; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = isobar(o);
    double best = 0, at = 0;
    for (double T : LightLine::across(d, 8000)) {
      if (cp(d, T) > best) best = cp(d, T), at = T;
    }
    EXPECT_LE(best, top);
    if (o > 21) {
      EXPECT_GT(at, 424);
      EXPECT_LT(at, 440);
      EXPECT_LT(best, previous);
      previous = best;
    }
  }
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.orientation);
    const BlockOfData& d = isobar(r.orientation);
    for (double T : LightLine::across(d, 400)) EXPECT_GT(cp(d, T), 0) << T;
    if (r.orientation <= 8) {
      const double from = d.getTemperature(r.change) + 1e-6;
      for (int i = 1; i <= 200; ++i)
        EXPECT_GT(cp(d, from + (600 - from) * i / 200), cp(d, from + (600 - from) * (i - 1) / 200)) << i;
    }
    if (r.orientation >= 41) {
      for (int i = 1; i <= 200; ++i) EXPECT_GT(cp(d, 400 + i), cp(d, 400 + i - 1)) << 400 + i;
    }
  }
}

// The specific heat is the heat capacity per gram, set for set: over
// 58.1234 g/mol for the ideal gas, 58.123 for the others, within 1e-6, and
// within 3e-6 for the logarithms near the critical point, whose constants
// of up to 4e6 keep 13 digits (the data's 3.85 MPa segment of 425.8 K to
// 426 K parts by 5.7e-7).
TEST(OrganicsHydrocarbonsP005_HeatCapacity, TheSpecificHeatIsItPerGram) {
  for (int phase : {SATURATED_LIQUID, GAS, SATURATED_VAPOR}) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(run().phaseLabel(BUTANE, HC, phase), run().phaseLabel(BUTANE, P::SPECIFIC_HEAT, phase));
    LightLine::expectPerGram(run().at(BUTANE, HC, phase), run().at(BUTANE, P::SPECIFIC_HEAT, phase),
                             phase == GAS ? 58.1234 : MOLAR_MASS, 1e-6);
  }
  EXPECT_EQ(nullptr, run().find(BUTANE, P::SPECIFIC_HEAT, FLUID, 49));
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.orientation);
    EXPECT_EQ(run().orientationLabel(BUTANE, HC, FLUID, r.orientation),
              run().orientationLabel(BUTANE, P::SPECIFIC_HEAT, FLUID, r.orientation));
    LightLine::expectPerGram(isobar(r.orientation), run().at(BUTANE, P::SPECIFIC_HEAT, FLUID, r.orientation),
                             MOLAR_MASS, r.fit == 8 ? 3e-6 : 1e-6);
  }
}

}  // namespace
