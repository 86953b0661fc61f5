// The chloromethanes and chloroethanes of zDefineOrganicsHydrocarbonsP077:
// the ideal gases of the 1974 reviews with their specific heats over each
// compound's molar mass, the densities given as one value, the pressurised
// liquids' viscosities of 1936, dichloromethane's liquid with its
// expansion, diffusivity and saturated vapour, pentachloroethane's
// two-segment vapour pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP077_Support.h"
#include "notes/References.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p077::cameo;
using OrganicsHydrocarbonsTest::p077::run;
using OrganicsHydrocarbonsTest::Alcohols::expectDiffusivityOf;
using OrganicsHydrocarbonsTest::Alcohols::expectSpecificHeatOf;

constexpr long CHLOROMETHANE = 17821, DICHLOROMETHANE = 17601, CHLOROETHANE = 17578, TRICHLOROETHENE = 17774,
               PENTACHLOROETHANE = 17972, R130 = 17767, R130A = 17971, R140A = 17773;
constexpr int LIQUID = 1, IDEAL_GAS = 2, SATURATED_VAPOR = 3;

// Each ideal gas: the review's note and citation, version 990, the
// specific heat its heat capacity over the molar mass.
TEST(OrganicsHydrocarbonsP077_ChloromethanesAndChloroethanes, TheIdealGasesOfThe1974Reviews) {
  struct Gas {
    long uid;
    double mw;
    bool methane;
    std::vector<double> x;
  };
  const Gas GASES[] = {
      {CHLOROMETHANE, 50.4877, true, {100, 300, 1500}},    {DICHLOROMETHANE, 84.9328, true, {100, 300, 1500}},
      {CHLOROETHANE, 64.5145, false, {100, 300, 900, 1500}}, {PENTACHLOROETHANE, 202.2949, false, {100, 600, 1500}},
      {R130A, 167.8498, false, {100, 600, 1500}},          {R140A, 133.4047, false, {100, 600, 1500}},
  };
  for (const Gas& g : GASES) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& hc = run().at(g.uid, P::HEAT_CAPACITY, IDEAL_GAS);
    expectBreakpoints(hc, g.x);
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(g.uid, P::HEAT_CAPACITY, IDEAL_GAS));
    EXPECT_EQ(str(g.methane ? ReferencesThermo::PHYS_CHEM_REF_DATA_P109_Cp_1974_BASE_NOTE
                            : ReferencesThermo::PHYS_CHEM_REF_DATA_P141_Cp_1974_BASE_NOTE),
              str(hc.getNote()));
    EXPECT_EQ(str(g.methane ? ReferencesThermo::PHYS_CHEM_REF_DATA_P109_Cp_1974 : ReferencesThermo::PHYS_CHEM_REF_DATA_P141_Cp_1974),
              str(hc.getReference()));
    EXPECT_EQ("990", str(hc.getAddEditHistoryVersionStr()));
    expectSpecificHeatOf(hc, run().at(g.uid, P::SPECIFIC_HEAT, IDEAL_GAS), g.mw, 1e-8);
    for (int i = 1; i < hc.getNumOfEqu(); ++i) {
      const double x = hc.getTemperature(i);
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, x - 1e-7), valueAt(hc, P::HEAT_CAPACITY, x + 1e-7), 1e-6) << x;
    }
  }
  // Trichloroethene and R-130 have no ideal gas.
  EXPECT_EQ(nullptr, run().find(TRICHLOROETHENE, P::HEAT_CAPACITY, IDEAL_GAS));
  EXPECT_EQ(nullptr, run().find(R130, P::HEAT_CAPACITY, IDEAL_GAS));
}

