// n-Heptane (zDefineOrganicsHydrocarbonsP013, its second record): the
// identity, the saturated liquid's density with its dL/L, MTE and CTE, and
// the liquid density isobars of 0.1 MPa to 60 MPa with the expansion
// calculated from each.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP011_Support.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Branched;
using Liquids::LIQUID_PHASE;

constexpr long HEPTANE = 2112;
constexpr int SATURATED = 2;
const Fluids& run() { return classRun(13, 40, 4); }
const BlockOfData& isobar(int property, int o) { return run().at(HEPTANE, property, LIQUID_PHASE, o); }
const BlockOfData& saturated(int property) { return run().at(HEPTANE, property, SATURATED); }
const char* const PRESSURES[] = {"0.1 MPa", "20 MPa", "40 MPa", "60 MPa"};

TEST(OrganicsHydrocarbonsP013_Heptane, TheRecordFollowsCycloheptane) {
  EXPECT_EQ(run().start() + 4, run().end());
  EXPECT_EQ(17583, run().record(0).getUniqueID());
  const Material& m = run().record(1);
  expectFluidIdentity(m, {HEPTANE, "CC(C7H16)CC (n-heptane)", "142-82-5", "205-563-8", 7, 16, 540.13, 2.736, 0, 0,
                          182.6, 94.37 + 273.15, 100.20});
  EXPECT_EQ("n-C7H16", str(m.getOtherNames()));
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(5, countSets(m, p).curves) << p;
  EXPECT_EQ(21, countSets(m, P::THERMAL_CONDUCTIVITY).curves);
  EXPECT_EQ(15, countSets(m, P::VISCOSITY).curves);
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) EXPECT_EQ(2, countSets(m, p).curves) << p;
  for (int p : {P::THERMAL_DIFFUSIVITY, P::SURFACE_TENSION, P::BULK_MODULUS, P::VAPOR_PRESSURE})
    EXPECT_EQ(1, countSets(m, p).curves) << p;
  EXPECT_EQ(3, countSets(m, P::REFRACTIVE_INDEX_VS_WL).curves);
  EXPECT_EQ(7, countSets(m, P::REFRACTIVE_INDEX_VS_T).curves);
  EXPECT_EQ(74, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// The saturated liquid, 250 K to 360 K, from the 2014 viscosity
// correlation, noted by its phase name; the expansion from 293 K follows
// the density within 1e-4, the MTE its dL/L / (T - 293 K) within 1.2e-4
// (relative), the CTE the derivative of the dL/L text.
TEST(OrganicsHydrocarbonsP013_Heptane, SaturatedLiquidFamily) {
  const std::string phase = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string ref = str(saturated(P::DENSITY).getReference());
  EXPECT_NE(std::string::npos, ref.find("viscosity of n-heptane")) << ref;
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(phase, run().phaseLabel(HEPTANE, p, SATURATED));
    EXPECT_EQ(p == P::DENSITY ? phase : phase + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(saturated(p).getNote()));
    EXPECT_EQ(ref, str(saturated(p).getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(saturated(p).getAddEditHistoryVersionStr()));
    expectBreakpoints(saturated(p), {250, 360});
  }
  EXPECT_NEAR(0.683849, valueAt(saturated(P::DENSITY), P::DENSITY, 293), 1e-6);
  EXPECT_DOUBLE_EQ(293, saturated(P::MTE).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, saturated(P::CTE).getRefTemperatureK());
  for (int k = 0; k <= 22; ++k) {
    const double T = 250 + 5 * k;
    EXPECT_NEAR(dLLFromDensity(saturated(P::DENSITY), 293, T), valueAt(saturated(P::DL_L), P::DL_L, T), 1e-4) << T;
    if (std::fabs(T - 293) < 1) continue;
    const double mean = valueAt(saturated(P::DL_L), P::DL_L, T) / (T - 293);
    EXPECT_NEAR(mean, valueAt(saturated(P::MTE), P::MTE, T), 1.2e-4 * mean) << T;
  }
  expectCteIsDerivativeText(saturated(P::DL_L), saturated(P::CTE));
}

// The isobars at orientations 0 to 3: one atmosphere (the 1991 and 2018
// measurements, the expansion constants of the 1991 article), then 20, 40
// and 60 MPa extrapolated from 30 C to 20 C, version 982 (the one
// atmosphere expansion the default).
TEST(OrganicsHydrocarbonsP013_Heptane, IsobarsAtTheirOrientationsLabelsNotesAndReferences) {
  const std::string joined = Liquids::joined(
      {ReferencesInternationalJournalOfThermophysics::IJTP_P801_1991, References::PCL_PROPYL_PROPANOATE_MIXTURES_2018});
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(nullptr, run().find(HEPTANE, p, LIQUID_PHASE));
    EXPECT_EQ(nullptr, run().find(HEPTANE, p, LIQUID_PHASE, 4));
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << PRESSURES[o]);
      const BlockOfData& d = isobar(p, o);
      const std::string label = Liquids::isobarLabel(PRESSURES[o]);
      EXPECT_EQ(label, run().orientationLabel(HEPTANE, p, LIQUID_PHASE, o));
      std::string note = label;
      if (p == P::DENSITY && o > 0)
        note += ", " + str(ReferencesInternationalJournalOfThermophysics::IJTP_P801_1991_DENSITY_BASE_NOTE);
      if (p != P::DENSITY) note += ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
      EXPECT_EQ(note, str(d.getNote()));
      EXPECT_EQ(o == 0 ? joined : str(ReferencesInternationalJournalOfThermophysics::IJTP_P801_1991),
                str(d.getReference()));
      const bool atmExpansion = o == 0 && p != P::DENSITY;
      EXPECT_EQ(atmExpansion ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : "982",
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {o == 0 ? 278.0 : 293.0, 323.16});
    }
  }
  EXPECT_EQ(std::string("2112|24|1|0"), str(isobar(P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// The 20, 40 and 60 MPa expansion: dL/L within 2e-9 of the density's, zero
// at 293 K; MTE times (T - 293 K) the dL/L; CTE the derivative of the dL/L
// text, as at one atmosphere.  The higher pressure is the denser and
// expands less.
TEST(OrganicsHydrocarbonsP013_Heptane, ExpansionIsobarsFollowTheirDensity) {
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    expectCteIsDerivativeText(isobar(P::DL_L, o), isobar(P::CTE, o));
    EXPECT_NEAR(0, valueAt(isobar(P::DL_L, o), P::DL_L, 293), 1e-9);
    if (o == 0) continue;
    for (int k = 0; k <= 10; ++k) {
      const double T = 293 + 3.016 * k;
      EXPECT_NEAR(dLLFromDensity(isobar(P::DENSITY, o), 293, T), valueAt(isobar(P::DL_L, o), P::DL_L, T), 2e-9) << T;
      EXPECT_NEAR(valueAt(isobar(P::DL_L, o), P::DL_L, T), valueAt(isobar(P::MTE, o), P::MTE, T) * (T - 293), 1e-11)
          << T;
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T));
      if (o > 1) { EXPECT_LT(valueAt(isobar(P::CTE, o), P::CTE, T), valueAt(isobar(P::CTE, o - 1), P::CTE, T)); }
    }
  }
}

