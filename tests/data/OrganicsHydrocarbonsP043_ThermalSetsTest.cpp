// Methanol's phase-level thermal sets (zDefineOrganicsHydrocarbonsP043)
// after its viscosity isobars: the vapour pressure, the gas's viscosity and
// the liquid's and gas's conductivity, heat capacity and specific heat of
// the solid, the liquid, the glass and the gas, the liquid's diffusivity
// and surface tension.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP042_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Methanol;

constexpr int SOLID = 0, LIQUID_P = 1, GLASS = 2, GAS_P = 4;

// Each set's slot, phase name, note, reference, fit, breakpoints and version.
TEST(OrganicsHydrocarbonsP043_ThermalSets, TheSetsAndTheirTexts) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const std::string idealGas = str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE);
  const std::string nasa = str(ReferencesThermo::NASA_TM_4513);
  const std::string change = str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$157.35K$$";
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  const std::string cp1985 = str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1985);
  const std::string cp1990 = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1990);
  const std::string liquid = str(PhaseOrientationNames::LIQUID_PHASE), gas = str(PhaseOrientationNames::GAS_PHASE);
  const struct {
    int property, phase;
    std::string label, note, reference;
    EquationTypeEnums::EquationFitTypes fit;
    std::vector<double> x;
    std::string version;
  } SETS[] = {
      {P::VAPOR_PRESSURE, 1, str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), "",
       str(ReferencesThermo::METHANEX_CORP_BROCHURE), EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, {273, 513.16}, v948},
      {P::VISCOSITY, GAS_P, gas, idealGas, nasa, EquationTypeEnums::POLYNOMINAL, {293, 1000, 5000}, v948},
      {P::THERMAL_CONDUCTIVITY, LIQUID_P, liquid, str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP),
       str(ReferencesThermo::METHANEX_CORP_BROCHURE) + sep +
           str(ReferencesInternationalJournalOfThermophysics::IJTP_P793_1989) + sep +
           str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021),
       EquationTypeEnums::POLYNOMINAL, {248, 373.16}, v948 + " 980 990"},
      {P::THERMAL_CONDUCTIVITY, GAS_P, gas, idealGas, nasa, EquationTypeEnums::POLYNOMINAL, {293, 1000, 5000}, v948},
      {P::HEAT_CAPACITY, SOLID, str(PhaseOrientationNames::SOLID_PHASE), change, cp1985, EquationTypeEnums::POLYNOMINAL,
       {0, 6, 20, 60, 157.35, 175.6}, "990"},
      {P::HEAT_CAPACITY, LIQUID_P, liquid, "", cp1990, EquationTypeEnums::POLYNOMINAL, {180, 420, 500}, v948 + " 990"},
      {P::HEAT_CAPACITY, GLASS, "glass", "", cp1985, EquationTypeEnums::POLYNOMINAL, {10, 40, 95, 100}, "990"},
      {P::HEAT_CAPACITY, GAS_P, gas, idealGas, nasa, EquationTypeEnums::POLYNOMINAL, {200, 1000, 5500}, v948},
      {P::THERMAL_DIFFUSIVITY, LIQUID_P, liquid, str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
       str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), EquationTypeEnums::POLYNOMINAL, {253, 337},
       v948 + " 980"},
      {P::SURFACE_TENSION, LIQUID_P, liquid, "in air atmosphere", str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972),
       EquationTypeEnums::POLYNOMINAL, {273, 333.16}, v948},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.property << " " << s.phase);
    const BlockOfData& d = set(s.property, s.phase);
    EXPECT_EQ(s.label, run().phaseLabel(UID, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.reference, str(d.getReference()));
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    if (s.property == P::HEAT_CAPACITY) {
      // Its specific-heat twin repeats everything but the coefficients.
      const BlockOfData& c = set(P::SPECIFIC_HEAT, s.phase);
      EXPECT_EQ(s.label, run().phaseLabel(UID, P::SPECIFIC_HEAT, s.phase));
      EXPECT_EQ(s.note, str(c.getNote()));
      EXPECT_EQ(s.reference, str(c.getReference()));
      EXPECT_EQ(s.version, str(c.getAddEditHistoryVersionStr()));
      expectBreakpoints(c, s.x);
    }
  }
  // The viscosity's phase-level sets: the two saturation phases and the gas.
  for (int phase : {SAT_LIQUID_PHASE, SAT_VAPOR_PHASE, GAS_P}) EXPECT_NE(nullptr, run().find(UID, P::VISCOSITY, phase));
}

