// tert-Butanol (zDefineOrganicsHydrocarbonsP046), after isobutanol: the
// record's identity and count of sets; the liquid's expansion from 303 K;
// the viscosity isobars; the heat capacities of the solid with its
// transition, the liquid and the ideal gas; the vapour pressure of the
// condensed phases and the refractive index at 25 C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP045_Support.h"
#include "notes/ConstantsForDiscontinuities.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p045;

constexpr int SOLID = 0;

TEST(OrganicsHydrocarbonsP046_TertButanol, TheThirdRecord) {
  const Material& m = run46().record(2);
  Alcohols::expectIdentity(m, {17066, "CC(C4H10O)CC (tert-butanol)", "75-65-0", "200-889-7",
                               "2-methylpropane-2-ol alcohol 2-Methyl-2-propanol 2M2P t-Butyl alcohol (CH3)3COH", 4, 10,
                               1, 298.5, 355.5, 74.12, 18});
  EXPECT_EQ("critical point: $$507.1K$$ and SS(4.00 MPa)SS", str(m.getMaterialNote()));
}

// dL/L zero at its reference temperature of 303 K and within 1e-6 of the
// density's, the CTE its slope, the MTE dL/L / (T - 303 K) within 1e-6.
TEST(OrganicsHydrocarbonsP046_TertButanol, TheLiquidAndItsExpansion) {
  const BlockOfData& rho = run46().at(TERT_BUTANOL, P::DENSITY, LIQUID_PHASE);
  const BlockOfData& dll = run46().at(TERT_BUTANOL, P::DL_L, LIQUID_PHASE);
  const BlockOfData& cte = run46().at(TERT_BUTANOL, P::CTE, LIQUID_PHASE);
  const BlockOfData& mte = run46().at(TERT_BUTANOL, P::MTE, LIQUID_PHASE);
  EXPECT_DOUBLE_EQ(303, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(303, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 303), 1e-12);
  for (double T : Alcohols::overRange(rho)) {
    if (T < 303.5) continue;
    SCOPED_TRACE(T);
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 303, T), d, 1e-6);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * std::fabs(slope));
    EXPECT_NEAR(d / (T - 303), valueAt(mte, P::MTE, T), 1e-6 * std::fabs(d / (T - 303)));
  }
}

// Four isobars of the 1987 measurements: 0.1 MPa from 293 K, 9.9 MPa to
// 29.5 MPa from 323 K, all to 348.16 K, named "at" their pressure, each
// more viscous than the one below it.
TEST(OrganicsHydrocarbonsP046_TertButanol, ViscosityIsobars) {
  const char* pressures[] = {nullptr, "9.9 MPa", "19.7 MPa", "29.5 MPa"};
  const std::string method = str(ReferencesInternationalJournalOfThermophysics::IJTP_P147_1987_BASE_NOTE);
  EXPECT_EQ(4, countSets(run46().byId(TERT_BUTANOL), P::VISCOSITY).curves);
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run46().at(TERT_BUTANOL, P::VISCOSITY, LIQUID_PHASE, o);
    const std::string label = o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                                     : str(UserLabels::getPressureMeasuredAtLabel(pressures[o]));
    EXPECT_EQ(label, run46().orientationLabel(TERT_BUTANOL, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(o == 0 ? label + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " + method
                     : label + ", " + method,
              str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P147_1987), str(d.getReference()));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {o == 0 ? 293.0 : 323.0, 348.16});
    if (o > 0) {
      for (double T : Alcohols::overRange(d, 4))
        EXPECT_GT(valueAt(d, P::VISCOSITY, T),
                  valueAt(run46().at(TERT_BUTANOL, P::VISCOSITY, LIQUID_PHASE, o - 1), P::VISCOSITY, T));
    }
  }
  EXPECT_EQ("at SS(9.9 MPa)SS, falling-cylinder viscometer",
            str(run46().at(TERT_BUTANOL, P::VISCOSITY, LIQUID_PHASE, 1).getNote()));
}