// The densities given as one value are stored at 293.15 K under the
// liquid's label, each with its compound's page of the database; none of
// these compounds has a liquid density curve.
TEST(OrganicsHydrocarbonsP077_ChloromethanesAndChloroethanes, TheSingleDensities) {
  struct Single {
    long uid;
    double value;
    int page;
    const char* version;
  };
  const Single SINGLES[] = {{CHLOROETHANE, 0.89, 674, "988"}, {TRICHLOROETHENE, 1.46, 4680, "990"},
                            {PENTACHLOROETHANE, 1.67, 4165, "990"}, {R130, 1.6, 1568, "990"},
                            {R130A, 1.54, 17845, "990"}, {R140A, 1.31, 1629, "990"}};
  for (const Single& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& rho = run().at(s.uid, P::DENSITY, LIQUID);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(293.15, rho.getTemperature(0));
    EXPECT_DOUBLE_EQ(s.value, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(cameo(s.page), str(rho.getReference()));
    EXPECT_EQ(s.version, str(rho.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(s.uid, P::DENSITY, LIQUID));
  }
}

// The liquids' conductivities of the 2021 handbook and the viscosities of
// the 1936 measurements (chloromethane and chloroethane under pressure),
// chloromethane's surface tension by differential capillary rise.
TEST(OrganicsHydrocarbonsP077_ChloromethanesAndChloroethanes, ConductivitiesViscositiesAndSurfaceTension) {
  struct Row {
    long uid;
    int property;
    std::vector<double> x;
    std::string note;
    const char* version;
  };
  const std::string pressurised = "measured under pressure";
  const Row ROWS[] = {
      {CHLOROETHANE, P::THERMAL_CONDUCTIVITY, {248, 348.16}, str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), "988"},
      {TRICHLOROETHENE, P::THERMAL_CONDUCTIVITY, {248, 323.16}, "", "990"},
      {R130, P::THERMAL_CONDUCTIVITY, {248, 373.16}, "", "990"},
      {R140A, P::THERMAL_CONDUCTIVITY, {273, 323.16}, "", "990"},
      {CHLOROMETHANE, P::VISCOSITY, {258, 303.16}, pressurised, "990"},
      {CHLOROETHANE, P::VISCOSITY, {258, 298.16}, pressurised, "990"},
      {TRICHLOROETHENE, P::VISCOSITY, {263, 303.16}, "", "990"},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(testing::Message() << r.uid << "|" << r.property);
    const BlockOfData& d = run().at(r.uid, r.property, LIQUID);
    expectBreakpoints(d, r.x);
    EXPECT_EQ(r.note, str(d.getNote()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(r.property == P::VISCOSITY ? References::PRS_P372_1936 : ReferencesGovernment::NIST_CRC_HANDBOOK_2021),
              str(d.getReference()));
    EXPECT_EQ(r.property == P::VISCOSITY ? 9 : 0, d.getEquationType());
  }
  const BlockOfData& st = run().at(CHLOROMETHANE, P::SURFACE_TENSION, LIQUID);
  expectBreakpoints(st, {283, 303.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P841_1972_DIFF_CAP_RISE_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P841_1972), str(st.getReference()));
}

// Dichloromethane: every set of its page but the ideal gas and the surface
// tension; the expansion follows the density with zero at 293 K, the
// diffusivity k / (rho cp 4.184) with the specific heat's line used below
// 275 K, the saturated vapour its own phase; the surface tension measured
// in nitrogen.
TEST(OrganicsHydrocarbonsP077_ChloromethanesAndChloroethanes, Dichloromethane) {
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::SPECIFIC_HEAT, P::HEAT_CAPACITY, P::VAPOR_PRESSURE,
                P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(DICHLOROMETHANE, p, LIQUID);
    EXPECT_EQ(cameo(3154), str(d.getReference()));
    EXPECT_EQ(p == P::THERMAL_CONDUCTIVITY || p == P::THERMAL_DIFFUSIVITY ? "988" : "990",
              str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DICHLOROMETHANE, p, LIQUID));
  }
  expectBreakpoints(run().at(DICHLOROMETHANE, P::DENSITY, LIQUID), {216, 313});
  p077::expectExpansionOfLiquid(DICHLOROMETHANE, -1, 1.2e-4, 2.1e-4);
  EXPECT_NEAR(0, valueAt(run().at(DICHLOROMETHANE, P::DL_L, LIQUID), P::DL_L, 293), 1e-10);
  const BlockOfData& sh = run().at(DICHLOROMETHANE, P::SPECIFIC_HEAT, LIQUID);
  expectBreakpoints(sh, {275, 310.8});
  expectSpecificHeatOf(run().at(DICHLOROMETHANE, P::HEAT_CAPACITY, LIQUID), sh, 84.9328, 1e-8);
  const BlockOfData& a = run().at(DICHLOROMETHANE, P::THERMAL_DIFFUSIVITY, LIQUID);
  expectBreakpoints(a, {194, 300});
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.getNote()));
  expectDiffusivityOf(a, run().at(DICHLOROMETHANE, P::THERMAL_CONDUCTIVITY, LIQUID),
                      run().at(DICHLOROMETHANE, P::DENSITY, LIQUID), sh, 2e-4);
  const BlockOfData& vapour = run().at(DICHLOROMETHANE, P::DENSITY, SATURATED_VAPOR);
  expectBreakpoints(vapour, {250, 302.6});
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(DICHLOROMETHANE, P::DENSITY, SATURATED_VAPOR));
  EXPECT_NE(std::string::npos, str(vapour.getEquation(0)).find("x4")) << "a quartic";
  EXPECT_EQ(8, run().at(DICHLOROMETHANE, P::VAPOR_PRESSURE, LIQUID).getEquationType());
  const BlockOfData& st = run().at(DICHLOROMETHANE, P::SURFACE_TENSION, LIQUID);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P841_1972_MAX_BUBBLE_PRESS_METHOD) + " in CC(N2)CC", str(st.getNote()));
  expectBreakpoints(st, {293, 313.16});
}

// Pentachloroethane: the vapour pressure in two segments that meet at 338
// K, the saturated vapour from 422 to 478 K.
TEST(OrganicsHydrocarbonsP077_ChloromethanesAndChloroethanes, PentachloroethaneVapour) {
  const BlockOfData& vp = run().at(PENTACHLOROETHANE, P::VAPOR_PRESSURE, LIQUID);
  expectBreakpoints(vp, {282, 338, 422});
  EXPECT_EQ(8, vp.getEquationType());
  EXPECT_NEAR(valueAt(vp, P::VAPOR_PRESSURE, 338 - 1e-7), valueAt(vp, P::VAPOR_PRESSURE, 338 + 1e-7),
              0.01 * valueAt(vp, P::VAPOR_PRESSURE, 338));
  expectBreakpoints(run().at(PENTACHLOROETHANE, P::DENSITY, SATURATED_VAPOR), {422, 478});
  EXPECT_EQ(cameo(4165), str(run().at(PENTACHLOROETHANE, P::DENSITY, SATURATED_VAPOR).getReference()));
}

}  // namespace
