// n-Dodecane, the fourth record of zDefineOrganicsHydrocarbonsP019: its
// identity and counts, the refractive index at the sodium line, the
// density and expansion isobars of 0.1 MPa to 150 MPa (the one-atmosphere
// sets of the catalogue's texts, the expansion each density gives), the
// conductivity isobars of 0.1 MPa to 200 MPa, the viscosity isobars of
// 0.1 MPa to 150 MPa, the ideal gas per gram of 170.34 g/mol, the vapour
// pressure and the surface tension.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::P019;
using Alkanes::mpa;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long DODECANE = 2115;
const BlockOfData& liquid(int property, int o) { return isobar(DODECANE, property, o); }

const double DENSITY_PRESSURES[] = {0.1, 10, 20, 30, 40, 50, 60, 80, 100, 120, 140, 150};
const double CONDUCTIVITY_PRESSURES[] = {0.1, 25, 50, 75, 100, 125, 150, 175, 200};
double viscosityPressure(int o) { return o == 0 ? 0.1 : o <= 12 ? 5.0 * o : 60.0 + 10 * (o - 12); }

TEST(OrganicsHydrocarbonsP019_Dodecane, IdentityAndCounts) {
  expectNormalAlkane({3, DODECANE, "CC(C12H26)CC (n-dodecane)", "112-40-3", "203-967-9", "n-C12H26", 12, 26,
                      "84.62 C, 15.38 H (wt %) or 31.58 C, 68.42 H (at %), MW = 170.34 g/mol",
                      170.34, 264.0, 489.5, 83, 1,
                      {{P::DENSITY, 12}, {P::DL_L, 12}, {P::MTE, 12}, {P::CTE, 12},
                       {P::THERMAL_CONDUCTIVITY, 9}, {P::VISCOSITY, 22}, {P::HEAT_CAPACITY, 1}, {P::SPECIFIC_HEAT, 1},
                       {P::VAPOR_PRESSURE, 1}, {P::SURFACE_TENSION, 1}}});
}

