// The further sets of zDefineOrganicsHydrocarbonsP036: n-propylcyclohexane's
// liquid isobars of the 2010 jet-fuel report (density, dL/L, CTE and MTE at
// 0.5 to 40 MPa) with its bulk modulus and viscosity at one atmosphere, and
// o-xylene's conductivity of the 2014 reference correlation (liquid
// isobars, saturated liquid, dilute gas), viscosity and surface tension.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP036_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Cycloalkanes;
using Aromatics::expectIsobar;
using Liquids::LIQUID_PHASE;

constexpr long PROPYLCYCLOHEXANE = 17847;
constexpr long O_XYLENE = 2120;
constexpr int SATURATED = 2, DILUTE_GAS = 3;

const char* const PCH_PRESSURES[] = {"0.5 MPa", "10 MPa", "25 MPa", "40 MPa"};

std::string label(const char* p) { return str(UserLabels::getPressureMeasuredAtLabel(p)); }

// Each isobar at its pressure's orientation, the density noted by its
// label, the expansion by the label and its derivation; the report's,
// version 990, 270 K to 470 K, dL/L and MTE from 293 K.
TEST(OrganicsHydrocarbonsP036_PropylcyclohexaneAndXylene, PropylcyclohexaneIsobars) {
  const std::string derivation = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string report = str(ReferencesGovernment::NIST_6659_2010);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(PROPYLCYCLOHEXANE, p, LIQUID_PHASE));
    EXPECT_EQ(nullptr, run().find(PROPYLCYCLOHEXANE, p, LIQUID_PHASE, 4));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PROPYLCYCLOHEXANE, p, LIQUID_PHASE));
    for (int o = 0; o < 4; ++o) {
      const std::string l = label(PCH_PRESSURES[o]);
      expectIsobar(run(), PROPYLCYCLOHEXANE, p, o,
                   {l, l + (p == P::DENSITY ? "" : derivation), report, "990",
                    p == P::DL_L || p == P::MTE ? 293.0 : 0.0, {270, 470}});
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, run().at(PROPYLCYCLOHEXANE, p, LIQUID_PHASE, o).getEquationType());
    }
  }
  EXPECT_EQ("17847|24|1|3",
            str(run().at(PROPYLCYCLOHEXANE, P::DENSITY, LIQUID_PHASE, 3).getDatasetUniqueIdentifierStr()));
}

// The given 0.5 MPa isobar: 0.7941 g/cm^3 at 293 K, where its dL/L is
// zero; the supplied expansion of 10 MPa to 40 MPa is that of its own
// density.
TEST(OrganicsHydrocarbonsP036_PropylcyclohexaneAndXylene, PropylcyclohexaneExpansionOfItsDensity) {
  auto at = [](int p, int o) -> const BlockOfData& { return run().at(PROPYLCYCLOHEXANE, p, LIQUID_PHASE, o); };
  EXPECT_NEAR(0.7941, valueAt(at(P::DENSITY, 0), P::DENSITY, 293), 1e-4);
  EXPECT_NEAR(0, valueAt(at(P::DL_L, 0), P::DL_L, 293), 1e-11);
  for (int o = 1; o < 4; ++o) {
    SCOPED_TRACE(PCH_PRESSURES[o]);
    expectExpansionOfDensity(at(P::DENSITY, o), at(P::DL_L, o), at(P::CTE, o), at(P::MTE, o),
                             {270, 320, 370, 420, 470}, 0.01);
  }
}

// Compressed, the liquid is denser at every temperature, the more the
// hotter, and expands less.
TEST(OrganicsHydrocarbonsP036_PropylcyclohexaneAndXylene, PropylcyclohexaneCompressesMoreWhenHot) {
  auto rho = [](int o, double T) {
    return valueAt(run().at(PROPYLCYCLOHEXANE, P::DENSITY, LIQUID_PHASE, o), P::DENSITY, T);
  };
  for (double T = 270; T <= 470; T += 20) {
    for (int o = 1; o < 4; ++o) EXPECT_GT(rho(o, T), rho(o - 1, T)) << T << " K, orientation " << o;
    if (T > 270) {
      EXPECT_GT(rho(3, T) / rho(0, T), rho(3, T - 20) / rho(0, T - 20)) << T;
    }
  }
  for (int o = 1; o < 4; ++o)
    EXPECT_LT(valueAt(run().at(PROPYLCYCLOHEXANE, P::DL_L, LIQUID_PHASE, o), P::DL_L, 470),
              valueAt(run().at(PROPYLCYCLOHEXANE, P::DL_L, LIQUID_PHASE, o - 1), P::DL_L, 470))
        << o;
}

// At one atmosphere, orientation 0: the bulk modulus and the viscosity
// calculated from the kinematic viscosity (ln of Pa-s in 1/T).
TEST(OrganicsHydrocarbonsP036_PropylcyclohexaneAndXylene, PropylcyclohexaneAtOneAtmosphere) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const BlockOfData& k = run().at(PROPYLCYCLOHEXANE, P::BULK_MODULUS, LIQUID_PHASE, 0);
  const BlockOfData& v = run().at(PROPYLCYCLOHEXANE, P::VISCOSITY, LIQUID_PHASE, 0);
  for (int p : {P::BULK_MODULUS, P::VISCOSITY}) {
    EXPECT_EQ(atm, run().orientationLabel(PROPYLCYCLOHEXANE, p, LIQUID_PHASE, 0));
    EXPECT_EQ(nullptr, run().find(PROPYLCYCLOHEXANE, p, LIQUID_PHASE, 1));
  }
  EXPECT_EQ(atm, str(k.getNote()));
  EXPECT_EQ(atm + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_KINEMATIC_VISCOSITY), str(v.getNote()));
  expectBreakpoints(k, {278, 343.16});
  expectBreakpoints(v, {293, 373.16});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, k.getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
  for (const BlockOfData* d : {&k, &v}) {
    EXPECT_EQ(str(ReferencesGovernment::NIST_6659_2010), str(d->getReference()));
    EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
  }
  EXPECT_NEAR(1.358, valueAt(k, P::BULK_MODULUS, 293), 1e-3);
  EXPECT_NEAR(1.011e-3, valueAt(v, P::VISCOSITY, 293), 1e-6);
}

