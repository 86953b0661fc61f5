// Propane (zDefineOrganicsHydrocarbonsP002): the record's identity, its
// phase-level density family, its compressed-liquid and its fluid density
// isobars and its thermal conductivity, each set at
// its state slot under its label, note, reference, reference temperature,
// breakpoints and version code; the expansion calculated from the
// densities, the liquid isobars' ranges and their order in pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsP002_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using P002::Isobar;
using P002::PROPANE;

const Fluids& run() { return classRun(2, 40, 1); }
const BlockOfData& set(int property, int slot) { return run().at(PROPANE, property, slot); }
const BlockOfData& isobar(int property, int slot, int o) { return run().at(PROPANE, property, slot, o); }

TEST(OrganicsHydrocarbonsP002_Propane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  expectFluidIdentity(run().record(0), {PROPANE, "CC(C3H8)CC (propane)", CASNumbers::PROPANE, ECNumbers::PROPANE, 3, 8,
                                        369.9, 4.249, 0, 0, 85.5, 231.1, 44.10});
  // The two-value note: no triple point.
  EXPECT_EQ(std::string::npos, str(run().record(0).getMaterialNote()).find("triple"));
  // 22 liquid isobars of each property, and the density's three states and
  // 49 fluid isobars; the conductivity's, the heat capacity's, the specific
  // heat's, the diffusivity's and the viscosity's three states and 49 fluid
  // isobars; one surface tension and one vapour pressure.
  const std::map<int, int> perProperty = {
      {P::DENSITY, 74},       {P::DL_L, 23},          {P::CTE, 23},
      {P::MTE, 23},           {P::THERMAL_CONDUCTIVITY, 52}, {P::HEAT_CAPACITY, 52},
      {P::SPECIFIC_HEAT, 52}, {P::THERMAL_DIFFUSIVITY, 52},  {P::VISCOSITY, 52},
      {P::SURFACE_TENSION, 1}, {P::VAPOR_PRESSURE, 1}};
  EXPECT_EQ(405, countSets(run().record(0)).curves);
  EXPECT_EQ(0, countSets(run().record(0)).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(run().record(0), p).curves) << p;
  }
  // The unique ID is set first: every identifier carries it.
  EXPECT_EQ("2107|24|2|-1", str(set(P::DENSITY, GAS).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2107|24|0|0", str(isobar(P::DENSITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
}

struct StateSet {
  int property, slot;
  FXString label;
  double refT;
  int fit;
  std::string version;
  std::vector<double> x;
};

// The six phase-level sets of the density family.
const std::string V948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
const std::vector<double> LIQUID_X = {85.47, 170, 330, 360, 369.85};
const StateSet STATES[] = {
    {P::DENSITY, GAS, PhaseOrientationNames::IDEAL_GAS, 0, 2, V948, {273, 1000}},
    {P::DENSITY, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, 0, "990 992", LIQUID_X},
    {P::DL_L, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 293, 0, "990 992", LIQUID_X},
    {P::CTE, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, 0, "990 992", {85.47, 170, 330}},
    {P::MTE, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 293, 0, "990 992", LIQUID_X},
    {P::DENSITY, SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 0, 8, "990 992", {120, 190, 250, 360}},
};

TEST(OrganicsHydrocarbonsP002_Propane, StateSetsAtTheirSlotsLabelsAndVersions) {
  for (const StateSet& s : STATES) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " slot " << s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(PROPANE, s.property, s.slot));
    const BlockOfData& d = set(s.property, s.slot);
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    expectBreakpoints(d, s.x);
    const FXString ref =
        s.slot == GAS ? ConstantsForData::IDEAL_GAS_LAW_DENSITY : ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987;
    EXPECT_EQ(str(ref), str(d.getReference()));
  }
}

// The saturated states share one pressure text; the liquid's expansion sets
// put the state first and add the derivation, the CTE naming the lower
// pressure its shorter range reaches.
TEST(OrganicsHydrocarbonsP002_Propane, NotesOfTheStates) {
  const std::string range = str(set(P::DENSITY, SATURATED_LIQUID).getNote());
  EXPECT_EQ(range, str(set(P::DENSITY, SATURATED_VAPOR).getNote()));
  EXPECT_NE(std::string::npos, range.find("SS(4.248 MPa)SS"));
  const std::string state = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DL_L, P::MTE})
    EXPECT_EQ(state + ", " + range + derived, str(set(p, SATURATED_LIQUID).getNote())) << p;
  std::string shorter = range;
  shorter.replace(shorter.find("4.248"), 5, "1.98");
  EXPECT_EQ(state + ", " + shorter + derived, str(set(P::CTE, SATURATED_LIQUID).getNote()));
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(set(P::DENSITY, GAS).getNote()));
}

