// n-Butane (zDefineOrganicsHydrocarbonsP005): the record's identity and its
// counts, its phase-level density family (the ideal gas, the saturated
// liquid with its expansion, the saturated vapour) and its liquid isobars
// of 0.01 MPa to 3.7 MPa, each set at its orientation under its label,
// note, reference, reference temperature, breakpoints and version code, and
// the expansion each isobar's density gives.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP005_Support.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long BUTANE = 2109;
const Fluids& run() { return classRun(5, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(BUTANE, property, LIQUID, o); }
const BlockOfData& state(int property, int phase) { return run().at(BUTANE, property, phase); }

// The isobars: pressure text, the density's breakpoints, those of the dL/L
// and MTE, and the CTE's two.
struct Isobar {
  const char* pressure;
  std::vector<double> density, expansion, cte;
};
const Isobar ISOBARS[] = {
    {"0.01 MPa", {134.9, 224.1}, {134.9, 224.1}, {134.9, 224.1}},
    {"0.05 MPa", {134.9, 255.4}, {134.9, 255.4}, {134.9, 255.4}},
    {"0.1 MPa", {134.9, 272.3}, {134.9, 272.3}, {134.9, 272.3}},
    {"0.101325 MPa", {134.9, 272.6}, {134.9, 272.6}, {134.9, 272.6}},
    {"0.2 MPa", {134.9, 291.9}, {134.9, 291.9}, {134.9, 291.9}},
    {"0.3 MPa", {134.9, 305}, {134.9, 305}, {134.9, 305}},
    {"0.4 MPa", {134.9, 315.1}, {134.9, 315.1}, {134.9, 315.1}},
    {"0.5 MPa", {134.9, 323.4}, {134.9, 323.4}, {134.9, 323.4}},
    {"0.6 MPa", {135, 330.5}, {135, 330.5}, {135, 330.5}},
    {"0.8 MPa", {135, 342.6}, {135, 342.6}, {135, 342.6}},
    {"1 MPa", {135, 352.5}, {135, 352.5}, {135, 352.5}},
    {"1.2 MPa", {135.1, 361.2}, {135.1, 361.2}, {135.1, 361.2}},
    {"1.4 MPa", {135.1, 368.8}, {135.1, 368.8}, {135.1, 368.8}},
    {"1.6 MPa", {135.1, 375.6}, {135.1, 375.6}, {135.1, 375.6}},
    {"1.8 MPa", {135.2, 381.9}, {135.2, 381.9}, {135.2, 381.9}},
    {"2 MPa", {135.2, 387.6}, {135.2, 387.6}, {135.2, 387.6}},
    {"2.5 MPa", {135.3, 400.2}, {135.3, 370, 400.2}, {135.3, 370}},
    {"3 MPa", {135.4, 360, 411}, {135.4, 390, 411}, {135.4, 390}},
    {"3.5 MPa", {135.4, 370, 410, 420.3}, {135.4, 370, 410, 420.3}, {135.4, 370}},
    {"3.6 MPa", {135.5, 380, 414, 422}, {135.5, 380, 414, 422}, {135.5, 380}},
    {"3.7 MPa", {135.5, 300, 390, 414, 421, 423.6}, {135.5, 390, 414, 421, 423.6}, {135.5, 390}},
};
constexpr int COUNT = sizeof(ISOBARS) / sizeof(ISOBARS[0]);

TEST(OrganicsHydrocarbonsP005_Butane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  expectFluidIdentity(m, {BUTANE, "CC(C4H10)CC (n-butane)", "106-97-8", "203-448-7", 4, 10, 425.2, 3.8, 134.6, 0.0007,
                          135, 272.7, m.getMolecularWeight()});
  EXPECT_NEAR(58.12, m.getMolecularWeight(), 0.01);
  EXPECT_EQ("n-C4H10", str(m.getOtherNames()));
  // The triple-point pressure below 0.01 kPa prints in exponent form.
  EXPECT_NE(std::string::npos, str(m.getMaterialNote()).find("7.0e-04")) << str(m.getMaterialNote());
  // The density: the three states, the liquid and the 49 fluid isobars.
  // The conductivity, heat capacity, specific heat, diffusivity and
  // viscosity: the two saturated states, the (ideal) gas and the 49 fluid
  // isobars each; one vapour pressure and one surface tension.
  const std::map<int, int> perProperty = {
      {P::DENSITY, COUNT + 3 + 49},       {P::DL_L, COUNT + 1},       {P::MTE, COUNT + 1},
      {P::CTE, COUNT + 1},                {P::THERMAL_CONDUCTIVITY, 3 + 49}, {P::HEAT_CAPACITY, 3 + 49},
      {P::SPECIFIC_HEAT, 3 + 49},         {P::THERMAL_DIFFUSIVITY, 3 + 49}, {P::VISCOSITY, 3 + 49},
      {P::VAPOR_PRESSURE, 1},             {P::SURFACE_TENSION, 1}};
  EXPECT_EQ(401, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// The ideal gas: 0.7142 g-K/cm^3 over T on 275 K to 1000 K, the default
// version code.
TEST(OrganicsHydrocarbonsP005_Butane, TheIdealGas) {
  const BlockOfData& gas = state(P::DENSITY, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(BUTANE, P::DENSITY, GAS));
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(gas.getNote()));
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY), str(gas.getReference()));
  EXPECT_EQ(2, (int)gas.getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(gas, {275, 1000});
  EXPECT_NEAR(7.142e-4, valueAt(gas, P::DENSITY, 1000), 1e-10);
  EXPECT_NEAR(2.597e-3, valueAt(gas, P::DENSITY, 275), 1e-6);
}

// The saturation sets share their note, reference and version; the liquid's
// dL/L and MTE from 293 K, its CTE one segment short; the vapour a fit of
// ln rho; all continuous at their inner breakpoints.
TEST(OrganicsHydrocarbonsP005_Butane, TheSaturatedLiquidAndVapour) {
  const std::vector<std::pair<int, int>> sets = {
      {P::DENSITY, SATURATED_LIQUID}, {P::DL_L, SATURATED_LIQUID}, {P::MTE, SATURATED_LIQUID},
      {P::CTE, SATURATED_LIQUID},     {P::DENSITY, SATURATED_VAPOR}};
  const std::string note = str(state(P::DENSITY, SATURATED_LIQUID).getNote());
  const std::string range = str(UserLabels::getPressureMeasuredAtLabel("3.8 MPa")).substr(3);
  ASSERT_GT(note.size(), range.size());
  EXPECT_EQ(range, note.substr(note.size() - range.size()));
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << "property " << s.first << ", phase " << s.second);
    const BlockOfData& d = state(s.first, s.second);
    EXPECT_EQ(note, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    const bool fromRef = s.first == P::DL_L || s.first == P::MTE;
    EXPECT_DOUBLE_EQ(fromRef ? 293 : 0, d.getRefTemperatureK());
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k);
      const double v = valueAt(d, s.first, T - 1e-9);
      EXPECT_NEAR(v, valueAt(d, s.first, T + 1e-9), 1e-6 * std::fabs(v)) << T;
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(BUTANE, P::DENSITY, SATURATED_LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(BUTANE, P::DENSITY, SATURATED_VAPOR));
  for (int p : {P::DENSITY, P::DL_L, P::MTE}) expectBreakpoints(state(p, SATURATED_LIQUID), {134.86, 370, 420, 425.16});
  expectBreakpoints(state(P::CTE, SATURATED_LIQUID), {134.86, 370, 420});
  const BlockOfData& vapour = state(P::DENSITY, SATURATED_VAPOR);
  EXPECT_EQ(8, (int)vapour.getEquationType());
  expectBreakpoints(vapour, {140, 236, 345, 390, 415, 420});
  EXPECT_NEAR(9.7202e-8, valueAt(vapour, P::DENSITY, 140), 1e-11);
  const BlockOfData& liquid = state(P::DENSITY, SATURATED_LIQUID);
  EXPECT_NEAR(0, valueAt(state(P::DL_L, SATURATED_LIQUID), P::DL_L, 293), 1e-10);
  // Liquid and vapour draw together towards the critical point.
  for (double T : {140.0, 272.7, 400.0, 420.0})
    EXPECT_GT(valueAt(liquid, P::DENSITY, T), valueAt(vapour, P::DENSITY, T)) << T;
  EXPECT_LT(valueAt(liquid, P::DENSITY, 420) / valueAt(vapour, P::DENSITY, 420), 4);
}

