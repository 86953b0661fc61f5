// Octafluorocyclobutane (zDefineOrganicsHydrocarbonsP078): its record, the
// fluid's conductivity on 21 isobars of the 1989 review named by their
// pressures, the quoted 0.1 MPa isobar's liquid, transition and vapour
// segments meeting, the saturated liquid and vapour, the 2001 gas and the
// 1986 gas viscosity; the isobars' order in pressure and temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP077_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p077::c4f8Label;
using OrganicsHydrocarbonsTest::p077::c4f8Pressure;
using OrganicsHydrocarbonsTest::p077::run078;

constexpr long C4F8 = 17142;
constexpr int FLUID = 1;

/// The range of isobar `o` in K.
struct Range {
  double low, high;
};
Range rangeOf(int o) {
  if (o == 0) return {240, 450};
  if (o == 1) return {240, 410};
  const double p = c4f8Pressure(o);
  if (p <= 3) return {240, 360};
  if (p <= 5) return {240, 370};
  if (p <= 7) return {240, 380};
  if (p <= 10) return {240, 390};
  if (p == 15) return {240, 420};
  if (p == 20) return {240, 440};
  if (p <= 35) return {240, 450};
  return {p <= 50 ? 250.0 : 260.0, 450};
}

TEST(OrganicsHydrocarbonsP078_Octafluorocyclobutane, TheRecord) {
  const Material& m = run078().record(6);
  EXPECT_EQ(C4F8, m.getUniqueID());
  EXPECT_EQ("CC(C4F8)CC (octafluorocyclobutane)", str(m.getFullName()));
  EXPECT_EQ("115-25-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("204-075-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C F", str(m.getElementFamily()));
  EXPECT_EQ("cyclo-C4F8 Octafluorocyclobutane Freon-C-318 RC-318 perfluorocyclobutane", str(m.getOtherNames()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 4}, {8, 8}}), str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(233.1, m.getTmp());
  EXPECT_DOUBLE_EQ(267.3, m.getTbp());
  EXPECT_EQ(25, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// Each isobar under the fluid's name, labelled by its pressure, its note the
// label (the two lowest with the transition zone's limited data), of the
// 1989 review, version 990, on its range.
TEST(OrganicsHydrocarbonsP078_Octafluorocyclobutane, TheIsobars) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run078().phaseLabel(C4F8, P::THERMAL_CONDUCTIVITY, FLUID));
  EXPECT_EQ(nullptr, run078().find(C4F8, P::THERMAL_CONDUCTIVITY, FLUID));
  EXPECT_EQ(nullptr, run078().find(C4F8, P::THERMAL_CONDUCTIVITY, FLUID, p077::C4F8_ISOBARS));
  EXPECT_EQ("at SS(60 MPa)SS", c4f8Label(20));
  for (int o = 0; o < p077::C4F8_ISOBARS; ++o) {
    SCOPED_TRACE(c4f8Label(o));
    const BlockOfData& k = run078().at(C4F8, P::THERMAL_CONDUCTIVITY, FLUID, o);
    EXPECT_EQ(c4f8Label(o), run078().orientationLabel(C4F8, P::THERMAL_CONDUCTIVITY, FLUID, o));
    EXPECT_EQ(c4f8Label(o) + (o <= 1 ? ", limited data in the transition zone" : ""), str(k.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P43_1989), str(k.getReference()));
    EXPECT_EQ("990", str(k.getAddEditHistoryVersionStr()));
    EXPECT_EQ(o <= 1 ? 3 : 1, k.getNumOfEqu());
    EXPECT_DOUBLE_EQ(rangeOf(o).low, k.getTemperature(0));
    EXPECT_DOUBLE_EQ(rangeOf(o).high, k.getTemperature(k.getNumOfEqu()));
  }
  EXPECT_EQ("17142|1|1|20", str(run078().at(C4F8, P::THERMAL_CONDUCTIVITY, FLUID, 20).getDatasetUniqueIdentifierStr()));
}

// The liquid, transition and vapour segments of the two lowest isobars meet
// (the quoted 0.1 MPa one at 7.7595e-4 and 1.0365e-4 W/(cm-K)); the liquid
// falls and the vapour rises with temperature.
TEST(OrganicsHydrocarbonsP078_Octafluorocyclobutane, TheTransitionZones) {
  const BlockOfData& atm = run078().at(C4F8, P::THERMAL_CONDUCTIVITY, FLUID, 0);
  expectBreakpoints(atm, {240, 260, 270, 450});
  EXPECT_NEAR(7.7595e-4, valueAt(atm, P::THERMAL_CONDUCTIVITY, 260), 5e-9);
  EXPECT_NEAR(1.0365e-4, valueAt(atm, P::THERMAL_CONDUCTIVITY, 270), 5e-9);
  for (int o : {0, 1}) {
    SCOPED_TRACE(c4f8Label(o));
    const BlockOfData& k = run078().at(C4F8, P::THERMAL_CONDUCTIVITY, FLUID, o);
    for (int s = 1; s < 3; ++s) {
      const double T = k.getTemperature(s);
      EXPECT_NEAR(valueAt(k, P::THERMAL_CONDUCTIVITY, T - 1e-7), valueAt(k, P::THERMAL_CONDUCTIVITY, T + 1e-7), 1e-9) << T;
    }
    const double liquid = k.getTemperature(1), vapour = k.getTemperature(2), top = k.getTemperature(3);
    EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, 240), valueAt(k, P::THERMAL_CONDUCTIVITY, liquid));
    EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, liquid), 3 * valueAt(k, P::THERMAL_CONDUCTIVITY, vapour));
    EXPECT_LT(valueAt(k, P::THERMAL_CONDUCTIVITY, vapour), valueAt(k, P::THERMAL_CONDUCTIVITY, top));
  }
}