// The ideal gas is 0.548 / T g/cm^3; the saturated-liquid dL/L is zero at
// 293 K, negative below it; its CTE is the slope of the first two dL/L
// segments; the saturated vapour is stored as ln(rho).
TEST(OrganicsHydrocarbonsP002_Propane, IdealGasVapourAndTheReferenceTemperatureOfTheLiquid) {
  for (double T : {273.0, 273.15, 600.0, 1000.0}) {
    EXPECT_NEAR(0.548 / T, valueAt(set(P::DENSITY, GAS), P::DENSITY, T), 1e-12);
  }
  EXPECT_NEAR(0.002006, valueAt(set(P::DENSITY, GAS), P::DENSITY, 273.15), 1e-6);
  const BlockOfData& dll = set(P::DL_L, SATURATED_LIQUID);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
  EXPECT_LT(valueAt(dll, P::DL_L, 85.47), 0);
  EXPECT_GT(valueAt(dll, P::DL_L, 369.85), 0);
  const BlockOfData& vapour = set(P::DENSITY, SATURATED_VAPOR);
  EXPECT_NEAR(std::exp(-1.394267880932E+02 + 2.502094654695E+00 * 150 - 1.912770666973E-02 * 150 * 150 +
                       6.815533060035E-05 * std::pow(150.0, 3) - 9.289505414206E-08 * std::pow(150.0, 4)),
              valueAt(vapour, P::DENSITY, 150), 1e-12);
  // The saturated liquid's expansion follows its density to 5 K short of
  // the critical point, within 2 %.
  expectExpansionOfDensity(set(P::DENSITY, SATURATED_LIQUID), dll, set(P::CTE, SATURATED_LIQUID),
                           set(P::MTE, SATURATED_LIQUID), {100, 150, 200, 250, 320}, 0.02);
  for (double T : {330.0, 350.0, 365.0}) {
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(set(P::DENSITY, SATURATED_LIQUID), 293, T), d, 0.02 * d) << T;
    EXPECT_NEAR(d / (T - 293), valueAt(set(P::MTE, SATURATED_LIQUID), P::MTE, T), 0.02 * d / (T - 293)) << T;
  }
}

// Where the liquid sets end when it is not at the boiling temperature the
// fluid isobars name: 2 MPa ends 0.02 K above it, 4.1 MPa 0.03 K below
// (its MTE at it).
double liquidEnd(const Isobar& i, int property) {
  if (i.orientation == 15) return 330.45;
  if (i.orientation == 20 && property != P::MTE) return 367.5;
  return i.boiling;
}

// Each isobar lies at its orientation of slot 0 under its pressure label,
// noted by it (the expansion adding its derivation), from the freezing line
// to its boiling temperature (the CTE to the dL/L's second breakpoint);
// dL/L and MTE referred to the first breakpoint.
TEST(OrganicsHydrocarbonsP002_Propane, LiquidIsobarsAtTheirOrientationsAndRanges) {
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PROPANE, p, LIQUID)) << p;
    EXPECT_EQ(nullptr, run().find(PROPANE, p, LIQUID, 22)) << p;
  }
  for (const Isobar& i : P002::propaneIsobars()) {
    SCOPED_TRACE(i.pressure);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(i.pressure));
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = isobar(p, LIQUID, i.orientation);
      EXPECT_EQ(label, run().orientationLabel(PROPANE, p, LIQUID, i.orientation)) << p;
      EXPECT_EQ(p == P::DENSITY ? label : label + derived, str(d.getNote())) << p;
      EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference())) << p;
      EXPECT_EQ("990 992", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(0, (int)d.getEquationType()) << p;
      EXPECT_DOUBLE_EQ(i.low, d.getTemperature(0)) << p;
      const bool referred = p == P::DL_L || p == P::MTE;
      EXPECT_DOUBLE_EQ(referred ? i.low : 0, d.getRefTemperatureK()) << p;
      const double end = p == P::CTE ? isobar(P::DL_L, LIQUID, i.orientation).getTemperature(1) : liquidEnd(i, p);
      EXPECT_DOUBLE_EQ(end, d.getTemperature(d.getNumOfEqu())) << p;
    }
    // One to three segments, the density's and dL/L's alike.
    const BlockOfData& rho = isobar(P::DENSITY, LIQUID, i.orientation);
    const int segments = i.orientation < 16 ? 1 : i.orientation < 19 ? 2 : 3;
    EXPECT_EQ(segments, rho.getNumOfEqu());
    for (int k = 0; k <= segments; ++k) {
      EXPECT_DOUBLE_EQ(rho.getTemperature(k), isobar(P::DL_L, LIQUID, i.orientation).getTemperature(k)) << k;
    }
    EXPECT_EQ(1, isobar(P::CTE, LIQUID, i.orientation).getNumOfEqu());
  }
  // The MTE splits at 324 K at 3.5 MPa, where the density splits at 320 K.
  EXPECT_DOUBLE_EQ(320, isobar(P::DENSITY, LIQUID, 18).getTemperature(1));
  EXPECT_DOUBLE_EQ(324, isobar(P::MTE, LIQUID, 18).getTemperature(1));
}