// Every isobar lies at its orientation under the label of its pressure:
// the density noted by it, the expansion by it and the derivation; dL/L and
// MTE from the first breakpoint; orientation 0 carries the older codes.
TEST(OrganicsHydrocarbonsP005_Butane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(BUTANE, p, LIQUID)) << p;
    EXPECT_EQ(nullptr, run().find(BUTANE, p, LIQUID, COUNT)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(BUTANE, p, LIQUID)) << p;
    for (int o = 0; o < COUNT; ++o) {
      SCOPED_TRACE(testing::Message() << ISOBARS[o].pressure << ", property " << p);
      const BlockOfData& d = isobar(p, o);
      const std::string label = str(UserLabels::getPressureMeasuredAtLabel(ISOBARS[o].pressure));
      EXPECT_EQ(label, run().orientationLabel(BUTANE, p, LIQUID, o));
      EXPECT_EQ(label + (p == P::DENSITY ? "" : derived), str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
      EXPECT_EQ(o == 0 ? "908 952 992" : "992", str(d.getAddEditHistoryVersionStr()));
      const bool fromRef = p == P::DL_L || p == P::MTE;
      EXPECT_DOUBLE_EQ(fromRef ? ISOBARS[o].expansion[0] : 0, d.getRefTemperatureK());
      expectBreakpoints(d, p == P::DENSITY ? ISOBARS[o].density : p == P::CTE ? ISOBARS[o].cte : ISOBARS[o].expansion);
    }
  }
  EXPECT_NEAR(0.73528, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 134.9), 1e-5);
  EXPECT_NEAR(0.65057, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 224.1), 1e-5);
  EXPECT_NEAR(0.041533, valueAt(isobar(P::DL_L, 0), P::DL_L, 224.1), 1e-6);
  EXPECT_NEAR(4.19974e-4, valueAt(isobar(P::CTE, 0), P::CTE, 134.9), 1e-9);
}

