// 2-Propanol (zDefineOrganicsHydrocarbonsP045): the record's identity and
// its count of sets; the viscosity isobars at their orientations, labels
// and notes; the liquid's density and the expansion of it; the heat
// capacities and specific heats of the solid, the liquid and the ideal gas
// with the diffusivity; the refractive index at its wavelengths and test
// temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP045_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p045;
using Alcohols::expectExpansion;
using Alcohols::overRange;

constexpr int SOLID = 0;

TEST(OrganicsHydrocarbonsP045_Propanol, TheFirstRecord) {
  const Material& m = run().record(0);
  Alcohols::expectIdentity(m, {17038, "CC(C3H8O)CC (2-propanol)", "67-63-0", "200-661-7",
                               "propyl alcohol ISOPROPANOL ISO-PROPYL ALCOHOL", 3, 8, 1, 185, 355.8, 60.1, 38});
  // The critical temperature, 511.15 K, prints as printf rounds the stored
  // double; the pressure with two decimals.
  EXPECT_EQ("critical point: $$511.1K$$ and SS(5.10 MPa)SS", str(m.getMaterialNote()));
  EXPECT_EQ(0, countSets(m).singles);
}

// Thirteen viscosity isobars, orientations 0 to 12, no phase-level set;
// each labelled by its pressure and noted by the label, the extrapolation
// to 20 C and the method; each more viscous than the one below it.
TEST(OrganicsHydrocarbonsP045_Propanol, ViscosityIsobars) {
  const char* pressures[] = {nullptr,    "9.9 MPa",  "19.7 MPa", "29.5 MPa", "39.3 MPa", "49.1 MPa", "58.9 MPa",
                             "68.8 MPa", "78.6 MPa", "88.4 MPa", "98.2 MPa", "108 MPa",  "117.8 MPa"};
  EXPECT_EQ(13, countSets(run().byId(PROPANOL_2), P::VISCOSITY).curves);
  EXPECT_EQ(nullptr, DataTest::dataSet(run().byId(PROPANOL_2), P::VISCOSITY, LIQUID_PHASE, -1));
  for (int o = 0; o <= 12; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(PROPANOL_2, P::VISCOSITY, LIQUID_PHASE, o);
    const std::string label = o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                                     : str(UserLabels::getPressureMeasuredAtLabel(pressures[o]));
    EXPECT_EQ(label, run().orientationLabel(PROPANOL_2, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(label + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " +
                  str(ReferencesInternationalJournalOfThermophysics::IJTP_P147_1987_BASE_NOTE),
              str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P147_1987), str(d.getReference()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {293, 323.16});
    if (o > 0) {
      for (double T : overRange(d, 4))
        EXPECT_GT(valueAt(d, P::VISCOSITY, T),
                  valueAt(run().at(PROPANOL_2, P::VISCOSITY, LIQUID_PHASE, o - 1), P::VISCOSITY, T));
    }
  }
  EXPECT_EQ("at SS(108 MPa)SS", run().orientationLabel(PROPANOL_2, P::VISCOSITY, LIQUID_PHASE, 11));
  EXPECT_EQ("17038|26|1|12", str(run().at(PROPANOL_2, P::VISCOSITY, LIQUID_PHASE, 12).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(2.395664e-3, valueAt(run().at(PROPANOL_2, P::VISCOSITY, LIQUID_PHASE, 0), P::VISCOSITY, 293), 1e-9);
  EXPECT_NEAR(5.833291e-3, valueAt(run().at(PROPANOL_2, P::VISCOSITY, LIQUID_PHASE, 12), P::VISCOSITY, 293), 1e-9);
}

// The phase-level liquid sets of the 1973 review, with empty notes: the
// density and its expansion (dL/L within 7e-6 of the density's and zero at
// 293 K, the CTE its slope, the MTE within 5e-4 of dL/L / (T - 293 K)); the
// vapour pressure alone named by the saturated liquid.
TEST(OrganicsHydrocarbonsP045_Propanol, TheLiquidAndItsExpansion) {
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(PROPANOL_2, p, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PROPANOL_2, p, LIQUID_PHASE));
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {253, 353.15});
  }
  expectExpansion(run().at(PROPANOL_2, P::DENSITY, LIQUID_PHASE), run().at(PROPANOL_2, P::DL_L, LIQUID_PHASE),
                  run().at(PROPANOL_2, P::CTE, LIQUID_PHASE), run().at(PROPANOL_2, P::MTE, LIQUID_PHASE), 7e-6, 5e-4,
                  1e-14);
  EXPECT_NEAR(0.785453, valueAt(run().at(PROPANOL_2, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293), 1e-6);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run().phaseLabel(PROPANOL_2, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_NEAR(776.129, valueAt(run().at(PROPANOL_2, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 355.8), 1e-3);
  // The conductivity runs past the boiling point, at the saturated vapour
  // pressure there, as its note says.
  const BlockOfData& k = run().at(PROPANOL_2, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_GT(k.getTemperature(1), run().byId(PROPANOL_2).getTbp());
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(k.getNote()));
  EXPECT_EQ("980 988", str(k.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(1.345296e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 300), 1e-9);
}

// The sources' specific heats are their heat capacities over 60.0956 g/mol
// in the solid, the liquid and the ideal gas; the solid ends at 185.26 K,
// where the liquid begins, with the step of the melting there.  The
// diffusivity is the conductivity over the density at 293 K (the constant
// density its note names), the specific heat and 4.184.
TEST(OrganicsHydrocarbonsP045_Propanol, HeatCapacitiesAndDiffusivity) {
  for (int phase : {SOLID, LIQUID_PHASE, IDEAL_GAS}) {
    SCOPED_TRACE(phase);
    Alcohols::expectSpecificHeatOf(run().at(PROPANOL_2, P::HEAT_CAPACITY, phase),
                                   run().at(PROPANOL_2, P::SPECIFIC_HEAT, phase), 60.0956, 1e-7);
  }
  const BlockOfData& solid = run().at(PROPANOL_2, P::HEAT_CAPACITY, SOLID);
  const BlockOfData& liquid = run().at(PROPANOL_2, P::HEAT_CAPACITY, LIQUID_PHASE);
  EXPECT_DOUBLE_EQ(185.26, solid.getTemperature(3));
  EXPECT_DOUBLE_EQ(185.26, liquid.getTemperature(0));
  EXPECT_LT(valueAt(solid, P::HEAT_CAPACITY, 185.26), valueAt(liquid, P::HEAT_CAPACITY, 185.26));
  expectBreakpoints(run().at(PROPANOL_2, P::HEAT_CAPACITY, IDEAL_GAS), {100, 700, 1500});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1986_BASE_NOTE),
            str(run().at(PROPANOL_2, P::SPECIFIC_HEAT, IDEAL_GAS).getNote()));
  const BlockOfData& td = run().at(PROPANOL_2, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(td.getNote()));
  const double rho = valueAt(run().at(PROPANOL_2, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293);
  for (double T : overRange(td, 10)) {
    const double a = valueAt(run().at(PROPANOL_2, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE), P::THERMAL_CONDUCTIVITY, T) /
                     (rho * valueAt(run().at(PROPANOL_2, P::SPECIFIC_HEAT, LIQUID_PHASE), P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(a, valueAt(td, P::THERMAL_DIFFUSIVITY, T), 4e-3 * a) << T << " K";
  }
}

// The sodium line at 20 C: 1.377140 from the index against temperature,
// 1.377205 from the one against wavelength.
TEST(OrganicsHydrocarbonsP045_Propanol, RefractiveIndex) {
  expectIndexLines(run(), PROPANOL_2, 1e-4);
  EXPECT_NEAR(1.377140,
              valueAt(run().at(PROPANOL_2, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 2), P::REFRACTIVE_INDEX_VS_T, 293.15),
              1e-6);
  EXPECT_NEAR(1.377205,
              valueAt(run().at(PROPANOL_2, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 1), P::REFRACTIVE_INDEX_VS_WL,
                      ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM),
              1e-6);
  EXPECT_EQ("measured at 434.1 nm", run().orientationLabel(PROPANOL_2, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 7));
}

}  // namespace