// dL/L is zero at its first breakpoint, the CTE is the slope of its first
// segment, the isobars below 2.5 MPa meet the saturated-liquid density at
// their boiling temperature within 0.2 %, and the expansion follows each
// isobar's density within 3 % (the low-degree fits of the lower isobars
// trade a little of the dL/L for a truer slope).
TEST(OrganicsHydrocarbonsP002_Propane, LiquidIsobarsHoldTheirRelations) {
  const BlockOfData& saturated = set(P::DENSITY, SATURATED_LIQUID);
  for (const Isobar& i : P002::propaneIsobars()) {
    SCOPED_TRACE(i.pressure);
    const BlockOfData& rho = isobar(P::DENSITY, LIQUID, i.orientation);
    const BlockOfData& dll = isobar(P::DL_L, LIQUID, i.orientation);
    const BlockOfData& cte = isobar(P::CTE, LIQUID, i.orientation);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, i.low), 1e-13);
    for (double f : {0.1, 0.5, 0.9}) {
      const double T = cte.getTemperature(0) + f * (cte.getTemperature(1) - cte.getTemperature(0));
      const double slope = (valueAt(dll, P::DL_L, T + 1e-3) - valueAt(dll, P::DL_L, T - 1e-3)) / 2e-3;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * slope) << T;
    }
    const double end = liquidEnd(i, P::DENSITY);
    if (i.orientation < 16) {
      EXPECT_NEAR(1, valueAt(rho, P::DENSITY, end) / valueAt(saturated, P::DENSITY, end), 0.002);
    }
    for (double f : {0.25, 0.5, 0.75}) {
      expectExpansionOfDensity(rho, dll, cte, isobar(P::MTE, LIQUID, i.orientation), {i.low + f * (end - i.low)}, 0.03);
    }
  }
}

// At one temperature the liquid is denser the higher its pressure, on
// every isobar that is still liquid there: within the ripple of the
// low-degree fits from one isobar to the next (0.25 %), and strictly
// between the lowest and the highest.  From 350 K towards the critical point the
// source's 4.1 MPa isobar runs below the supplied 4 MPa one.
TEST(OrganicsHydrocarbonsP002_Propane, LiquidIsobarsRiseWithPressure) {
  for (double T : {90.0, 150.0, 200.0, 250.0, 300.0, 320.0, 340.0}) {
    SCOPED_TRACE(testing::Message() << T << " K");
    double last = 0;
    int liquid = 0;
    for (const Isobar& i : P002::propaneIsobars()) {
      if (T > liquidEnd(i, P::DENSITY)) continue;
      const double v = valueAt(isobar(P::DENSITY, LIQUID, i.orientation), P::DENSITY, T);
      EXPECT_GT(v, last * (1 - 0.0025)) << i.pressure;
      last = v;
      ++liquid;
    }
    EXPECT_LT(0, liquid);
    if (T < 189) {
      EXPECT_GT(valueAt(isobar(P::DENSITY, LIQUID, 21), P::DENSITY, T),
                valueAt(isobar(P::DENSITY, LIQUID, 0), P::DENSITY, T));
    }
  }
}

