// Ethane (zDefineOrganicsHydrocarbonsP001): the record's identity and its
// phase-level density family, each set at its state slot under its label,
// note, reference, reference temperature, equation type, breakpoints and
// version code, and the expansion the saturated liquid's density gives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ETHANE = 2105;
const Fluids& run() { return classRun(1, 50, 1); }
const BlockOfData& set(int property, int slot) { return run().at(ETHANE, property, slot); }

TEST(OrganicsHydrocarbonsP001_Ethane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  expectFluidIdentity(run().record(0), {ETHANE, "CC(C2H6)CC (ethane)", CASNumbers::ETHANE, ECNumbers::ETHANE, 2, 6,
                                        305.5, 4.879, 89.89, 0.0011, 89.9, 184.5, 30.07});
  // Three density states and one saturated-liquid expansion set each, 24
  // liquid isobars of each of the four and 49 fluid density isobars; three
  // states and 49 fluid isobars of the heat capacity, of the specific heat,
  // of the thermal conductivity, diffusivity and viscosity; one vapour
  // pressure and one surface tension.
  EXPECT_EQ(413, countSets(run().record(0)).curves);
  EXPECT_EQ(0, countSets(run().record(0)).singles);
  const std::pair<int, int> COUNTS[] = {{P::DENSITY, 76},
                                        {P::DL_L, 25},
                                        {P::CTE, 25},
                                        {P::MTE, 25},
                                        {P::HEAT_CAPACITY, 52},
                                        {P::SPECIFIC_HEAT, 52},
                                        {P::THERMAL_CONDUCTIVITY, 52},
                                        {P::THERMAL_DIFFUSIVITY, 52},
                                        {P::VISCOSITY, 52},
                                        {P::VAPOR_PRESSURE, 1},
                                        {P::SURFACE_TENSION, 1}};
  for (const auto& c : COUNTS) EXPECT_EQ(c.second, countSets(run().record(0), c.first).curves) << c.first;
}

struct StateSet {
  int property, slot;
  FXString label;
  double refT;
  int type;
  std::string version;
  std::vector<double> x;
};

// The six phase-level sets of the density family; the saturated vapour a
// fit of the logarithm, the ideal gas a / T.
TEST(OrganicsHydrocarbonsP001_Ethane, StateSetsAtTheirSlotsLabelsAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const std::vector<double> liquid = {90.35, 220, 290, 305.34};
  const StateSet STATES[] = {
      {P::DENSITY, GAS, PhaseOrientationNames::IDEAL_GAS, 0, 2, v948 + " 992", {185, 1000}},
      {P::DENSITY,
       SATURATED_VAPOR,
       PhaseOrientationNames::SATURATED_VAPOR_PHASE,
       0,
       8,
       "990 992",
       {100, 180, 260, 300}},
      {P::DENSITY, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, 0, "982 992", liquid},
      {P::DL_L, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 293, 0, "982 992", liquid},
      {P::CTE, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, 0, "982 992", liquid},
      {P::MTE,
       SATURATED_LIQUID,
       PhaseOrientationNames::SATURATED_LIQUID_PHASE,
       293,
       0,
       "982 992",
       {100, 230, 280, 304}},
  };
  for (const StateSet& s : STATES) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " slot " << s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(ETHANE, s.property, s.slot));
    const BlockOfData& d = set(s.property, s.slot);
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.type, (int)d.getEquationType());
    expectBreakpoints(d, s.x);
    const FXString ref = s.slot == GAS ? ConstantsForData::IDEAL_GAS_LAW_DENSITY
                                       : ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987;
    EXPECT_EQ(str(ref), str(d.getReference()));
  }
}

// Both saturated states say "up to" one pressure; the liquid's expansion
// sets add the derivation to that text, the gas is the dry gas.
TEST(OrganicsHydrocarbonsP001_Ethane, NotesOfTheStates) {
  const std::string liquid = str(set(P::DENSITY, SATURATED_LIQUID).getNote());
  EXPECT_EQ(liquid, str(set(P::DENSITY, SATURATED_VAPOR).getNote()));
  EXPECT_NE(std::string::npos, liquid.find("SS(4.35 MPa)SS"));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(liquid + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(set(p, SATURATED_LIQUID).getNote()))
        << p;
  }
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(set(P::DENSITY, GAS).getNote()));
}