// Each isobar's dL/L is zero at its first breakpoint and follows the
// density within 1.2 % of its largest value (the low degrees of the first
// isobars and the steep rise near the critical point on the last ones; the
// quoted 0.01 MPa dL/L lies 1.1e-4 below its density's at 224.1 K, the
// source's own); the CTE is the slope of the dL/L's first segment, the MTE
// its mean; the density is continuous at the inner breakpoints and does not
// fall with pressure where the isobars overlap by more than the fits' own
// error (5e-4 g/cm^3: one quartic spans 135 K to near the boiling point,
// and 0.04 MPa compresses the liquid by 2e-5 g/cm^3 only).
TEST(OrganicsHydrocarbonsP005_Butane, TheExpansionOfEachIsobarsDensity) {
  for (int o = 0; o < COUNT; ++o) {
    SCOPED_TRACE(ISOBARS[o].pressure);
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const double ref = dll.getRefTemperatureK();
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 1e-10);
    const double top = ISOBARS[o].cte[1];
    const double scale = std::fabs(valueAt(dll, P::DL_L, ISOBARS[o].expansion.back()));
    for (int k = 1; k <= 8; ++k) {
      const double T = ref + (top - ref) * k / 8;
      EXPECT_NEAR(dLLFromDensity(rho, ref, T), valueAt(dll, P::DL_L, T), 0.012 * scale) << T;
      const double h = 0.01;
      const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
      if (T < top - h) { EXPECT_NEAR(slope, valueAt(isobar(P::CTE, o), P::CTE, T), 1e-6 * slope) << T; }
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - ref), valueAt(isobar(P::MTE, o), P::MTE, T),
                  5e-3 * valueAt(isobar(P::MTE, o), P::MTE, T))
          << T;
    }
    for (int k = 1; k < rho.getNumOfEqu(); ++k) {
      const double T = rho.getTemperature(k);
      EXPECT_NEAR(valueAt(rho, P::DENSITY, T - 1e-9), valueAt(rho, P::DENSITY, T + 1e-9), 1e-8) << T;
    }
    if (o > 0) {
      for (double T : {140.0, 200.0, 220.0})
        EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T) - 5e-4) << T;
    }
    if (o > 0 && std::string(ISOBARS[o].pressure) != "0.101325 MPa") {
      // At the top of the range below (but for the 1.3 kPa step to one
      // atmosphere), the denser liquid of the higher pressure.
      const double T = ISOBARS[o - 1].density.back() - 1;
      EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
    }
  }
}

}  // namespace