// The 4.2 MPa isobar as its source gives it: the density, dL/L, CTE and
// MTE at its breakpoints.
TEST(OrganicsHydrocarbonsP002_Propane, TheHighestLiquidIsobarEvaluatesAsItsSource) {
  const struct {
    int property;
    double T, value, tolerance;
  } cases[] = {
      {P::DENSITY, 85.86, 0.7344, 1e-4}, {P::DENSITY, 328, 0.4523, 1e-4}, {P::DENSITY, 364, 0.3433, 1e-4},
      {P::DENSITY, 368.8, 0.2886, 1e-4}, {P::DL_L, 328, 0.1753, 1e-4},    {P::DL_L, 364, 0.2891, 1e-4},
      {P::DL_L, 368.8, 0.3657, 1e-4},    {P::CTE, 85.86, 4.238e-4, 1e-7}, {P::CTE, 328, 1.565e-3, 1e-6},
      {P::MTE, 85.86, 3.272e-4, 1e-7},   {P::MTE, 328, 7.207e-4, 1e-7},   {P::MTE, 368.8, 1.289e-3, 1e-6},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.value, valueAt(isobar(c.property, LIQUID, 21), c.property, c.T), c.tolerance)
        << c.property << " at " << c.T << " K";
  }
}

// The fluid density isobars: orientations 0 to 48 of slot 4, each from its
// liquid's first breakpoint (the freezing line above 4.2 MPa) to 600 K;
// below the critical pressure the note names the boiling temperature and
// the isobar begins with the liquid isobar's own breakpoints and texts.
TEST(OrganicsHydrocarbonsP002_Propane, FluidDensityIsobarsBeginWithTheLiquid) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(PROPANE, P::DENSITY, FLUID));
  EXPECT_EQ(nullptr, run().find(PROPANE, P::DENSITY, FLUID, 49));
  const std::string change = ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$";
  for (int o = 0; o <= 48; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const BlockOfData& d = isobar(P::DENSITY, FLUID, o);
    const std::string label = run().orientationLabel(PROPANE, P::DENSITY, FLUID, o);
    EXPECT_EQ(0u, label.find("at SS("));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("990 992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    EXPECT_GE(11, d.getNumOfEqu());
    if (o > 21) {
      EXPECT_EQ(label, str(d.getNote()));
      continue;
    }
    const Isobar& i = P002::propaneIsobars()[o];
    std::ostringstream boiling;
    boiling << i.boiling;
    EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel(i.pressure)), label);
    EXPECT_EQ(label + change + boiling.str() + "K$$", str(d.getNote()));
    const BlockOfData& liquid = isobar(P::DENSITY, LIQUID, o);
    for (int k = 0; k <= liquid.getNumOfEqu(); ++k) {
      EXPECT_DOUBLE_EQ(liquid.getTemperature(k), d.getTemperature(k)) << k;
    }
    for (int k = 0; k < liquid.getNumOfEqu(); ++k) EXPECT_EQ(str(liquid.getEquation(k)), str(d.getEquation(k))) << k;
  }
  // Above the critical pressure the first breakpoint is the freezing line,
  // rising with pressure.
  for (int o = 22; o < 48; ++o) {
    EXPECT_LT(isobar(P::DENSITY, FLUID, o).getTemperature(0), isobar(P::DENSITY, FLUID, o + 1).getTemperature(0)) << o;
  }
}

// The density value where segment k ends and where segment k + 1 begins.
double endOf(const BlockOfData& d, int k) { return valueAt(d, P::DENSITY, d.getTemperature(k + 1)); }
double startOf(const BlockOfData& d, int k) {
  FormattedEquation e;
  EXPECT_TRUE(e.setEquation(1.0, P::DENSITY, 0, 0, d.getEquation(k + 1), false, 1.0));
  return e.value(d.getTemperature(k + 1));
}

// Each fluid isobar is continuous but at its one jump, the boiling
// temperature below the critical pressure (at 4.1 MPa the end of the
// 0.03 K bridge), where the liquid turns into a vapour many times thinner.
TEST(OrganicsHydrocarbonsP002_Propane, FluidDensityIsobarsJumpOnlyAtTheBoilingTemperature) {
  for (int o = 0; o <= 48; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const BlockOfData& d = isobar(P::DENSITY, FLUID, o);
    const int jump = o > 21 ? -1 : isobar(P::DENSITY, LIQUID, o).getNumOfEqu() - 1 + (o == 20 ? 1 : 0);
    for (int k = 0; k + 1 < d.getNumOfEqu(); ++k) {
      const double below = endOf(d, k), above = startOf(d, k);
      if (k == jump) {
        EXPECT_GT(below, 1.5 * above) << k;
        EXPECT_LT(0, above) << k;
      } else {
        EXPECT_NEAR(below, above, 1e-5 * below) << k;
      }
    }
  }
  // The 4.1 MPa bridge is linear from 367.5 K to the named 367.53 K.
  const BlockOfData& bridged = isobar(P::DENSITY, FLUID, 20);
  EXPECT_DOUBLE_EQ(367.5, bridged.getTemperature(3));
  EXPECT_DOUBLE_EQ(367.53, bridged.getTemperature(4));
  EXPECT_EQ(std::string::npos, str(bridged.getEquation(3)).find("x2"));
}