// o-Xylene's liquid conductivity isobars: per pressure its orientation,
// breakpoints and segment degrees.
struct XyleneIsobar {
  const char* pressure;
  std::vector<double> x;
};
const XyleneIsobar XYLENE[] = {{"15 MPa", {260, 495, 653.16}},
                               {"30 MPa", {270, 523, 653.16}},
                               {"45 MPa", {280, 528, 653.16}},
                               {"60 MPa", {290, 528, 653.16}},
                               {"70 MPa", {300, 458, 628.16}}};

// Noted by their labels, the 2014 correlation, version 990; two pieces
// each that meet at the inner breakpoint; the conductivity rises with
// pressure and falls with temperature.
TEST(OrganicsHydrocarbonsP036_PropylcyclohexaneAndXylene, XyleneConductivityIsobars) {
  const std::string correlation = str(ReferencesThermo::PHYS_CHEM_REF_DATA_TC_2014);
  EXPECT_EQ(nullptr, run().find(O_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE));
  EXPECT_EQ(nullptr, run().find(O_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 5));
  for (int o = 0; o < 5; ++o) {
    const XyleneIsobar& i = XYLENE[o];
    const std::string l = label(i.pressure);
    expectIsobar(run(), O_XYLENE, P::THERMAL_CONDUCTIVITY, o, {l, l, correlation, "990", 0, i.x});
    const BlockOfData& d = run().at(O_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o);
    const double join = i.x[1];
    EXPECT_NEAR(valueAt(d, P::THERMAL_CONDUCTIVITY, join - 1e-9), valueAt(d, P::THERMAL_CONDUCTIVITY, join + 1e-9),
                1e-11);
    for (double T = i.x[0] + 10; T < i.x[2] - 15; T += 20) {
      EXPECT_LT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), valueAt(d, P::THERMAL_CONDUCTIVITY, T - 10)) << T;
      if (o > 0) {
        EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T),
                  valueAt(run().at(O_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o - 1), P::THERMAL_CONDUCTIVITY, T))
            << i.pressure << " at " << T;
      }
    }
  }
  EXPECT_NEAR(9.3765e-4,
              valueAt(run().at(O_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0), P::THERMAL_CONDUCTIVITY, 495), 1e-8);
}

// The saturated liquid (phase 2, two versions) and the dilute gas (phase
// 3) of the same correlation; the viscosity of the 1982 measurements and
// the surface tension in air of the 1972 compilation, both of the liquid.
TEST(OrganicsHydrocarbonsP036_PropylcyclohexaneAndXylene, XyleneStatesViscosityAndSurfaceTension) {
  const BlockOfData& sat = run().at(O_XYLENE, P::THERMAL_CONDUCTIVITY, SATURATED);
  const BlockOfData& gas = run().at(O_XYLENE, P::THERMAL_CONDUCTIVITY, DILUTE_GAS);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run().phaseLabel(O_XYLENE, P::THERMAL_CONDUCTIVITY, SATURATED));
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), run().phaseLabel(O_XYLENE, P::THERMAL_CONDUCTIVITY, DILUTE_GAS));
  EXPECT_EQ("2120|1|2|-1", str(sat.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("948 990", str(sat.getAddEditHistoryVersionStr()));
  EXPECT_EQ("990", str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(sat, {250, 498, 623.16});
  expectBreakpoints(gas, {250, 700});
  for (const BlockOfData* d : {&sat, &gas}) {
    EXPECT_EQ("", str(d->getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_TC_2014), str(d->getReference()));
  }
  // The saturated liquid conducts less than the compressed one, the gas far
  // less; the gas's conductivity rises with temperature.
  for (double T = 300; T <= 620; T += 40) {
    EXPECT_LT(valueAt(sat, P::THERMAL_CONDUCTIVITY, T),
              valueAt(run().at(O_XYLENE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0), P::THERMAL_CONDUCTIVITY, T));
    EXPECT_LT(valueAt(gas, P::THERMAL_CONDUCTIVITY, T), valueAt(sat, P::THERMAL_CONDUCTIVITY, T));
    EXPECT_GT(valueAt(gas, P::THERMAL_CONDUCTIVITY, T + 40), valueAt(gas, P::THERMAL_CONDUCTIVITY, T));
  }
  const BlockOfData& v = run().at(O_XYLENE, P::VISCOSITY, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_VISCOSITY_110MPA_1982), str(v.getReference()));
  EXPECT_EQ("980", str(v.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
  expectBreakpoints(v, {293, 348.16});
  EXPECT_NEAR(8.06e-4, valueAt(v, P::VISCOSITY, 293), 5e-6);
  const BlockOfData& st = run().at(O_XYLENE, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ("in air atmosphere", str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_ST_1972), str(st.getReference()));
  EXPECT_EQ("948", str(st.getAddEditHistoryVersionStr()));
  expectBreakpoints(st, {273, 373.16});
}

}  // namespace