// The ideal gas is 0.3702426 / T g/cm^3; the saturated vapour's logarithm
// fit gives the density itself; dL/L is zero at 293 K inside its range.
TEST(OrganicsHydrocarbonsP001_Ethane, IdealGasVapourAndTheReferenceTemperature) {
  EXPECT_NEAR(1.35546e-3, valueAt(set(P::DENSITY, GAS), P::DENSITY, 273.15), 1e-8);
  EXPECT_NEAR(2.0013e-3, valueAt(set(P::DENSITY, GAS), P::DENSITY, 185), 1e-7);
  const BlockOfData& vapour = set(P::DENSITY, SATURATED_VAPOR);
  for (double T : {100.0, 180.0, 260.0, 300.0}) {
    EXPECT_GT(valueAt(vapour, P::DENSITY, T), 0) << T;
    EXPECT_LT(valueAt(vapour, P::DENSITY, T), 0.3) << T;
  }
  // The saturated liquid thins as it warms, the vapour grows denser.
  double liquid = valueAt(set(P::DENSITY, SATURATED_LIQUID), P::DENSITY, 90.35), gas = valueAt(vapour, P::DENSITY, 100);
  for (double T = 105; T <= 300; T += 5) {
    EXPECT_LT(valueAt(set(P::DENSITY, SATURATED_LIQUID), P::DENSITY, T), liquid) << T;
    EXPECT_GT(valueAt(vapour, P::DENSITY, T), gas) << T;
    liquid = valueAt(set(P::DENSITY, SATURATED_LIQUID), P::DENSITY, T);
    gas = valueAt(vapour, P::DENSITY, T);
  }
  EXPECT_NEAR(0, valueAt(set(P::DL_L, SATURATED_LIQUID), P::DL_L, 293), 1e-6);
  EXPECT_LT(valueAt(set(P::DL_L, SATURATED_LIQUID), P::DL_L, 200), 0);
}

// The saturated liquid's dL/L, CTE and MTE follow its density up to 10 K
// short of the critical point, each within 5 %.
TEST(OrganicsHydrocarbonsP001_Ethane, ExpansionOfTheSaturatedLiquidDensity) {
  expectExpansionOfDensity(set(P::DENSITY, SATURATED_LIQUID), set(P::DL_L, SATURATED_LIQUID),
                           set(P::CTE, SATURATED_LIQUID), set(P::MTE, SATURATED_LIQUID), {120, 184.5, 250, 280}, 0.05);
}

// The liquid isobars: orientation, pressure text, lowest temperature, phase
// change, segments of the density, dL/L and MTE, and the end of the CTE (the
// first interior breakpoint, or the phase change).
struct Isobar {
  int orientation;
  const char* pressure;
  double low, change;
  int segments;
  double cteEnd;
};
const Isobar LIQUID_ISOBARS[] = {
    {0, "0.01 MPa", 90.35, 150.4, 1, 150.4}, {1, "0.05 MPa", 90.36, 172.4, 1, 172.4},
    {2, "0.1 MPa", 90.36, 184.3, 1, 184.3},  {3, "0.101325 MPa", 90.36, 184.5, 1, 184.5},
    {4, "0.2 MPa", 90.38, 198.2, 1, 198.2},  {5, "0.3 MPa", 90.4, 207.4, 1, 207.4},
    {6, "0.4 MPa", 90.41, 214.5, 1, 214.5},  {7, "0.5 MPa", 90.43, 220.4, 1, 220.4},
    {8, "0.6 MPa", 90.45, 225.5, 1, 225.5},  {9, "0.8 MPa", 90.48, 234, 1, 234},
    {10, "1 MPa", 90.51, 241.1, 1, 241.1},   {11, "1.2 MPa", 90.54, 247.2, 1, 247.2},
    {12, "1.4 MPa", 90.57, 252.6, 1, 252.6}, {13, "1.6 MPa", 90.61, 257.5, 1, 257.5},
    {14, "1.8 MPa", 90.64, 261.9, 1, 261.9}, {15, "2 MPa", 90.67, 266, 1, 266},
    {16, "2.5 MPa", 90.75, 275.1, 2, 250},   {17, "3 MPa", 90.83, 282.9, 2, 250},
    {18, "3.5 MPa", 90.91, 289.8, 2, 250},   {19, "4 MPa", 90.99, 296, 3, 250},
    {20, "4.5 MPa", 91.07, 301.56, 4, 260},  {21, "4.6 MPa", 91.09, 302.61, 4, 258},
    {22, "4.7 MPa", 91.11, 303.64, 4, 260},  {23, "4.85 MPa", 91.13, 305.15, 6, 250},
};

