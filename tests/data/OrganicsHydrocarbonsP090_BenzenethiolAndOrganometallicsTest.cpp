// Benzenethiol, allyl isothiocyanate, copper(II) acetylacetonate and
// trimethyl gallium of zDefineOrganicsHydrocarbonsP090: benzenethiol's
// density and vapour pressure in two phases each and its surface tension;
// the isothiocyanate's solid density and surface tension; the thin film's
// permittivity at eight temperatures and AC conductivity at ten
// frequencies; trimethyl gallium's gas and its vapour pressure at phase 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP090_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p090;

const char *const FILM = "299 nm thick film with 80 nm thick evaporated gold electrodes";

std::string identifier(long uid, int property, int phase, int orientation = -1) {
  return str(run().at(uid, property, phase, orientation).getDatasetUniqueIdentifierStr());
}

// Benzenethiol's five sets: the liquid's density and the saturated
// vapour's density and vapour pressure of the CAMEO record, the vapour
// pressure over the entire range of the 1983 paper and the 1972 surface
// tension.
TEST(OrganicsHydrocarbonsP090_BenzenethiolAndOrganometallics, BenzenethiolsSets) {
  p089::expectDensity(run(), BENZENETHIOL, LIQUID_SLOT, str(PhaseOrientationNames::LIQUID_PHASE), 1.07, cameo("1316"),
                      "990");
  EXPECT_EQ("17959|24|1|-1", identifier(BENZENETHIOL, P::DENSITY, LIQUID_SLOT));
  EXPECT_EQ("17959|24|2|-1", identifier(BENZENETHIOL, P::DENSITY, SLOT_2));
  EXPECT_EQ("17959|18|2|-1", identifier(BENZENETHIOL, P::VAPOR_PRESSURE, SLOT_2));
  EXPECT_EQ("17959|18|1|-1", identifier(BENZENETHIOL, P::VAPOR_PRESSURE, LIQUID_SLOT));
  const std::string vapour = str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
  const BlockOfData &rho = run().at(BENZENETHIOL, P::DENSITY, SLOT_2);
  EXPECT_EQ(vapour, run().phaseLabel(BENZENETHIOL, P::DENSITY, SLOT_2));
  EXPECT_EQ("", str(rho.getNote()));
  EXPECT_EQ(cameo("1316"), str(rho.getReference()));
  expectBreakpoints(rho, {297, 366.5, 436});
  const BlockOfData &vp2 = run().at(BENZENETHIOL, P::VAPOR_PRESSURE, SLOT_2);
  EXPECT_EQ(vapour, str(vp2.getNote()));
  EXPECT_EQ(cameo("1316"), str(vp2.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp2.getEquationType());
  expectBreakpoints(vp2, {297, 436});
  const BlockOfData &vp1 = run().at(BENZENETHIOL, P::VAPOR_PRESSURE, LIQUID_SLOT);
  EXPECT_EQ(str(PhaseOrientationNames::ENTIRE_RANGE_VP), run().phaseLabel(BENZENETHIOL, P::VAPOR_PRESSURE, LIQUID_SLOT));
  EXPECT_EQ("", str(vp1.getNote()));
  EXPECT_EQ(vp1983(), str(vp1.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp1.getEquationType());
  expectBreakpoints(vp1, {235, 328, 485.1});
  EXPECT_EQ(4, p085::degreeOf(vp1, 0));
  EXPECT_EQ(4, p085::degreeOf(vp1, 1));
  // The saturated vapour's pressure follows the entire range's over its
  // own range; the quoted curve gives 1.910 mm Hg at 298 K.
  for (double T : Alcohols::overRange(vp2)) {
    const double p = valueAt(vp1, P::VAPOR_PRESSURE, T);
    EXPECT_NEAR(p, valueAt(vp2, P::VAPOR_PRESSURE, T), 0.002 * p) << T << " K";
  }
  EXPECT_NEAR(1.910, valueAt(vp1, P::VAPOR_PRESSURE, 298), 0.001);
  const BlockOfData &sigma = run().at(BENZENETHIOL, P::SURFACE_TENSION, LIQUID_SLOT);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_V1_P841_1972), str(sigma.getReference()));
  EXPECT_EQ("", str(sigma.getNote()));
  expectBreakpoints(sigma, {273, 363.16});
  EXPECT_NEAR(0.0391235, valueAt(sigma, P::SURFACE_TENSION, 293.15), 1e-7);
}