// The solid's four segments meet at 40 K and 210 K and step up at its
// transition near 286.13 K, as its note says; it ends at 298.96 K, where
// the liquid begins.  The specific heats are the heat capacities over
// 74.1224 g/mol in the solid, the liquid and the ideal gas; the
// diffusivity is the conductivity over the density at 303 K (its constant
// density), the specific heat and 4.184.
TEST(OrganicsHydrocarbonsP046_TertButanol, HeatCapacitiesAndDiffusivity) {
  const BlockOfData& solid = run46().at(TERT_BUTANOL, P::HEAT_CAPACITY, SOLID);
  expectBreakpoints(solid, {10, 40, 210, 286.13, 298.96});
  EXPECT_EQ(str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$286.13K$$", str(solid.getNote()));
  for (double T : {40.0, 210.0})
    EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, T - 1e-9), valueAt(solid, P::HEAT_CAPACITY, T + 1e-9), 1e-3) << T;
  EXPECT_GT(valueAt(solid, P::HEAT_CAPACITY, 286.13 + 1e-9), valueAt(solid, P::HEAT_CAPACITY, 286.13 - 1e-9) + 2);
  EXPECT_DOUBLE_EQ(298.96, run46().at(TERT_BUTANOL, P::HEAT_CAPACITY, LIQUID_PHASE).getTemperature(0));
  for (int phase : {SOLID, LIQUID_PHASE, Alcohols::IDEAL_GAS}) {
    SCOPED_TRACE(phase);
    Alcohols::expectSpecificHeatOf(run46().at(TERT_BUTANOL, P::HEAT_CAPACITY, phase),
                                   run46().at(TERT_BUTANOL, P::SPECIFIC_HEAT, phase), 74.1224, 1e-7);
  }
  const BlockOfData& td = run46().at(TERT_BUTANOL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(td.getNote()));
  const double rho = valueAt(run46().at(TERT_BUTANOL, P::DENSITY, LIQUID_PHASE), P::DENSITY, 303);
  for (double T : Alcohols::overRange(td, 10)) {
    const double a =
        valueAt(run46().at(TERT_BUTANOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE), P::THERMAL_CONDUCTIVITY, T) /
        (rho * valueAt(run46().at(TERT_BUTANOL, P::SPECIFIC_HEAT, LIQUID_PHASE), P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(a, valueAt(td, P::THERMAL_DIFFUSIVITY, T), 3e-4 * a) << T << " K";
  }
}

// The vapour pressure of the condensed phases (ln p a polynomial of T) at
// phase 0; one refractive-index set, against wavelength at 25 C, of two
// segments meeting at 350 nm, and none against temperature.
TEST(OrganicsHydrocarbonsP046_TertButanol, VapourPressureAndRefractiveIndex) {
  const BlockOfData& vp = run46().at(TERT_BUTANOL, P::VAPOR_PRESSURE, 0);
  EXPECT_EQ(str(PhaseOrientationNames::CONDENSED_PHASE), run46().phaseLabel(TERT_BUTANOL, P::VAPOR_PRESSURE, 0));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {288, 373});
  EXPECT_EQ(0, countSets(run46().byId(TERT_BUTANOL), P::REFRACTIVE_INDEX_VS_T).curves);
  EXPECT_EQ(1, countSets(run46().byId(TERT_BUTANOL), P::REFRACTIVE_INDEX_VS_WL).curves);
  const BlockOfData& d = run46().at(TERT_BUTANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0);
  EXPECT_EQ("tested at $$25C$$", run46().orientationLabel(TERT_BUTANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0));
  EXPECT_DOUBLE_EQ(298.15, d.getRefTemperatureK());
  expectBreakpoints(d, {270, 350, 668});
  EXPECT_NEAR(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 350 - 1e-9), valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 350 + 1e-9),
              1e-9);
}

}  // namespace
