// Ethanol's conductivity and refractive index (zDefineOrganicsHydrocarbonsP044):
// the liquid's conductivity isobars at 20 MPa to 240 MPa, the saturated
// liquid's and the dilute gas's conductivity, the diffusivity, and the
// refractive index against the wavelength at 0 C to 70 C and against the
// temperature on 13 wavelengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP044_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p044;

constexpr int K = P::THERMAL_CONDUCTIVITY;

const struct {
  const char* pressure;
  std::vector<double> x;
} CONDUCTIVITY[] = {
    {"20 MPa", {180, 427, 607, 885}},  {"40 MPa", {195, 513, 885}},  {"60 MPa", {205, 498, 885}},
    {"80 MPa", {215, 508, 885}},       {"100 MPa", {225, 560, 885}}, {"120 MPa", {235, 550, 885}},
    {"140 MPa", {245, 570, 885}},      {"160 MPa", {265, 590, 885}}, {"180 MPa", {275, 595, 885}},
    {"200 MPa", {290, 603, 885}},      {"220 MPa", {300, 595, 885}}, {"240 MPa", {340, 705, 780, 885}},
};

double k(const BlockOfData& d, double T) { return valueAt(d, K, T); }

// The isobars: the pressure label both name and note, one reference, fit,
// version and breakpoints; 240 MPa constant, 2.1916e-3 W/(cm-K), from 780
// K on, its first two segments meeting at 705 K at 2.2141e-3.
TEST(OrganicsHydrocarbonsP044_EthanolConductivityAndIndex, TheConductivityIsobarsAndTheirTexts) {
  const std::string reference = str(set(K, 2).getReference());
  EXPECT_NE(std::string::npos, reference.find("Thermal Conductivity of Ethanol"));
  for (int o = 0; o < 12; ++o) {
    SCOPED_TRACE(CONDUCTIVITY[o].pressure);
    const BlockOfData& d = isobar(K, o);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(CONDUCTIVITY[o].pressure));
    EXPECT_EQ(label, run().orientationLabel(ETHANOL, K, LIQUID_P, o));
    EXPECT_EQ(label, str(d.getNote()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ETHANOL, K, LIQUID_P));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, CONDUCTIVITY[o].x);
  }
  EXPECT_EQ("at SS(240 MPa)SS", run().orientationLabel(ETHANOL, K, LIQUID_P, 11));
  const BlockOfData& top = isobar(K, 11);
  for (double T = 780; T <= 885; T += 15) EXPECT_NEAR(2.1916e-3, k(top, T), 1e-12) << T;
  EXPECT_NEAR(2.2141e-3, k(top, 705 - 1e-9), 5e-8);
  EXPECT_NEAR(2.2141e-3, k(top, 705 + 1e-9), 5e-8);
}

// Each supplied isobar meets itself at its inner breakpoints, falls from
// its start to 600 K as a liquid does, and lies above the isobar below it
// (at 340 K, 600 K and 885 K); none falls below the dilute gas's
// conductivity, and at 20 MPa and 885 K the fluid, a dense gas, lies
// within 25 % of it.
TEST(OrganicsHydrocarbonsP044_EthanolConductivityAndIndex, TheConductivityRunsTheHandbookWay) {
  const BlockOfData& dilute = set(K, 3);
  for (int o = 0; o < 12; ++o) {
    SCOPED_TRACE(CONDUCTIVITY[o].pressure);
    const BlockOfData& d = isobar(K, o);
    const std::vector<double>& x = CONDUCTIVITY[o].x;
    for (size_t j = 1; j + 1 < x.size(); ++j) {
      EXPECT_NEAR(k(d, x[j] - 1e-9), k(d, x[j] + 1e-9), 1e-6 * k(d, x[j])) << x[j];
    }
    for (double T = x[0] + 5; T <= 600; T += 5) EXPECT_LT(k(d, T), k(d, T - 5)) << T;
    for (double T = x[0]; T <= 885; T += 5) EXPECT_GT(k(d, T), k(dilute, T)) << T;
    if (o > 0) {
      for (double T : {340.0, 600.0, 885.0}) EXPECT_GT(k(d, T), k(isobar(K, o - 1), T)) << T;
    }
  }
  EXPECT_LT(k(isobar(K, 0), 885), 1.25 * k(dilute, 885));
}

