// Methanol's last sets (zDefineOrganicsHydrocarbonsP043): the liquid's
// dielectric constant and dissipation factor against the frequency (Hz),
// 2.5 GHz to 50 GHz at 25 C and 110 GHz to 170 GHz at 18, 26 and 33 C,
// and the refractive index in air against the wavelength at four
// temperatures and against the temperature on eight spectral lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP042_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/References.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Methanol;

constexpr int EPS = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int TAN = P::DISSIPATION_FACTOR;

// The frequency sets: phase 0 one orientation at 25 C, phase 1 three at 18,
// 26 and 33 C; the test temperature in C converted to K at load.
TEST(OrganicsHydrocarbonsP043_DielectricAndIndex, TheFrequencySetsAndTheirTexts) {
  const struct {
    int property, phase, orientation, celsius;
    EquationTypeEnums::EquationFitTypes fit;
    std::vector<double> x;
  } SETS[] = {
      {EPS, 0, 0, 25, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, {2.5e9, 5e10}},
      {EPS, 1, 0, 18, EquationTypeEnums::POLYNOMINAL, {1.1e11, 1.65e11, 1.7e11}},
      {EPS, 1, 1, 26, EquationTypeEnums::POLYNOMINAL, {1.1e11, 1.7e11}},
      {EPS, 1, 2, 33, EquationTypeEnums::POLYNOMINAL, {1.1e11, 1.7e11}},
      {TAN, 0, 0, 25, EquationTypeEnums::POLYNOMINAL, {2.5e9, 1.54e10, 2.4e10, 5e10}},
      {TAN, 1, 0, 18, EquationTypeEnums::POLYNOMINAL, {1.1e11, 1.7e11}},
      {TAN, 1, 1, 26, EquationTypeEnums::POLYNOMINAL, {1.1e11, 1.7e11}},
      {TAN, 1, 2, 33, EquationTypeEnums::POLYNOMINAL, {1.1e11, 1.7e11}},
  };
  const std::string liquid = str(PhaseOrientationNames::LIQUID_PHASE);
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.property << " " << s.phase << " " << s.orientation);
    const BlockOfData& d = run().at(UID, s.property, s.phase, s.orientation);
    EXPECT_EQ(liquid + (s.phase == 0 ? " (2.5 GHz to 50 GHz)" : " (110 GHz to 170 GHz)"),
              run().phaseLabel(UID, s.property, s.phase));
    EXPECT_EQ("tested at $$" + std::to_string(s.celsius) + "C$$",
              run().orientationLabel(UID, s.property, s.phase, s.orientation));
    EXPECT_EQ(s.phase == 0 ? "" : "quasi-optical free space spectroscopy method", str(d.getNote()));
    EXPECT_EQ(str(s.phase == 0 ? ReferencesGovernment::IJERT_WATER_DIELECTRIC_2014
                               : References::SR_METHANOL_WATER_DIELECTRIC_2019),
              str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.celsius + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
  EXPECT_EQ(nullptr, run().find(UID, EPS, 0, 1));
  EXPECT_EQ(nullptr, run().find(UID, EPS, 1, 3));
}

// The dielectric constant falls with frequency through the relaxation, from
// about 29 at 2.5 GHz to under 6 at 50 GHz, and lies between 4 and 6 from
// 110 GHz on (at 18 C constant, 4.604, from 165 GHz); warmer, the relaxation
// is faster and the constant at 110 GHz higher.  The dissipation factor is
// positive, peaks near 10 GHz above 1, meets itself at 15.4 GHz and 24 GHz,
// and at 110 GHz to 170 GHz falls with frequency and rises with
// temperature.
TEST(OrganicsHydrocarbonsP043_DielectricAndIndex, TheRelaxationRunsTheHandbookWay) {
  const BlockOfData& e25 = run().at(UID, EPS, 0, 0);
  EXPECT_NEAR(28.8, valueAt(e25, EPS, 2.5e9), 0.1);
  EXPECT_LT(valueAt(e25, EPS, 5e10), 6);
  for (double f = 3e9; f <= 5e10; f *= 1.2) EXPECT_LT(valueAt(e25, EPS, f), valueAt(e25, EPS, f / 1.2)) << f;
  const BlockOfData& e18 = run().at(UID, EPS, 1, 0);
  EXPECT_DOUBLE_EQ(4.604, valueAt(e18, EPS, 1.68e11));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& e = run().at(UID, EPS, 1, o);
    const BlockOfData& t = run().at(UID, TAN, 1, o);
    for (double f = 1.1e11; f <= 1.7e11; f += 5e9) {
      EXPECT_GT(valueAt(e, EPS, f), 4) << o << " " << f;
      EXPECT_LT(valueAt(e, EPS, f), 6) << o << " " << f;
      EXPECT_GT(valueAt(t, TAN, f), 0) << o << " " << f;
      if (f > 1.1e11) { EXPECT_LT(valueAt(t, TAN, f), valueAt(t, TAN, f - 5e9)) << o << " " << f; }
    }
    if (o > 0) {
      EXPECT_GT(valueAt(e, EPS, 1.1e11), valueAt(run().at(UID, EPS, 1, o - 1), EPS, 1.1e11));
      EXPECT_GT(valueAt(t, TAN, 1.4e11), valueAt(run().at(UID, TAN, 1, o - 1), TAN, 1.4e11));
    }
  }
  const BlockOfData& t25 = run().at(UID, TAN, 0, 0);
  double peak = 0, at = 0;
  for (double f = 2.5e9; f <= 5e10; f += 2.5e8) {
    const double v = valueAt(t25, TAN, f);
    EXPECT_GT(v, 0) << f;
    if (v > peak) peak = v, at = f;
  }
  EXPECT_GT(peak, 1);
  EXPECT_GT(at, 8e9);
  EXPECT_LT(at, 1.5e10);
  for (double b : {1.54e10, 2.4e10}) EXPECT_NEAR(valueAt(t25, TAN, b * (1 - 1e-12)), valueAt(t25, TAN, b * (1 + 1e-12)), 1e-5) << b;
}