// Allyl isothiocyanate: the CAMEO record's density for the solid phase and
// the 1972 compilation's surface tension, a straight line.
TEST(OrganicsHydrocarbonsP090_BenzenethiolAndOrganometallics, AllylIsothiocyanatesSets) {
  p089::expectDensity(run(), ALLYL_ISOTHIOCYANATE, SOLID_SLOT, str(PhaseOrientationNames::SOLID_PHASE), 1.13,
                      cameo("2367"), "990");
  const BlockOfData &sigma = run().at(ALLYL_ISOTHIOCYANATE, P::SURFACE_TENSION, LIQUID_SLOT);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE),
            run().phaseLabel(ALLYL_ISOTHIOCYANATE, P::SURFACE_TENSION, LIQUID_SLOT));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_V1_P841_1972), str(sigma.getReference()));
  EXPECT_EQ("990", str(sigma.getAddEditHistoryVersionStr()));
  expectBreakpoints(sigma, {273, 413.16});
  EXPECT_EQ(1, p085::degreeOf(sigma));
}

// The film's permittivity against frequency: one orientation per test
// temperature, its label a literal, the reference temperature the Celsius
// value converted at load; the middle breakpoint at 90 kHz for 30 C alone.
TEST(OrganicsHydrocarbonsP090_BenzenethiolAndOrganometallics, TheFilmsPermittivityFamily) {
  const int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  const std::string reference = str(run().at(COPPER_ACETYLACETONATE, DK, 0, 0).getReference());
  EXPECT_EQ(0u, reference.find("Journal of Electronic Materials, v48, No. 6, p3736 (2019)"));
  EXPECT_EQ("299 nm thick film", run().phaseLabel(COPPER_ACETYLACETONATE, DK, 0));
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const int t = 30 + 10 * k;
    const BlockOfData &d = run().at(COPPER_ACETYLACETONATE, DK, 0, k);
    EXPECT_EQ("tested at $$" + std::to_string(t) + "C$$", run().orientationLabel(COPPER_ACETYLACETONATE, DK, 0, k));
    EXPECT_EQ(FILM, str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(t + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    expectBreakpoints(d, {300, k == 0 ? 90000.0 : 500000.0, 5000000});
    EXPECT_EQ(4, p085::degreeOf(d, 0));
    EXPECT_EQ(4, p085::degreeOf(d, 1));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    // It falls with frequency, and at each frequency it rises with the
    // test temperature, by less than a tenth per 10 K.
    double before = 1e30;
    for (double lnf = std::log(300.0); lnf <= std::log(5e6); lnf += 0.25) {
      const double e = valueAt(d, DK, std::exp(lnf));
      EXPECT_LT(e, before + 1e-9) << std::exp(lnf) << " Hz";
      before = e;
      if (k > 0) {
        const double cooler = valueAt(run().at(COPPER_ACETYLACETONATE, DK, 0, k - 1), DK, std::exp(lnf));
        EXPECT_GT(e, cooler) << std::exp(lnf) << " Hz";
        EXPECT_LT(e, 1.1 * cooler) << std::exp(lnf) << " Hz";
      }
    }
  }
  // Worked from the quoted 30 C curve: 42.19 at 300 Hz, 14.66 at 5 MHz.
  EXPECT_NEAR(42.187, valueAt(run().at(COPPER_ACETYLACETONATE, DK, 0, 0), DK, 300), 0.001);
  EXPECT_NEAR(14.661, valueAt(run().at(COPPER_ACETYLACETONATE, DK, 0, 0), DK, 5e6), 0.001);
}

// The film's AC conductivity: one orientation per frequency, its label
// built at load and repeated inside its note; the stored equation is the
// resistivity's, which the conductivity reads back as its reciprocal.
TEST(OrganicsHydrocarbonsP090_BenzenethiolAndOrganometallics, TheFilmsConductivityFamily) {
  const int SIGMA = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
  const char *FREQUENCIES[] = {"30 kHz", "50 kHz", "90 kHz", "100 kHz", "500 kHz",
                               "1 MHz",  "2 MHz",  "3 MHz",  "4 MHz",   "5 MHz"};
  const std::string reference = str(
      run().at(COPPER_ACETYLACETONATE, DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getReference());
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(COPPER_ACETYLACETONATE, SIGMA, 0));
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData &d = run().at(COPPER_ACETYLACETONATE, SIGMA, 0, k);
    const std::string label = std::string("AC at ") + FREQUENCIES[k];
    EXPECT_EQ(label, run().orientationLabel(COPPER_ACETYLACETONATE, SIGMA, 0, k));
    EXPECT_EQ(std::string(FILM) + ", " + label + ", data was smoothed", str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    expectBreakpoints(d, {303, 373.16});
    EXPECT_EQ(1, p085::degreeOf(d));
  }
  EXPECT_NEAR(1.89255e-12, valueAt(run().at(COPPER_ACETYLACETONATE, SIGMA, 0, 0), SIGMA, 303), 1e-16);
  EXPECT_NEAR(2.98057e-6, valueAt(run().at(COPPER_ACETYLACETONATE, SIGMA, 0, 9), SIGMA, 373.16), 1e-10);
  p089::expectDensity(run(), COPPER_ACETYLACETONATE, SOLID_SLOT, str(PhaseOrientationNames::SOLID_PHASE), 0.721,
                      "https://en.wikipedia.org/wiki/Copper(II)_acetylacetonate",
                      str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY).c_str());
}

