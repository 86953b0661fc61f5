// n-Undecane, the third record of zDefineOrganicsHydrocarbonsP019: its
// identity and counts, the density and expansion isobars of 0.1 MPa to
// 60 MPa (labels, notes, the 1991 article, the expansion each density
// gives), the viscosity isobars of 0.1 MPa to 65 MPa, the conductivity of
// the liquid, the ideal gas per gram of 156.31 g/mol, the vapour pressure
// of the condensed phases and the surface tension.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::P019;
using Alkanes::mpa;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long UNDECANE = 17008;
const BlockOfData& liquid(int property, int o) { return isobar(UNDECANE, property, o); }

const double DENSITY_PRESSURES[] = {0.1, 20, 40, 60};

TEST(OrganicsHydrocarbonsP019_Undecane, IdentityAndCounts) {
  expectNormalAlkane({2, UNDECANE, "CC(C11H24)CC (n-undecane)", "1120-21-4", "214-300-6", "paraffin wax n-C11H24",
                      11, 24,
                      "84.52 C, 15.48 H (wt %) or 31.43 C, 68.57 H (at %), MW = 156.31 g/mol",
                      156.31, 247, 469, 35, 0,
                      {{P::DENSITY, 4}, {P::DL_L, 4}, {P::MTE, 4}, {P::CTE, 4},
                       {P::THERMAL_CONDUCTIVITY, 1}, {P::VISCOSITY, 14}, {P::HEAT_CAPACITY, 1}, {P::SPECIFIC_HEAT, 1},
                       {P::VAPOR_PRESSURE, 1}, {P::SURFACE_TENSION, 1}}});
}

// Label, the extrapolation note (with the derivation for the expansion, the
// method for the viscosity), the 1991 article, code 982, 293 K to 323.16 K;
// denser and thicker with pressure, the expansion that of each density.
TEST(OrganicsHydrocarbonsP019_Undecane, IsobarsLabelsNotesAndCompression) {
  const std::string density = ", " + str(IJTP::IJTP_1991_VISCOSITY_HEPTANE_NONANE_UNDECANE_DENSITY_BASE_NOTE);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string viscosity = ", " + str(IJTP::IJTP_1991_VISCOSITY_HEPTANE_NONANE_UNDECANE_VISCO_BASE_NOTE);
  const IsobarRun RUN = {str(IJTP::IJTP_1991_VISCOSITY_HEPTANE_NONANE_UNDECANE), "982", {293, 323.16}};
  for (int o = 0; o < 4; ++o) {
    const std::string pressure = mpa(DENSITY_PRESSURES[o]);
    expectIsobar(UNDECANE, P::DENSITY, o, pressure, density, RUN);
    for (int p : {P::DL_L, P::MTE, P::CTE}) expectIsobar(UNDECANE, p, o, pressure, density + derived, RUN);
    expectExpansionOfDensity(liquid(P::DENSITY, o), liquid(P::DL_L, o), liquid(P::CTE, o), liquid(P::MTE, o),
                             {298, 310, 323.16}, 1e-4);
    EXPECT_NEAR(0, valueAt(liquid(P::DL_L, o), P::DL_L, 293), 1e-12);
    EXPECT_NEAR(valueAt(liquid(P::MTE, o), P::MTE, 293), valueAt(liquid(P::CTE, o), P::CTE, 293), 1e-9);
    if (o > 0) {
      EXPECT_GT(valueAt(liquid(P::DENSITY, o), P::DENSITY, 310), valueAt(liquid(P::DENSITY, o - 1), P::DENSITY, 310));
      EXPECT_LT(valueAt(liquid(P::MTE, o), P::MTE, 310), valueAt(liquid(P::MTE, o - 1), P::MTE, 310));
    }
  }
  EXPECT_EQ(nullptr, run().find(UNDECANE, P::DENSITY, LIQUID_PHASE, 4));
  for (int o = 0; o < 14; ++o) {
    expectIsobar(UNDECANE, P::VISCOSITY, o, mpa(o == 0 ? 0.1 : 5.0 * o), viscosity, RUN);
    if (o > 0) {
      for (double T : {293.0, 323.16})
        EXPECT_GT(valueAt(liquid(P::VISCOSITY, o), P::VISCOSITY, T), valueAt(liquid(P::VISCOSITY, o - 1), P::VISCOSITY, T));
    }
  }
  EXPECT_EQ(nullptr, run().find(UNDECANE, P::VISCOSITY, LIQUID_PHASE, 14));
  EXPECT_EQ(run().orientationLabel(UNDECANE, P::DENSITY, LIQUID_PHASE, 1),
            run().orientationLabel(UNDECANE, P::VISCOSITY, LIQUID_PHASE, 4));
  EXPECT_EQ("at SS(20 MPa)SS, extrapolated from $$30C$$ to $$20C$$, calculated from the density",
            str(liquid(P::CTE, 1).getNote()));
  EXPECT_NEAR(0.740383, valueAt(liquid(P::DENSITY, 0), P::DENSITY, 293.15), 1e-6);
  EXPECT_NEAR(3.29360e-4, valueAt(liquid(P::MTE, 0), P::MTE, 293), 1e-9);
  EXPECT_NEAR(3.29360e-4, valueAt(liquid(P::CTE, 0), P::CTE, 293), 1e-9);
  EXPECT_NEAR(1.06951e-3, valueAt(liquid(P::VISCOSITY, 0), P::VISCOSITY, 298.15), 1e-8);
}

// The conductivity of two citations, the ideal gas continuous at 430 K and
// per gram of 156.31 g/mol, the vapour pressure up to the boiling point and
// the surface tension in nitrogen (no "atmosphere" in its note).
TEST(OrganicsHydrocarbonsP019_Undecane, ConductivityCaloricVapourPressureAndSurfaceTension) {
  const BlockOfData& k = run().at(UNDECANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ(Liquids::joined({IJTP::IJTP_1985_TC_N_PARAFFINS, ReferencesGovernment::NIST_CRC_HANDBOOK_2021_TC_LIQUIDS}),
            str(k.getReference()));
  EXPECT_EQ("", str(k.getNote()));
  EXPECT_EQ("980 990", str(k.getAddEditHistoryVersionStr()));
  expectBreakpoints(k, {273, 373.16});
  EXPECT_NEAR(1.35196e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 293.15), 1e-8);
  expectIdealGas(UNDECANE, 156.31, "992", 83.1100);
  EXPECT_NEAR(0.531700, valueAt(run().at(UNDECANE, P::SPECIFIC_HEAT, SATURATED_VAPOR), P::SPECIFIC_HEAT, 430), 1e-6);
  expectVapourPressure(UNDECANE, 236, 469, "992");
  EXPECT_NEAR(759.26, valueAt(run().at(UNDECANE, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 469), 0.01);
  expectSurfaceTension(UNDECANE, 283, " in CC(N2)CC");
  EXPECT_NEAR(2.46462e-2, valueAt(run().at(UNDECANE, P::SURFACE_TENSION, LIQUID_PHASE), P::SURFACE_TENSION, 293.15),
              1e-7);
}

}  // namespace