// Each isobar lies at its orientation of slot 0 under its pressure label,
// noted by it (the expansion adding its derivation; at 0.3 MPa all four the
// phase change instead), dL/L and MTE referred to the first breakpoint.
TEST(OrganicsHydrocarbonsP001_Ethane, LiquidIsobarsAtTheirOrientationsAndRanges) {
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (const Isobar& i : LIQUID_ISOBARS) {
    SCOPED_TRACE(i.pressure);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(i.pressure));
    const std::string change = label + ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$207.4K$$";
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = run().at(ETHANE, p, LIQUID, i.orientation);
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ETHANE, p, LIQUID)) << p;
      EXPECT_EQ(label, run().orientationLabel(ETHANE, p, LIQUID, i.orientation)) << p;
      const std::string note = i.orientation == 5 ? change : p == P::DENSITY ? label : label + derived;
      EXPECT_EQ(note, str(d.getNote())) << p;
      EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987), str(d.getReference())) << p;
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_DOUBLE_EQ(i.low, d.getTemperature(0)) << p;
      const bool referred = p == P::DL_L || p == P::MTE;
      EXPECT_DOUBLE_EQ(referred ? i.low : 0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(p == P::CTE ? 1 : i.segments, d.getNumOfEqu()) << p;
      EXPECT_DOUBLE_EQ(p == P::CTE ? i.cteEnd : i.change, d.getTemperature(d.getNumOfEqu())) << p;
    }
  }
  EXPECT_EQ(nullptr, run().find(ETHANE, P::DENSITY, LIQUID, 24));
}

// dL/L is zero at its first breakpoint, the CTE is the slope of its first
// segment, each isobar meets the saturated liquid at its phase change and
// the expansion follows its density; at a temperature the higher pressure
// is the denser.
TEST(OrganicsHydrocarbonsP001_Ethane, LiquidIsobarsHoldTheirRelations) {
  const BlockOfData& saturated = set(P::DENSITY, SATURATED_LIQUID);
  for (const Isobar& i : LIQUID_ISOBARS) {
    SCOPED_TRACE(i.pressure);
    const BlockOfData& rho = run().at(ETHANE, P::DENSITY, LIQUID, i.orientation);
    const BlockOfData& dll = run().at(ETHANE, P::DL_L, LIQUID, i.orientation);
    const BlockOfData& cte = run().at(ETHANE, P::CTE, LIQUID, i.orientation);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, i.low), 1e-12);
    for (double f : {0.1, 0.5, 0.9}) {
      const double T = i.low + f * (i.cteEnd - i.low);
      const double slope = (valueAt(dll, P::DL_L, T + 1e-3) - valueAt(dll, P::DL_L, T - 1e-3)) / 2e-3;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * slope) << T;
    }
    EXPECT_NEAR(1, valueAt(rho, P::DENSITY, i.change) / valueAt(saturated, P::DENSITY, i.change), 0.004);
    const double mid = 0.5 * (i.low + i.change);
    expectExpansionOfDensity(rho, dll, cte, run().at(ETHANE, P::MTE, LIQUID, i.orientation), {mid}, 0.03);
    if (i.orientation > 0) {
      EXPECT_GT(valueAt(rho, P::DENSITY, 140),
                valueAt(run().at(ETHANE, P::DENSITY, LIQUID, i.orientation - 1), P::DENSITY, 140));
    }
  }
}

}  // namespace