// The four isobars as their source gives them, at their ends and across
// their jump or their fall near the critical point.
TEST(OrganicsHydrocarbonsP002_Propane, QuotedFluidIsobarsEvaluateAsTheirSource) {
  const struct {
    int orientation;
    double T, value;
  } cases[] = {
      {0, 85.47, 0.7330},   {0, 380, 1.397e-4},  {0, 600, 8.841e-5},  {20, 85.85, 0.7337}, {20, 367.5, 0.3008},
      {20, 367.53, 0.2901}, {20, 600, 0.03837},  {22, 85.87, 0.7337}, {22, 369.5, 0.2921}, {22, 371.5, 0.1575},
      {22, 600, 0.04049},   {48, 94.61, 0.7509}, {48, 600, 0.4426},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.value, valueAt(isobar(P::DENSITY, FLUID, c.orientation), P::DENSITY, c.T), 1e-3 * c.value)
        << c.orientation << " at " << c.T << " K";
  }
  EXPECT_NEAR(2.823e-4, startOf(isobar(P::DENSITY, FLUID, 0), 0), 1e-7);
  EXPECT_NEAR(0.1491, startOf(isobar(P::DENSITY, FLUID, 20), 3), 1e-4);
}

// Above the critical pressure the fluid is denser the higher the pressure
// at every temperature, within the ripple of the fits (1 %).
TEST(OrganicsHydrocarbonsP002_Propane, SupercriticalIsobarsRiseWithPressure) {
  for (double T : {100.0, 200.0, 300.0, 360.0, 380.0, 450.0, 600.0}) {
    double last = 0;
    for (int o = 22; o <= 48; ++o) {
      const double v = valueAt(isobar(P::DENSITY, FLUID, o), P::DENSITY, T);
      EXPECT_GT(v, last * 0.99) << o << " at " << T << " K";
      last = v;
    }
  }
}