// The index of the 1985 viscosity measurements: a single point at the
// sodium line, its wavelength the set's extra value.
TEST(OrganicsHydrocarbonsP019_Dodecane, RefractiveIndexAtTheSodiumLine) {
  const BlockOfData& ri = run().at(DODECANE, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_TRUE(ri.isSinglePointData());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(589.26)),
            run().orientationLabel(DODECANE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run().phaseLabel(DODECANE, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(ri.note));  // as stored
  EXPECT_EQ(str(IJTP::IJTP_1985_TRANSPORT_NONELECTROLYTE_MIXTURES_VII), str(ri.getReference()));
  EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("988", str(ri.getAddEditHistoryVersionStr()));
  expectBreakpoints(ri, {293.15, 293.15});
  EXPECT_EQ("1.419590E+00", str(ri.getEquation(0)));
}

// Density and expansion: label, the extrapolation notes (25 C or, from
// 100 MPa, 50 C for the expansion), the 1991 article, code 982, 293 K to
// 348.16 K; denser and stiffer with pressure, the expansion that of each
// density, the one-atmosphere sets the catalogue's.
TEST(OrganicsHydrocarbonsP019_Dodecane, DensityAndExpansionIsobars) {
  const std::string base = str(IJTP::IJTP_1991_VISCOSITY_DENSITY_CYCLOHEXANE_MIXTURES_DENSITY_BASE_NOTE);
  const std::string x25 = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string x50 = ", " + str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const IsobarRun RUN = {str(IJTP::IJTP_1991_VISCOSITY_DENSITY_CYCLOHEXANE_MIXTURES), "982", {293, 348.16}};
  // The article weighed the compressed liquid with its burette, as the
  // n-hexadecane isobars say too: the viscometer is the viscosity's.
  EXPECT_EQ(str(IJTP::IJTP_P245_1991_DENSITY_BASE_NOTE), base);
  for (int o = 0; o < 12; ++o) {
    const std::string pressure = mpa(DENSITY_PRESSURES[o]);
    expectIsobar(DODECANE, P::DENSITY, o, pressure, (o < 8 ? ", " : x25 + ", ") + base, RUN);
    for (int p : {P::DL_L, P::MTE, P::CTE}) expectIsobar(DODECANE, p, o, pressure, (o < 8 ? x25 : x50) + derived, RUN);
    expectExpansionOfDensity(liquid(P::DENSITY, o), liquid(P::DL_L, o), liquid(P::CTE, o), liquid(P::MTE, o),
                             {298, 320, 348.16}, 1e-4);
    EXPECT_NEAR(dLLFromDensity(liquid(P::DENSITY, o), 293, 348.16), valueAt(liquid(P::DL_L, o), P::DL_L, 348.16), 4e-8);
    EXPECT_NEAR(valueAt(liquid(P::MTE, o), P::MTE, 293), valueAt(liquid(P::CTE, o), P::CTE, 293), 1e-9);
    if (o > 0) {
      EXPECT_GT(valueAt(liquid(P::DENSITY, o), P::DENSITY, 320), valueAt(liquid(P::DENSITY, o - 1), P::DENSITY, 320));
      EXPECT_LT(valueAt(liquid(P::MTE, o), P::MTE, 320), valueAt(liquid(P::MTE, o - 1), P::MTE, 320));
    }
  }
  EXPECT_EQ(nullptr, run().find(DODECANE, P::DENSITY, LIQUID_PHASE, 12));
  const struct {
    int property;
    std::string text;
  } ATM[] = {{P::DENSITY, str(IJTP::N_DODECANE_LIQUID_1_ATM_EQN_DENSITY)},
             {P::DL_L, str(IJTP::N_DODECANE_LIQUID_1_ATM_EQN_DL_L)},
             {P::MTE, str(IJTP::N_DODECANE_LIQUID_1_ATM_EQN_MTE)},
             {P::CTE, str(IJTP::N_DODECANE_LIQUID_1_ATM_EQN_CTE)},
             {P::VISCOSITY, str(IJTP::N_DODECANE_LIQUID_1_ATM_EQN_VISCO)}};
  for (const auto& a : ATM) {
    EXPECT_EQ(a.text, str(liquid(a.property, 0).getEquation(0))) << a.property;
    expectBreakpoints(liquid(a.property, 0), {IJTP::N_DODECANE_LIQUID_1_ATM_T0, IJTP::N_DODECANE_LIQUID_1_ATM_T1});
  }
  EXPECT_EQ("at SS(10 MPa)SS, extrapolated from $$25C$$ to $$20C$$, calculated from the density",
            str(liquid(P::DL_L, 1).getNote()));
  EXPECT_NEAR(0.74910, valueAt(liquid(P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.74533, valueAt(liquid(P::DENSITY, 0), P::DENSITY, 298.15), 1e-5);
  EXPECT_NEAR(0.70875, valueAt(liquid(P::DENSITY, 0), P::DENSITY, 348.16), 1e-5);
  EXPECT_NEAR(0.018629, valueAt(liquid(P::DL_L, 0), P::DL_L, 348.16), 1e-6);
  EXPECT_NEAR(3.2552e-4, valueAt(liquid(P::MTE, 0), P::MTE, 293), 1e-8);
}

// Conductivity: one atmosphere of two citations with code 948 980 988 from
// 283 K, the 1988 isobars from 293 K (313 K at 175 and 200 MPa), noted
// by their label alone from 175 MPa; rising with pressure.
TEST(OrganicsHydrocarbonsP019_Dodecane, ConductivityIsobars) {
  const std::string x25 = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string five = str(IJTP::IJTP_1988_TC_FIVE_NORMAL_ALKANES);
  expectIsobar(DODECANE, P::THERMAL_CONDUCTIVITY, 0, "0.1 MPa", "",
               {Liquids::joined({ReferencesGovernment::CAMEO_DATABASE_NOAA, IJTP::IJTP_1982_TC_FOURTEEN_LIQUIDS}),
                "948 980 988", {283, 373.16}});
  for (int o = 1; o < 9; ++o) {
    expectIsobar(DODECANE, P::THERMAL_CONDUCTIVITY, o, mpa(CONDUCTIVITY_PRESSURES[o]), o <= 6 ? x25 : "",
                 {five, "980 988", {o <= 6 ? 293.0 : 313.0, 373.16}});
    for (double T : {313.0, 373.16})
      EXPECT_GT(valueAt(liquid(P::THERMAL_CONDUCTIVITY, o), P::THERMAL_CONDUCTIVITY, T),
                valueAt(liquid(P::THERMAL_CONDUCTIVITY, o - 1), P::THERMAL_CONDUCTIVITY, T));
  }
  EXPECT_EQ(nullptr, run().find(DODECANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 9));
  EXPECT_EQ("at SS(175 MPa)SS", str(liquid(P::THERMAL_CONDUCTIVITY, 7).getNote()));
  EXPECT_NEAR(1.3510e-3, valueAt(liquid(P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 300), 1e-7);
}

// Viscosity: the 1991 viscometer note, extrapolated from 25 C up to 90 MPa
// (from 293 K), not from 100 MPa (from 323 K); thicker with pressure.
TEST(OrganicsHydrocarbonsP019_Dodecane, ViscosityIsobars) {
  const std::string base = ", " + str(IJTP::IJTP_1991_VISCOSITY_DENSITY_CYCLOHEXANE_MIXTURES_VISCO_BASE_NOTE);
  const std::string x25 = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string ref = str(IJTP::IJTP_1991_VISCOSITY_DENSITY_CYCLOHEXANE_MIXTURES);
  for (int o = 0; o < 22; ++o) {
    expectIsobar(DODECANE, P::VISCOSITY, o, mpa(viscosityPressure(o)), o <= 15 ? x25 + base : base,
                 {ref, "982", {o <= 15 ? 293.0 : 323.0, 348.16}});
    if (o > 0) {
      for (double T : {323.0, 348.16})
        EXPECT_GT(valueAt(liquid(P::VISCOSITY, o), P::VISCOSITY, T), valueAt(liquid(P::VISCOSITY, o - 1), P::VISCOSITY, T));
    }
  }
  EXPECT_EQ(nullptr, run().find(DODECANE, P::VISCOSITY, LIQUID_PHASE, 22));
  EXPECT_EQ(mpa(150), mpa(viscosityPressure(21)));
  EXPECT_NEAR(1.3527e-3, valueAt(liquid(P::VISCOSITY, 0), P::VISCOSITY, 298.15), 1e-7);
}

// The ideal gas meeting at 430 K, the vapour pressure up to the boiling
// point and the surface tension in a nitrogen atmosphere, code 948.
TEST(OrganicsHydrocarbonsP019_Dodecane, CaloricVapourPressureAndSurfaceTension) {
  expectIdealGas(DODECANE, 170.34, "992", 90.518);
  const BlockOfData& hc = run().at(DODECANE, P::HEAT_CAPACITY, SATURATED_VAPOR);
  EXPECT_NEAR(66.47, valueAt(hc, P::HEAT_CAPACITY, 298.15), 0.01);
  EXPECT_NEAR(0.39022, valueAt(run().at(DODECANE, P::SPECIFIC_HEAT, SATURATED_VAPOR), P::SPECIFIC_HEAT, 298.15), 1e-4);
  expectVapourPressure(DODECANE, 248, 489.5, "992");
  const BlockOfData& vp = run().at(DODECANE, P::VAPOR_PRESSURE, 1);
  EXPECT_NEAR(760.9, valueAt(vp, P::VAPOR_PRESSURE, 489.5), 0.1);
  EXPECT_NEAR(0.136, valueAt(vp, P::VAPOR_PRESSURE, 298.15), 0.001);
  expectSurfaceTension(DODECANE, 283, " in CC(N2)CC atmosphere", str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY));
  const BlockOfData& st = run().at(DODECANE, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_NEAR(0.024897, valueAt(st, P::SURFACE_TENSION, 298.15), 1e-6);
}

}  // namespace