// The fluid conductivity isobars: orientation, pressure text, inner
// breakpoint (0: one segment) and whether the correlation estimated it
// from its neighbours.
struct FluidRow {
  const char* pressure;
  double inner;
  bool estimated;
};
const FluidRow FLUID[] = {
    {"0.1 MPa", 480, false}, {"10 MPa", 0, true},     {"20 MPa", 510, false},  {"30 MPa", 490, true},
    {"40 MPa", 490, false},  {"50 MPa", 520, true},   {"60 MPa", 485, false},  {"70 MPa", 520, true},
    {"80 MPa", 530, false},  {"90 MPa", 510, true},   {"100 MPa", 475, false}, {"120 MPa", 495, false},
    {"140 MPa", 510, false}, {"160 MPa", 535, false}, {"180 MPa", 535, false}, {"200 MPa", 535, false},
    {"250 MPa", 0, false},
};
constexpr int FLUID_PHASE = 5;
const BlockOfData& fluid(int o) { return run().at(HEPTANE, P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o); }

// The liquid at one atmosphere, then the correlation's saturated liquid,
// dilute gas and saturated vapour, each noted by its phase name.
TEST(OrganicsHydrocarbonsP013_Heptane, ConductivityOfTheLiquidAndTheStates) {
  const BlockOfData& liquid = isobar(P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(Liquids::isobarLabel("0.1 MPa"), str(liquid.getNote()));
  EXPECT_EQ(Liquids::joined({References::PHYS_CHEM_REF_DATA_LIQUID_TC_STANDARDS_1986,
                             ReferencesInternationalJournalOfThermophysics::IJTP_1987_TC_TD_LIQUIDS}),
            str(liquid.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 980", str(liquid.getAddEditHistoryVersionStr()));
  expectBreakpoints(liquid, {190, 443.16});
  const std::string ref = str(run().at(HEPTANE, P::THERMAL_CONDUCTIVITY, 2).getReference());
  EXPECT_NE(std::string::npos, ref.find("thermal conductivity of n-heptane")) << ref;
  struct State {
    int phase;
    FXString label;
    std::vector<double> x;
    const char* version;
  };
  for (const State& s : {State{2, PhaseOrientationNames::SATURATED_LIQUID_PHASE, {190, 526.16}, "980 990"},
                         State{3, PhaseOrientationNames::DILUTE_GAS, {200, 700}, "990"},
                         State{4, PhaseOrientationNames::SATURATED_VAPOR_PHASE, {190, 460, 533.16}, "980 990"}}) {
    SCOPED_TRACE(s.phase);
    const BlockOfData& d = run().at(HEPTANE, P::THERMAL_CONDUCTIVITY, s.phase);
    EXPECT_EQ(str(s.label), run().phaseLabel(HEPTANE, P::THERMAL_CONDUCTIVITY, s.phase));
    EXPECT_EQ(str(s.label), str(d.getNote()));
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
  // The saturated vapour meets itself at 460 K within 5e-8 (relative); the
  // saturated liquid follows the one-atmosphere liquid below the boiling
  // point within 3 %.
  const BlockOfData& vapour = run().at(HEPTANE, P::THERMAL_CONDUCTIVITY, 4);
  EXPECT_NEAR(valueAt(vapour, P::THERMAL_CONDUCTIVITY, 460 - 1e-9),
              valueAt(vapour, P::THERMAL_CONDUCTIVITY, 460 + 1e-9),
              5e-8 * valueAt(vapour, P::THERMAL_CONDUCTIVITY, 460) + 1e-11);
  for (double T : {190.0, 250.0, 300.0, 360.0})
    EXPECT_NEAR(valueAt(liquid, P::THERMAL_CONDUCTIVITY, T),
                valueAt(run().at(HEPTANE, P::THERMAL_CONDUCTIVITY, 2), P::THERMAL_CONDUCTIVITY, T),
                0.03 * valueAt(liquid, P::THERMAL_CONDUCTIVITY, T))
        << T;
}

// The 17 fluid isobars under their pressure labels, the estimated ones
// noted so and within 6e-4 (relative) of the mean of their neighbours (10
// MPa of the saturated liquid and 20 MPa, within 1.7e-3); 0.1 MPa is
// gas-like; from 10 MPa on the fluid conducts better with pressure; 250
// MPa stands alone, from the 1988 measurements.
TEST(OrganicsHydrocarbonsP013_Heptane, FluidConductivityIsobars) {
  const int count = sizeof(FLUID) / sizeof(FLUID[0]);
  EXPECT_EQ(nullptr, run().find(HEPTANE, P::THERMAL_CONDUCTIVITY, FLUID_PHASE, count));
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(HEPTANE, P::THERMAL_CONDUCTIVITY, FLUID_PHASE));
  const std::string ref = str(run().at(HEPTANE, P::THERMAL_CONDUCTIVITY, 2).getReference());
  const auto at = [](const BlockOfData& d, double T) { return valueAt(d, P::THERMAL_CONDUCTIVITY, T); };
  for (int o = 0; o < count; ++o) {
    SCOPED_TRACE(FLUID[o].pressure);
    const BlockOfData& d = fluid(o);
    const std::string label = Liquids::isobarLabel(FLUID[o].pressure);
    EXPECT_EQ(label, run().orientationLabel(HEPTANE, P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o));
    EXPECT_EQ(label + (FLUID[o].estimated ? ", estimated from near-by pressures" : ""), str(d.getNote()));
    const bool last = o == count - 1;
    EXPECT_EQ(last ? str(ReferencesInternationalJournalOfThermophysics::IJTP_1988_FIVE_N_ALKANES_TC) : ref,
              str(d.getReference()));
    EXPECT_EQ(last ? "980" : "980 990", str(d.getAddEditHistoryVersionStr()));
    if (last) {
      expectBreakpoints(d, {323, 373.16});
    } else if (FLUID[o].inner == 0) {
      expectBreakpoints(d, {190, 526});
    } else {
      expectBreakpoints(d, {190, FLUID[o].inner, 903.16});
      EXPECT_NEAR(at(d, FLUID[o].inner - 1e-9), at(d, FLUID[o].inner + 1e-9), 1e-9 * at(d, FLUID[o].inner));
    }
    for (int k = 0; k <= 40 && !last; ++k) {
      const double T = 190 + (d.getTemperature(d.getNumOfEqu()) - 190) * k / 40;
      if (FLUID[o].estimated && o > 1) {
        EXPECT_NEAR(0.5 * (at(fluid(o - 1), T) + at(fluid(o + 1), T)), at(d, T), 6e-4 * at(d, T)) << T;
      }
      if (o == 1) {
        EXPECT_NEAR(0.5 * (at(run().at(HEPTANE, P::THERMAL_CONDUCTIVITY, 2), T) + at(fluid(2), T)), at(d, T),
                    1.7e-3 * at(d, T))
            << T;
      }
      if (o > 1 && T <= fluid(o - 1).getTemperature(fluid(o - 1).getNumOfEqu())) {
        EXPECT_GT(at(d, T), at(fluid(o - 1), T)) << T;
      }
    }
  }
  EXPECT_NEAR(1.21e-4, at(fluid(0), 300), 0.02e-4);
  EXPECT_LT(at(fluid(0), 300), 0.2 * at(isobar(P::THERMAL_CONDUCTIVITY, 0), 300));
  EXPECT_EQ(std::string("2112|1|5|16"), str(fluid(16).getDatasetUniqueIdentifierStr()));
}

}  // namespace