// The conductivity's three states: the saturated liquid and vapour under
// the density's pressure text, the gas with no note and two citations.
TEST(OrganicsHydrocarbonsP002_Propane, ConductivityStates) {
  const struct {
    int slot;
    FXString label;
    std::string version;
    std::vector<double> x;
  } states[] = {
      {SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, "990 992", {85.47, 170, 330, 360}},
      {GAS, PhaseOrientationNames::GAS_PHASE, V948, {240, 550, 2050, 5000}},
      {SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, "992", {85.47, 190, 250, 360}},
  };
  const int K = P::THERMAL_CONDUCTIVITY;
  for (const auto& st : states) {
    SCOPED_TRACE(testing::Message() << "slot " << st.slot);
    const BlockOfData& d = set(K, st.slot);
    EXPECT_EQ(str(st.label), run().phaseLabel(PROPANE, K, st.slot));
    EXPECT_EQ(st.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, st.x);
    if (st.slot == GAS) {
      EXPECT_EQ("", str(d.getNote()));
      const std::string ref = str(d.getReference());
      EXPECT_EQ(0u, ref.find(str(ReferencesThermo::NASA_TM_4513) + "|||"));
      EXPECT_EQ(std::string::npos, ref.find("|||", ref.find("|||") + 3));
    } else {
      EXPECT_EQ(str(set(P::DENSITY, SATURATED_LIQUID).getNote()), str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    }
  }
  // The vapour conducts less than the liquid up to the critical region.
  for (double T : {100.0, 200.0, 300.0, 350.0}) {
    EXPECT_LT(valueAt(set(K, SATURATED_VAPOR), K, T), 0.5 * valueAt(set(K, SATURATED_LIQUID), K, T)) << T;
  }
}

// A run of fluid isobars keeps the density isobars' labels, notes and
// first breakpoints; each has its number of segments and, below the
// critical pressure, its boiling temperature at its place (breakpoint
// `boiling`), where the liquid value jumps to the vapour's (more than
// `factor` times when `factor` > 1, or by at least 1 %); elsewhere it is
// continuous within 0.04 %.  The isobars from `lnFrom` to `lnTo` store ln y.
void expectFluidRun(int property, const int (&segments)[49], const int (&boiling)[22], const std::string& version,
                    double factor, int lnFrom, int lnTo) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(PROPANE, property, FLUID));
  for (int o = 0; o <= 48; ++o) {
    SCOPED_TRACE(testing::Message() << "property " << property << " orientation " << o);
    const BlockOfData& d = isobar(property, FLUID, o);
    const BlockOfData& rho = isobar(P::DENSITY, FLUID, o);
    EXPECT_EQ(run().orientationLabel(PROPANE, P::DENSITY, FLUID, o),
              run().orientationLabel(PROPANE, property, FLUID, o));
    EXPECT_EQ(str(rho.getNote()), str(d.getNote()));
    EXPECT_EQ(str(rho.getReference()), str(d.getReference()));
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(o >= lnFrom && o <= lnTo ? 8 : 0, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(rho.getTemperature(0), d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(segments[o], d.getNumOfEqu());
    const int jump = o <= 21 ? boiling[o] - 1 : -1;
    if (o <= 21) {
      const double change = o == 15 ? 330.45 : P002::propaneIsobars()[o].boiling;
      EXPECT_DOUBLE_EQ(change, d.getTemperature(boiling[o]));
    }
    for (int k = 0; k + 1 < d.getNumOfEqu(); ++k) {
      const double below = valueAt(d, property, d.getTemperature(k + 1));
      FormattedEquation e;
      EXPECT_TRUE(e.setEquation(1.0, property, 0, (int)d.getEquationType(), d.getEquation(k + 1), false, 1.0));
      const double above = e.value(d.getTemperature(k + 1));
      EXPECT_LT(0, above) << k;
      if (k == jump) {
        if (factor > 1 && o < 21) {
          EXPECT_GT(below, factor * above) << k;
        } else {
          EXPECT_GT(std::fabs(below - above), 0.01 * below) << k;
        }
      } else {
        EXPECT_NEAR(below, above, 4e-4 * below) << k;
      }
    }
  }
}

// Values a fluid isobar's source gives: orientation, temperature, value
// (to 0.2 %).
struct SourceValue {
  int orientation;
  double T, value;
};
void expectSourceValues(int property, const std::vector<SourceValue>& values) {
  for (const SourceValue& c : values) {
    EXPECT_NEAR(c.value, valueAt(isobar(property, FLUID, c.orientation), property, c.T), 2e-3 * c.value)
        << c.orientation << " at " << c.T << " K";
  }
}

// The heat capacity's three states: the saturated liquid and vapour under
// the density's pressure text, the ideal gas at 1 bar to 5500 K.
TEST(OrganicsHydrocarbonsP002_Propane, HeatCapacityStates) {
  const int HC = P::HEAT_CAPACITY;
  const BlockOfData& liquid = set(HC, SATURATED_LIQUID);
  const BlockOfData& vapour = set(HC, SATURATED_VAPOR);
  const BlockOfData& gas = set(HC, GAS);
  expectBreakpoints(liquid, {85.47, 170, 330, 360});
  expectBreakpoints(vapour, {85.47, 190, 325, 350, 360});
  expectBreakpoints(gas, {200, 1000, 5500});
  for (const BlockOfData* d : {&liquid, &vapour}) {
    EXPECT_EQ(str(set(P::DENSITY, SATURATED_LIQUID).getNote()), str(d->getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d->getReference()));
    EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(PROPANE, HC, GAS));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(gas.getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(gas.getReference()));
  EXPECT_EQ(V948, str(gas.getAddEditHistoryVersionStr()));
  // The gas texts carry nine decimals.
  EXPECT_EQ(std::string::npos, str(gas.getEquation(0)).find("0000000000E"));
  EXPECT_EQ(11u, str(gas.getEquation(0)).find('E'));
  // The liquid holds more heat than its vapour below the critical region.
  for (double T : {100.0, 200.0, 300.0}) EXPECT_GT(valueAt(liquid, HC, T), valueAt(vapour, HC, T)) << T;
}

// The conductivity and heat-capacity runs: segments and the boiling
// temperature's breakpoint per isobar, their version code, how the liquid
// stands to the vapour at the boiling temperature, the isobars that store
// ln y (the heat capacity's six nearest the critical point), and values as
// the source gives them.
struct FluidRun {
  int property;
  int segments[49];
  int boiling[22];
  const char* version;
  double factor;
  int lnFrom, lnTo;
  std::vector<SourceValue> source;
};
const FluidRun RUNS[] = {
    {P::THERMAL_CONDUCTIVITY,
     {2,  2,  2, 2, 2,  2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 6, 6, 9, 9, 10, 11, 12, 13, 12, 11,
      11, 12, 9, 9, 10, 8, 8, 7, 6, 6, 6, 5, 4, 4, 4, 4, 3, 3, 3, 3,  2,  2,  2,  2},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 4, 5},
     "990 992",
     1.2,
     1,
     0,
     {{0, 85.47, 2.120e-3}, {0, 189.28, 1.559e-3}, {0, 600, 6.19e-4}, {21, 368.8, 1.119e-3}}},
    {P::HEAT_CAPACITY,
     {2,  2,  2, 2, 2, 2, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 6, 8, 10, 10, 12, 13, 15, 14, 12,
      11, 13, 8, 9, 9, 7, 9, 6, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3,  3,  2,  2,  2,  2},
     {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 5, 6, 6},
     "992",
     0,
     20,
     25,
     {{20, 85.85, 20.07}, {20, 367.5, 131.2}, {20, 367.53, 133.4}, {48, 150, 20.45}, {48, 600, 34.78}}},
};

