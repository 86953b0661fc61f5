// n-Heptane (zDefineOrganicsHydrocarbonsP013): the liquid's diffusivity,
// the viscosity of the saturated liquid and the liquid isobars, the surface
// tension, the heat capacity and specific heat of the liquid and the ideal
// gas, the bulk modulus, the vapour pressure and the refractive index.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP011_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;

constexpr long HEPTANE = 2112;
const Fluids& run() { return classRun(13, 40, 4); }
const BlockOfData& liquid(int property, int o = -1) { return run().at(HEPTANE, property, LIQUID_PHASE, o); }

// The diffusivity follows k / (rho c 4.184) of the one-atmosphere
// conductivity, the saturated-liquid density and the liquid's specific
// heat within 6.3e-4.
TEST(OrganicsHydrocarbonsP013_HeptaneProperties, DiffusivityFromConductivitySpecificHeatAndDensity) {
  const BlockOfData& a = liquid(P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(Liquids::isobarLabel("0.1 MPa") + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(a.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.getReference()));
  expectBreakpoints(a, {250, 360});
  for (double T : {250.0, 280.0, 300.0, 330.0, 360.0}) {
    const double k = valueAt(liquid(P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
    const double rho = valueAt(run().at(HEPTANE, P::DENSITY, 2), P::DENSITY, T);
    const double c = valueAt(liquid(P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, T);
    EXPECT_NEAR(k / (rho * c * 4.184), valueAt(a, P::THERMAL_DIFFUSIVITY, T),
                6.3e-4 * valueAt(a, P::THERMAL_DIFFUSIVITY, T))
        << T;
  }
  EXPECT_NEAR(7.974e-4, valueAt(a, P::THERMAL_DIFFUSIVITY, 300), 1e-6);
}

// The viscosity: the saturated liquid (version 908 952) and 14 isobars,
// ln of the viscosity over 1/T; each isobar more viscous than the one below
// it, the supplied ones between 5 and 65 MPa too.
TEST(OrganicsHydrocarbonsP013_HeptaneProperties, ViscosityIsobars) {
  const BlockOfData& s = run().at(HEPTANE, P::VISCOSITY, 2);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, s.getEquationType());
  EXPECT_EQ("908 952", str(s.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(s.getNote()));
  const char* const pressures[] = {"0.1 MPa", "5 MPa",  "10 MPa", "15 MPa", "20 MPa", "25 MPa", "30 MPa",
                                   "35 MPa",  "40 MPa", "45 MPa", "50 MPa", "55 MPa", "60 MPa", "65 MPa"};
  EXPECT_EQ(nullptr, run().find(HEPTANE, P::VISCOSITY, LIQUID_PHASE, 14));
  for (int o = 0; o < 14; ++o) {
    SCOPED_TRACE(pressures[o]);
    const BlockOfData& d = liquid(P::VISCOSITY, o);
    const std::string label = Liquids::isobarLabel(pressures[o]);
    EXPECT_EQ(label, run().orientationLabel(HEPTANE, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(o == 0
                  ? label
                  : label + ", " + str(ReferencesInternationalJournalOfThermophysics::IJTP_P801_1991_VISCO_BASE_NOTE),
              str(d.getNote()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {o == 0 ? 278.0 : 293.0, 323.16});
    for (double T : {293.0, 308.0, 323.16}) {
      if (o > 0) { EXPECT_GT(valueAt(d, P::VISCOSITY, T), valueAt(liquid(P::VISCOSITY, o - 1), P::VISCOSITY, T)) << T; }
      if (o > 0) { EXPECT_GT(valueAt(d, P::VISCOSITY, T), valueAt(d, P::VISCOSITY, T + 1)) << T; }
    }
  }
  EXPECT_NEAR(4.349e-4, valueAt(liquid(P::VISCOSITY, 1), P::VISCOSITY, 293), 1e-7);
  EXPECT_EQ(std::string("2112|26|1|13"), str(liquid(P::VISCOSITY, 13).getDatasetUniqueIdentifierStr()));
}

// The heat capacity and specific heat of the liquid (divisor 100.205) and
// of the ideal gas (divisor 100.2), each pair on one set of breakpoints and
// continuous at its inner one; the surface tension and bulk modulus.
TEST(OrganicsHydrocarbonsP013_HeptaneProperties, HeatCapacitySpecificHeatSurfaceTensionAndBulkModulus) {
  struct Pair {
    int phase;
    double divisor;
    std::vector<double> x;
  };
  for (const Pair& pair : {Pair{LIQUID_PHASE, 100.205, {183, 290, 480}}, Pair{3, 100.2, {200, 430, 1000}}}) {
    SCOPED_TRACE(pair.phase);
    const BlockOfData& hc = run().at(HEPTANE, P::HEAT_CAPACITY, pair.phase);
    const BlockOfData& cp = run().at(HEPTANE, P::SPECIFIC_HEAT, pair.phase);
    expectBreakpoints(hc, pair.x);
    expectBreakpoints(cp, pair.x);
    EXPECT_EQ(str(hc.getNote()), str(cp.getNote()));
    EXPECT_EQ(str(hc.getReference()), str(cp.getReference()));
    for (int k = 0; k <= 20; ++k) {
      const double T = pair.x[0] + (pair.x[2] - pair.x[0]) * k / 20;
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / pair.divisor, valueAt(cp, P::SPECIFIC_HEAT, T),
                  1e-8 * valueAt(cp, P::SPECIFIC_HEAT, T))
          << T;
    }
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, pair.x[1] - 1e-9), valueAt(hc, P::HEAT_CAPACITY, pair.x[1] + 1e-9), 1e-6);
  }
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(HEPTANE, P::HEAT_CAPACITY, 3));
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), run().phaseLabel(HEPTANE, P::THERMAL_CONDUCTIVITY, 3));
  EXPECT_NEAR(53.749, valueAt(liquid(P::HEAT_CAPACITY), P::HEAT_CAPACITY, 298.15), 1e-3);
  EXPECT_NEAR(0.53639, valueAt(liquid(P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, 298.15), 1e-5);
  const BlockOfData& st = liquid(P::SURFACE_TENSION);
  EXPECT_EQ("in CC(N2)CC atmosphere", str(st.getNote()));
  EXPECT_NE(std::string::npos,
            str(st.getReference()).find(str(ReferencesThermo::PHYS_CHEM_REF_DATA_SURFACE_TENSION_1972)));
  expectBreakpoints(st, {273, 363.16});
  const BlockOfData& b = liquid(P::BULK_MODULUS);
  EXPECT_EQ(str(References::JSC_ETHYL_BENZOATE_MIXTURES_2012), str(b.getReference()));
  EXPECT_EQ(str(CommonData::N_HEPTANE_BULK_EQN), str(b.getEquation(0)));
  EXPECT_NEAR(0.9135, valueAt(b, P::BULK_MODULUS, 293), 1e-4);
}

// The vapour pressure under phase 1, named the saturated liquid, two
// segments meeting at 330 K; about 51.4 mm Hg at 300 K.
TEST(OrganicsHydrocarbonsP013_HeptaneProperties, VapourPressure) {
  const BlockOfData& vp = liquid(P::VAPOR_PRESSURE);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run().phaseLabel(HEPTANE, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ(str(ReferencesGovernment::NIST_2019_DMC_HEPTANE_DENSITIES), str(vp.getReference()));
  expectBreakpoints(vp, {183, 330, 540});
  EXPECT_NEAR(51.4, valueAt(vp, P::VAPOR_PRESSURE, 300), 0.1);
  EXPECT_NEAR(valueAt(vp, P::VAPOR_PRESSURE, 330 - 1e-9), valueAt(vp, P::VAPOR_PRESSURE, 330 + 1e-9),
              1e-6 * valueAt(vp, P::VAPOR_PRESSURE, 330));
}

// The refractive index: versus wavelength at 20, 25 and 30 C, the 25 C
// curve the mean of the other two; versus temperature at seven lines, each
// a line through its 20 C and 30 C values.
TEST(OrganicsHydrocarbonsP013_HeptaneProperties, RefractiveIndex) {
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  const double nm[] = {667.81, 656.28, 589.26, 546.07, 501.57, 486.13, 435.83};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(HEPTANE, WL, 0, o);
    EXPECT_EQ(std::string("tested at $$") +
                  (o == 0   ? "20"
                   : o == 1 ? "25"
                            : "30") +
                  "C$$",
              run().orientationLabel(HEPTANE, WL, 0, o));
    EXPECT_DOUBLE_EQ(293.15 + 5 * o, d.getRefTemperatureK());
    expectBreakpoints(d, {435.83, 667.81});
  }
  EXPECT_EQ(nullptr, run().find(HEPTANE, WL, 0, 3));
  EXPECT_EQ(nullptr, run().find(HEPTANE, RT, 0, 7));
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(nm[o]);
    const BlockOfData& t = run().at(HEPTANE, RT, 0, o);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(nm[o])),
              run().orientationLabel(HEPTANE, RT, 0, o));
    EXPECT_DOUBLE_EQ(nm[o], t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    expectBreakpoints(t, {293.15, 303.15});
    for (int k = 0; k < 3; ++k) {
      const double vsT = valueAt(t, RT, 293.15 + 5 * k);
      EXPECT_NEAR(vsT, valueAt(run().at(HEPTANE, WL, 0, k), WL, nm[o]), 2e-5) << k;
    }
    EXPECT_NEAR(
        0.5 * (valueAt(run().at(HEPTANE, WL, 0, 0), WL, nm[o]) + valueAt(run().at(HEPTANE, WL, 0, 2), WL, nm[o])),
        valueAt(run().at(HEPTANE, WL, 0, 1), WL, nm[o]), 1e-8);
  }
  EXPECT_EQ("measured at 667.8 nm", run().orientationLabel(HEPTANE, RT, 0, 0));
  EXPECT_EQ(std::string("2112|46|0|6"), str(run().at(HEPTANE, RT, 0, 6).getDatasetUniqueIdentifierStr()));
}

}  // namespace
