// Isobutane (zDefineOrganicsHydrocarbonsP004): the heat capacity, its
// saturated liquid and vapour, the ideal gas of the 1993 and 1975
// coefficients and the fluid isobars of 0.01 MPa to 35 MPa, with the
// source's 1.2 MPa and 3.6 MPa isobars; the peak next to the critical point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP004_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::P004;

const int HC = P::HEAT_CAPACITY;

// The saturated liquid and vapour under their pressure text, the ideal gas
// at 1 bar from 50 K to 5500 K with its two citations; each continuous
// within 1 part in 1,000,000.
TEST(OrganicsHydrocarbonsP004_HeatCapacity, StatesAtTheirSlotsLabelsAndNotes) {
  struct State {
    int slot;
    FXString label;
    std::string version;
    std::vector<double> x;
  };
  const State STATES[] = {
      {SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, "992", {113.55, 320, 385, 400}},
      {GAS, PhaseOrientationNames::IDEAL_GAS, "948 990", {50, 400, 2000, 5500}},
      {SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, "992", {113.55, 320, 385, 400}},
  };
  for (const State& s : STATES) {
    SCOPED_TRACE(s.slot);
    const BlockOfData& d = set(HC, s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(ISOBUTANE, HC, s.slot));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, s.x);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k), v = valueAt(d, HC, T);
      EXPECT_NEAR(v, valueAt(d, HC, T + 1e-9), 1e-6 * v) << T;
    }
  }
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    EXPECT_EQ("pressure ranged up to SS(3.19 MPa)SS", str(set(HC, slot).getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(set(HC, slot).getReference()));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(set(HC, GAS).getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513) + "|||" + str(ReferencesThermo::BUTANES_IDEAL_GAS_PHYS_CHEM_REF_DATA_1975),
            str(set(HC, GAS).getReference()));
  EXPECT_EQ("|||", str(NoteAndReference::getReferenceSeparator()));
}

// The ideal gas as its source gives it; the saturated liquid holds more
// heat than its vapour and both rise towards the critical point; each is
// the fluid isobars' liquid or vapour at their boiling temperatures within
// 2 % (the saturation pressure interpolated between the isobars').
TEST(OrganicsHydrocarbonsP004_HeatCapacity, StatesAgreeWithTheIsobarsAtTheirBoilingTemperatures) {
  EXPECT_NEAR(23.07, valueAt(set(HC, GAS), HC, 298.15), 0.01);
  EXPECT_NEAR(75.48, valueAt(set(HC, GAS), HC, 5500), 0.01);
  for (double T = 114; T <= 400; T += 7) {
    EXPECT_GT(valueAt(set(HC, SATURATED_LIQUID), HC, T), valueAt(set(HC, SATURATED_VAPOR), HC, T)) << T;
    EXPECT_LT(valueAt(set(HC, SATURATED_LIQUID), HC, T), valueAt(set(HC, SATURATED_LIQUID), HC, T + 7)) << T;
  }
  for (int o = 0; o <= 18; ++o) {
    SCOPED_TRACE(o);
    const double T = boiling(o);
    EXPECT_NEAR(1, valueAt(set(HC, SATURATED_LIQUID), HC, T) / value(HC, o, T), 0.02);
    EXPECT_NEAR(1, valueAt(set(HC, SATURATED_VAPOR), HC, T) / value(HC, o, T + 1e-7), 0.02);
  }
}

const IsobarRun RUN = {HC,
                       {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 7, 8, 11, 13, 12, 12, 11, 10,
                        9, 9, 8, 7, 7, 6, 6, 7, 5, 6, 5, 5, 4, 4, 5, 5, 3, 3, 3, 3, 2, 2, 2},
                       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 5, 6, 7, 7},
                       "992",
                       21,
                       28,
                       true};

// The isobars beside the density's, 407.07 K at 3.6 MPa; where the liquid
// turns into vapour it holds more heat than the vapour.
TEST(OrganicsHydrocarbonsP004_HeatCapacity, IsobarsAtTheirOrientationsNotesAndRanges) {
  expectIsobarRun(RUN, {11, 21});
  for (int o = 0; o <= 21; ++o) {
    const double T = boiling(o, true);
    EXPECT_GT(value(HC, o, T), 1.05 * value(HC, o, T + 1e-7)) << o;
  }
}

// The source's 1.2 MPa and 3.6 MPa isobars as it gives them, the latter
// soaring on the liquid side of its boiling temperature.
TEST(OrganicsHydrocarbonsP004_HeatCapacity, QuotedIsobarsEvaluateAsTheirSource) {
  expectBreakpoints(isobar(HC, 11), {114.1, 280, 347.8, 430, 600});
  expectBreakpoints(isobar(HC, 21), {115.1, 360, 398, 405.25, 406.6, 406.9, 407, 407.07, 411, 420, 438, 475, 600});
  EXPECT_NEAR(41.13, value(HC, 11, 600), 0.01);
  EXPECT_NEAR(23.70, value(HC, 21, 115.1), 0.01);
  EXPECT_GT(value(HC, 21, 407.07), 4000);
  EXPECT_LT(value(HC, 21, 407.07), 4300);
}

// Above the critical pressure the heat capacity peaks where the fluid
// passes from liquid-like to gas-like: the peak lower and warmer the higher
// the pressure, five or more breakpoints between 404 K and 412 K from
// 3.7 MPa to 4 MPa; far from it the isobars lie close together and above
// the ideal gas.
TEST(OrganicsHydrocarbonsP004_HeatCapacity, SupercriticalIsobarsPeakNextToTheCriticalPoint) {
  double lastPeak = 1e9, lastAt = 0;
  for (int o : {22, 24, 26, 29, 31, 35}) {
    SCOPED_TRACE(o);
    double peak = 0, at = 0;
    for (double T = 400; T <= 500; T += 0.02) {
      const double v = value(HC, o, T);
      if (v > peak) peak = v, at = T;
    }
    EXPECT_LT(peak, lastPeak);
    EXPECT_GT(at, lastAt);
    lastPeak = peak, lastAt = at;
  }
  for (int o = 22; o <= 24; ++o) {
    const BlockOfData& d = isobar(HC, o);
    int near = 0;
    for (int k = 1; k < d.getNumOfEqu(); ++k) near += d.getTemperature(k) >= 404 && d.getTemperature(k) <= 412;
    EXPECT_LE(5, near) << o;
  }
  for (int o = 22; o <= 46; ++o) {
    for (double T : {200.0, 300.0, 600.0}) {
      EXPECT_NEAR(1, value(HC, o, T) / value(HC, 46, T), 0.1) << o << " at " << T;
      EXPECT_GT(value(HC, o, T), valueAt(set(HC, GAS), HC, T)) << o << " at " << T;
    }
  }
}

}  // namespace