TEST(OrganicsHydrocarbonsP002_Propane, ConductivityAndHeatCapacityIsobars) {
  for (const FluidRun& r : RUNS) {
    expectFluidRun(r.property, r.segments, r.boiling, r.version, r.factor, r.lnFrom, r.lnTo);
    expectSourceValues(r.property, r.source);
  }
  const int HC = P::HEAT_CAPACITY;
  // The peak next to the critical point: far above the isobar's value at
  // 300 K and at 600 K.
  for (int o : {21, 22, 23, 24, 25, 26}) {
    double peak = 0;
    for (double T = 360; T <= 380; T += 0.1) peak = std::max(peak, valueAt(isobar(HC, FLUID, o), HC, T));
    EXPECT_GT(peak, 3 * valueAt(isobar(HC, FLUID, o), HC, 300)) << o;
    EXPECT_GT(peak, 2.5 * valueAt(isobar(HC, FLUID, o), HC, 600)) << o;
  }
}

// The specific heat is the heat capacity per gram (44.096 g/mol), set for
// set: the same slots, labels, notes, references, breakpoints and equation
// types, the values in proportion (to the rounding of the texts); the
// isobars carry "992", the states their heat capacity's codes.
TEST(OrganicsHydrocarbonsP002_Propane, SpecificHeatIsTheHeatCapacityPerGram) {
  const int HC = P::HEAT_CAPACITY, SH = P::SPECIFIC_HEAT;
  std::vector<std::pair<const BlockOfData*, const BlockOfData*>> pairs;
  for (int slot : {SATURATED_LIQUID, GAS, SATURATED_VAPOR}) {
    EXPECT_EQ(run().phaseLabel(PROPANE, HC, slot), run().phaseLabel(PROPANE, SH, slot)) << slot;
    pairs.push_back({&set(HC, slot), &set(SH, slot)});
  }
  for (int o = 0; o <= 48; ++o) {
    EXPECT_EQ(run().orientationLabel(PROPANE, HC, FLUID, o), run().orientationLabel(PROPANE, SH, FLUID, o)) << o;
    pairs.push_back({&isobar(HC, FLUID, o), &isobar(SH, FLUID, o)});
  }
  for (const auto& pr : pairs) {
    const BlockOfData &hc = *pr.first, &sh = *pr.second;
    SCOPED_TRACE(str(sh.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
    EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
    EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr()));
    EXPECT_EQ((int)hc.getEquationType(), (int)sh.getEquationType());
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), sh.getTemperature(k)) << k;
    for (int k = 0; k < hc.getNumOfEqu(); ++k) {
      const double T = 0.5 * (hc.getTemperature(k) + hc.getTemperature(k + 1));
      EXPECT_NEAR(valueAt(hc, HC, T) / 44.096, valueAt(sh, SH, T), 2e-5 * valueAt(sh, SH, T)) << k;
    }
  }
}

}  // namespace