// The specific heat is the heat capacity over the molar mass (32.042 g/mol,
// for the gas 32.04216) everywhere; the solid's starts at 0 at 0 K and
// steps down by 22 % at its transition at 157.35 K, 14.32 to 11.16
// cal/(mol-K); every other segment meets the next.
TEST(OrganicsHydrocarbonsP043_ThermalSets, TheSpecificHeatFollowsTheHeatCapacity) {
  for (int phase : {SOLID, LIQUID_P, GLASS, GAS_P}) {
    SCOPED_TRACE(phase);
    const BlockOfData& hc = set(P::HEAT_CAPACITY, phase);
    const BlockOfData& sh = set(P::SPECIFIC_HEAT, phase);
    const double mw = phase == GAS_P ? 32.04216 : 32.042;
    const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
    for (int j = 1; j <= 100; ++j) {
      const double T = lo + (hi - lo) * j / 100, before = lo + (hi - lo) * (j - 1) / 100;
      const double c = valueAt(hc, P::HEAT_CAPACITY, T);
      EXPECT_NEAR(c / mw, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-7 * c / mw) << T;
      if (phase != SOLID || before > 157.35 || T < 157.35) {
        EXPECT_GT(c, valueAt(hc, P::HEAT_CAPACITY, before)) << "rises with temperature at " << T;
      }
    }
    for (int k = 1; k < hc.getNumOfEqu(); ++k) {
      const double b = hc.getTemperature(k), below = valueAt(hc, P::HEAT_CAPACITY, b - 1e-9),
                   above = valueAt(hc, P::HEAT_CAPACITY, b + 1e-9);
      if (phase == SOLID && b == 157.35) {
        EXPECT_NEAR(14.32, below, 0.005);
        EXPECT_NEAR(11.16, above, 0.005);
        EXPECT_NEAR(0.22, 1 - above / below, 0.005);
      } else {
        EXPECT_NEAR(below, above, 1e-6 * below) << b;
      }
    }
  }
  EXPECT_DOUBLE_EQ(0, valueAt(set(P::HEAT_CAPACITY, SOLID), P::HEAT_CAPACITY, 0));
  EXPECT_DOUBLE_EQ(0, valueAt(set(P::SPECIFIC_HEAT, SOLID), P::SPECIFIC_HEAT, 0));
}

// The gas's viscosity is the dilute gas of the viscosity isobars (within
// 0.5 % of the 0.01 MPa isobar's vapour from 300 K to 630 K) and keeps
// rising to 5000 K; its conductivity is the Eucken relation k = eta / M (Cv
// + 9/4 R) of that viscosity and the gas's heat capacity, within 5 %.
TEST(OrganicsHydrocarbonsP043_ThermalSets, TheGasFollowsTheDiluteGasOfTheIsobars) {
  const BlockOfData& eta = set(P::VISCOSITY, GAS_P);
  const BlockOfData& k = set(P::THERMAL_CONDUCTIVITY, GAS_P);
  const BlockOfData& cp = set(P::HEAT_CAPACITY, GAS_P);
  const BlockOfData& lowest = isobar(P::VISCOSITY, 0);
  for (double T = 300; T <= 630; T += 10) {
    EXPECT_NEAR(valueAt(lowest, P::VISCOSITY, T), valueAt(eta, P::VISCOSITY, T), 0.005 * valueAt(eta, P::VISCOSITY, T))
        << T;
  }
  const double R = 8.314462618;
  double before = 0;
  for (double T = 300; T <= 5000; T += 50) {
    const double e = valueAt(eta, P::VISCOSITY, T);
    EXPECT_GT(e, before) << T;
    before = e;
    const double cv = valueAt(cp, P::HEAT_CAPACITY, T) * 4.184 - R;
    const double eucken = e / 0.032042 * (cv + 2.25 * R) / 100;  // W/(cm-K)
    EXPECT_NEAR(eucken, valueAt(k, P::THERMAL_CONDUCTIVITY, T), 0.05 * eucken) << T;
  }
}

// The liquid's diffusivity is k / (rho cp) of the liquid's conductivity,
// the saturated liquid's density and the liquid's specific heat (cal/(g-K)
// times 4.184), within 0.1 %.
TEST(OrganicsHydrocarbonsP043_ThermalSets, TheDiffusivityFollowsItsThreeSets) {
  const BlockOfData& a = set(P::THERMAL_DIFFUSIVITY, LIQUID_P);
  for (double T = 253; T <= 337; T += 4) {
    const double k = valueAt(set(P::THERMAL_CONDUCTIVITY, LIQUID_P), P::THERMAL_CONDUCTIVITY, T);
    const double rho = valueAt(set(P::DENSITY, SAT_LIQUID_PHASE), P::DENSITY, T);
    const double cp = valueAt(set(P::SPECIFIC_HEAT, LIQUID_P), P::SPECIFIC_HEAT, T) * 4.184;
    EXPECT_NEAR(k / (rho * cp), valueAt(a, P::THERMAL_DIFFUSIVITY, T), 1e-3 * k / (rho * cp)) << T;
  }
}

}  // namespace