// Trimethyl gallium: the gas's viscosity and conductivity at phase 2, the
// vapour pressure over the entire range at phase 0, all of NIST standard
// reference database 134 with their uncertainty for the note.
TEST(OrganicsHydrocarbonsP090_BenzenethiolAndOrganometallics, TrimethylGalliumsSets) {
  const std::string reference = str(ReferencesGovernment::NIST_STD_REF_DB_134_BASE) + " (trimethyl gallium)";
  const struct {
    int property, slot;
    const char *label, *note;
    double low, high;
  } SETS[] = {
      {P::VISCOSITY, SLOT_2, "gas", "10% uncertainty", 200, 1000},
      {P::THERMAL_CONDUCTIVITY, SLOT_2, "gas", "10% uncertainty", 280, 1000},
      {P::VAPOR_PRESSURE, SOLID_SLOT, "entire range", "5% uncertainty", 200, 500},
  };
  for (const auto &s : SETS) {
    SCOPED_TRACE(s.property);
    const BlockOfData &d = run().at(TRIMETHYL_GALLIUM, s.property, s.slot);
    EXPECT_EQ(s.label, run().phaseLabel(TRIMETHYL_GALLIUM, s.property, s.slot));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.low, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(s.high, d.getTemperature(d.getNumOfEqu()));
  }
  EXPECT_EQ("2141|18|0|-1", identifier(TRIMETHYL_GALLIUM, P::VAPOR_PRESSURE, SOLID_SLOT));
  const BlockOfData &vp = run().at(TRIMETHYL_GALLIUM, P::VAPOR_PRESSURE, SOLID_SLOT);
  EXPECT_DOUBLE_EQ(299, vp.getTemperature(1));
  EXPECT_NEAR(224.26, valueAt(vp, P::VAPOR_PRESSURE, 298.15), 0.01);
  EXPECT_NEAR(763.90, valueAt(vp, P::VAPOR_PRESSURE, 328.8), 0.01);
}

} // namespace