// The saturated liquid (0.168 W/(m-K) at 20 C) falls to 496 K; the dilute
// gas (0.0144 W/(m-K) at 300 K) rises to 885 K; the diffusivity is k / (rho
// cp) of the saturated liquid, the 0.1 MPa density and the liquid's
// specific heat within 1 %.
TEST(OrganicsHydrocarbonsP044_EthanolConductivityAndIndex, TheSaturatedLiquidDiluteGasAndDiffusivity) {
  const BlockOfData& sat = set(K, 2);
  const BlockOfData& dilute = set(K, 3);
  const BlockOfData& a = set(P::THERMAL_DIFFUSIVITY, LIQUID_P);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(ETHANOL, K, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(sat.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990", str(sat.getAddEditHistoryVersionStr()));
  expectBreakpoints(sat, {175, 496});
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), run().phaseLabel(ETHANOL, K, 3));
  EXPECT_EQ("", str(dilute.getNote()));
  EXPECT_EQ(str(sat.getReference()), str(dilute.getReference()));
  EXPECT_EQ("990", str(dilute.getAddEditHistoryVersionStr()));
  expectBreakpoints(dilute, {160, 885});
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990", str(a.getAddEditHistoryVersionStr()));
  expectBreakpoints(a, {175, 370});
  EXPECT_NEAR(1.68e-3, k(sat, 293.15), 0.01e-3);
  EXPECT_NEAR(1.44e-4, k(dilute, 300), 0.02e-4);
  for (double T = 180; T <= 496; T += 4) EXPECT_LT(k(sat, T), k(sat, T - 4)) << T;
  for (double T = 165; T <= 885; T += 5) EXPECT_GT(k(dilute, T), k(dilute, T - 5)) << T;
  for (double T = 175; T <= 370; T += 5) {
    const double rho = valueAt(isobar(P::DENSITY, 0), P::DENSITY, T);
    const double cp = valueAt(set(P::SPECIFIC_HEAT, LIQUID_P), P::SPECIFIC_HEAT, T) * 4.184;
    const double expected = k(sat, T) / (rho * cp);
    EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.01 * expected) << T;
  }
}

// The refractive index: ten test temperatures against the wavelength (to
// 15 C from 396.9 nm in one segment, from 20 C from 296.7 nm in two meeting
// at 436 nm), 13 wavelengths against the temperature, longest first (the
// two ultraviolet ones from 293 K, the others from 273 K); both families
// agree within 1e-4; the sodium line gives 1.36155 at 20 C; every index
// falls with wavelength and with temperature.
TEST(OrganicsHydrocarbonsP044_EthanolConductivityAndIndex, TheRefractiveIndex) {
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  const std::string reference = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973);
  const int CELSIUS[] = {0, 10, 15, 20, 25, 30, 40, 50, 60, 70};
  for (int o = 0; o < 10; ++o) {
    SCOPED_TRACE(CELSIUS[o]);
    const BlockOfData& d = run().at(ETHANOL, WL, 0, o);
    EXPECT_EQ(air, run().phaseLabel(ETHANOL, WL, 0));
    EXPECT_EQ("tested at $$" + std::to_string(CELSIUS[o]) + "C$$", run().orientationLabel(ETHANOL, WL, 0, o));
    EXPECT_EQ(air, str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(CELSIUS[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, o < 3 ? std::vector<double>{396.9, 760.7} : std::vector<double>{296.7, 436, 760.7});
    for (double l = d.getTemperature(0) + 5; l <= 760.7; l += 5)
      EXPECT_LT(valueAt(d, WL, l), valueAt(d, WL, l - 5)) << l;
    if (o >= 3) {
      EXPECT_NEAR(valueAt(d, WL, 436 - 1e-9), valueAt(d, WL, 436 + 1e-9), 1e-9);
    }
  }
  const double LINES[] = {760.7,
                          ConstantsForRefractiveIndexData::He_red_667p81_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_C_656p28_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Hg_e_546p07_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::He_blue_501p57_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_f_486p13_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Hg_g_435p83_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_Gp_434p05_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Hg_nh_404p66_LINE_WAVELENGTH_NM,
                          396.85,
                          334.2,
                          296.7};
  for (int o = 0; o < 13; ++o) {
    SCOPED_TRACE(LINES[o]);
    const BlockOfData& d = run().at(ETHANOL, RT, 0, o);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(LINES[o])),
              run().orientationLabel(ETHANOL, RT, 0, o));
    EXPECT_DOUBLE_EQ(LINES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(air, str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {o >= 11 ? 293.0 : 273.0, 343.15});
    for (double T = d.getTemperature(0) + 5; T <= 343.15; T += 5)
      EXPECT_LT(valueAt(d, RT, T), valueAt(d, RT, T - 5)) << T;
    if (o > 0) {
      EXPECT_GT(valueAt(d, RT, 300), valueAt(run().at(ETHANOL, RT, 0, o - 1), RT, 300));
    }
    for (int w = 0; w < 10; ++w) {
      const BlockOfData& c = run().at(ETHANOL, WL, 0, w);
      if (LINES[o] < c.getTemperature(0) || CELSIUS[w] + 273.15 < d.getTemperature(0)) continue;
      EXPECT_NEAR(valueAt(d, RT, CELSIUS[w] + 273.15), valueAt(c, WL, LINES[o]), 1e-4) << CELSIUS[w];
    }
  }
  EXPECT_EQ("measured at 760.7 nm", run().orientationLabel(ETHANOL, RT, 0, 0));
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(ETHANOL, RT, 0, 3));
  EXPECT_NEAR(1.36155, valueAt(run().at(ETHANOL, RT, 0, 3), RT, 293.15), 5e-6);
  EXPECT_EQ(nullptr, run().find(ETHANOL, RT, 0, 13));
}

}  // namespace