// From 2 MPa up the compressed liquid and the dense fluid above the critical
// point conduct less as they warm, and where two neighbouring isobars
// overlap the higher pressure conducts more.
TEST(OrganicsHydrocarbonsP078_Octafluorocyclobutane, TheIsobarsOrder) {
  for (int o = 1; o < p077::C4F8_ISOBARS; ++o) {
    SCOPED_TRACE(c4f8Label(o));
    const BlockOfData& k = run078().at(C4F8, P::THERMAL_CONDUCTIVITY, FLUID, o);
    const BlockOfData& below = run078().at(C4F8, P::THERMAL_CONDUCTIVITY, FLUID, o - 1);
    const Range r = rangeOf(o), b = rangeOf(o - 1);
    for (int s = 0; s <= 20; ++s) {
      const double T = r.low + (r.high - r.low) * s / 20;
      if (o >= 2 && s > 0) { EXPECT_LT(valueAt(k, P::THERMAL_CONDUCTIVITY, T), valueAt(k, P::THERMAL_CONDUCTIVITY, T - (r.high - r.low) / 20)) << T; }
      if (T >= b.low && T <= b.high) { EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T), valueAt(below, P::THERMAL_CONDUCTIVITY, T)) << T; }
    }
  }
}

// The saturated liquid (phase 2) and vapour (phase 3) under their own names
// with their names as notes, the liquid falling above the vapour, which
// rises; the 2001 gas of phase 4 near the 0.1 MPa vapour; the 1986 gas
// viscosity at one atmosphere under phase 3, version 982.
TEST(OrganicsHydrocarbonsP078_Octafluorocyclobutane, SaturationGasAndViscosity) {
  const BlockOfData& liquid = run078().at(C4F8, P::THERMAL_CONDUCTIVITY, 2);
  const BlockOfData& vapour = run078().at(C4F8, P::THERMAL_CONDUCTIVITY, 3);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run078().phaseLabel(C4F8, P::THERMAL_CONDUCTIVITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run078().phaseLabel(C4F8, P::THERMAL_CONDUCTIVITY, 3));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(liquid.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), str(vapour.getNote()));
  for (const BlockOfData* d : {&liquid, &vapour}) {
    expectBreakpoints(*d, {240, 360});
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P43_1989), str(d->getReference()));
  }
  for (double T = 250; T <= 360; T += 10) {
    EXPECT_LT(valueAt(liquid, P::THERMAL_CONDUCTIVITY, T), valueAt(liquid, P::THERMAL_CONDUCTIVITY, T - 10)) << T;
    EXPECT_GT(valueAt(vapour, P::THERMAL_CONDUCTIVITY, T), valueAt(vapour, P::THERMAL_CONDUCTIVITY, T - 10)) << T;
    EXPECT_GT(valueAt(liquid, P::THERMAL_CONDUCTIVITY, T), 2 * valueAt(vapour, P::THERMAL_CONDUCTIVITY, T)) << T;
  }
  const BlockOfData& gas = run078().at(C4F8, P::THERMAL_CONDUCTIVITY, 4);
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run078().phaseLabel(C4F8, P::THERMAL_CONDUCTIVITY, 4));
  expectBreakpoints(gas, {280, 343.16});
  EXPECT_EQ("", str(gas.getNote()));
  const BlockOfData& atm = run078().at(C4F8, P::THERMAL_CONDUCTIVITY, FLUID, 0);
  for (double T : {280.0, 310.0, 343.16})
    EXPECT_NEAR(valueAt(atm, P::THERMAL_CONDUCTIVITY, T), valueAt(gas, P::THERMAL_CONDUCTIVITY, T), 0.02 * valueAt(gas, P::THERMAL_CONDUCTIVITY, T)) << T;
  const BlockOfData& eta = run078().at(C4F8, P::VISCOSITY, 3);
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run078().phaseLabel(C4F8, P::VISCOSITY, 3));
  expectBreakpoints(eta, {273, 423.16});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, eta.getEquationType());
  EXPECT_EQ("at 1 atm", str(eta.getNote()));
  EXPECT_EQ("982", str(eta.getAddEditHistoryVersionStr()));
  EXPECT_LT(valueAt(eta, P::VISCOSITY, 273), valueAt(eta, P::VISCOSITY, 423.16));
}

}  // namespace