// The refractive index: against the wavelength at 15, 20, 25 and 30 C (the
// 25 C curve from 404 nm), against the temperature from 288 K (not 288.15)
// to 303.15 K on eight lines, longest first, each named with one decimal
// and carrying its wavelength with two; the two families agree, nD 1.3289
// at 20 C falling 3.98e-4 /K, and every index falls with wavelength and
// with temperature.
TEST(OrganicsHydrocarbonsP043_DielectricAndIndex, TheRefractiveIndex) {
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  const std::string reference = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973);
  const int CELSIUS[] = {15, 20, 25, 30};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(CELSIUS[o]);
    const BlockOfData& d = run().at(UID, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_EQ(air, run().phaseLabel(UID, P::REFRACTIVE_INDEX_VS_WL, 0));
    EXPECT_EQ("tested at $$" + std::to_string(CELSIUS[o]) + "C$$",
              run().orientationLabel(UID, P::REFRACTIVE_INDEX_VS_WL, 0, o));
    EXPECT_EQ(air, str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(CELSIUS[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {CELSIUS[o] == 25 ? 404.0 : 434.0, 668});
    for (double l = d.getTemperature(0) + 4; l <= 668; l += 4)
      EXPECT_LT(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, l), valueAt(d, P::REFRACTIVE_INDEX_VS_WL, l - 4)) << l;
  }
  const double LINES[] = {ConstantsForRefractiveIndexData::He_red_667p81_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_C_656p28_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Hg_e_546p07_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::He_blue_501p57_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_f_486p13_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Hg_g_435p83_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_Gp_434p05_LINE_WAVELENGTH_NM};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(LINES[o]);
    const BlockOfData& d = run().at(UID, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(LINES[o])),
              run().orientationLabel(UID, P::REFRACTIVE_INDEX_VS_T, 0, o));
    EXPECT_DOUBLE_EQ(LINES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(air, str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {288, 303.15});
    EXPECT_NEAR(-3.98e-4, valueAt(d, P::REFRACTIVE_INDEX_VS_T, 303) - valueAt(d, P::REFRACTIVE_INDEX_VS_T, 302), 1e-9);
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15),
                valueAt(run().at(UID, P::REFRACTIVE_INDEX_VS_T, 0, o - 1), P::REFRACTIVE_INDEX_VS_T, 293.15));
    }
    for (int w = 0; w < 4; ++w) {
      const BlockOfData& c = run().at(UID, P::REFRACTIVE_INDEX_VS_WL, 0, w);
      if (LINES[o] < c.getTemperature(0)) continue;
      EXPECT_NEAR(valueAt(d, P::REFRACTIVE_INDEX_VS_T, CELSIUS[w] + 273.15),
                  valueAt(c, P::REFRACTIVE_INDEX_VS_WL, LINES[o]), 1e-4)
          << CELSIUS[w];
    }
  }
  EXPECT_EQ("measured at 434.1 nm", run().orientationLabel(UID, P::REFRACTIVE_INDEX_VS_T, 0, 7));
  EXPECT_NEAR(1.3289, valueAt(run().at(UID, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 293.15), 2e-4);
  // The last of the record's 256 sets; nothing follows methanol in its class.
  EXPECT_EQ(nullptr, run().find(UID, P::REFRACTIVE_INDEX_VS_T, 0, 8));
  EXPECT_EQ(run().start() + 2, run().end());
}

}  // namespace
