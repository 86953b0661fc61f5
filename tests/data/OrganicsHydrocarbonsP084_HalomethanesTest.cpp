// The records of zDefineOrganicsHydrocarbonsP084 in append order with
// their identity, and the sets of the five beside CFC-12: the vapour
// pressures of the 1979 review, R-12B2's room-temperature density,
// CFC-13's 29 gas conductivity isobars with their literal bar labels, the
// ideal gases of the 1976 review, the gas viscosities of the 1986
// correlation and R-13B1's saturated liquid with its expansion.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP084_Support.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p084;

constexpr int C = 5, H = 0, F = 8, CL = 16, BR = 34;

// clang-format off
#define CFC(formula, name) "CC(" formula ")CC (" name ")"
const Row ROWS[] = {
    {0, CFC_12, CFC("CCl2F2", "CFC-12"), "75-71-8", "200-893-9", "C Cl F", "R-12 Refrigerant freon Dichlorodifluoromethane CF2Cl2", {{C, 1}, {CL, 2}, {F, 2}}, 115.5, 243.3, 120.91, 62, 0},
    {1, R_12B1, CFC("CBrClF2", "R-12B1"), "353-59-3", "206-537-9", "C Br Cl F", "CF2BrCl Halon 1211 BCF Freon 12B1 bromochlorodifluoromethane", {{C, 1}, {BR, 1}, {CL, 1}, {F, 2}}, 114.0, 269.0, 165.36, 1, 0},
    {2, R_12B2, CFC("CBr2F2", "R-12B2"), "75-61-6", "200-885-5", "C Br F", "CF2Br2 R 12B2 Dibromodifluoromethane Difluorodibromomethane Halon 1202 Freon 12B2", {{C, 1}, {BR, 2}, {F, 2}}, 127.0, 297.5, 209.82, 1, 1},
    {3, CFC_13, CFC("CClF3", "CFC-13"), "75-72-9", "200-894-4", "C Cl F", "R-13 Refrigerant freon Chlorotrifluoromethane CF3Cl", {{C, 1}, {CL, 1}, {F, 3}}, 92.1, 191.7, 104.46, 33, 0},
    {4, R_13B1, CFC("CBrF3", "R-13B1"), "75-63-8", "200-887-6", "C Br F", "R-13B1 Refrigerant freon Bromotrifluoromethane CF3Br", {{C, 1}, {BR, 1}, {F, 3}}, 105.37, 215.4, 148.91, 7, 0},
    {5, HCFC_21, CFC("CHCl2F", "HCFC-21"), "75-43-4", "200-869-8", "C H Cl F", "R-21 Refrigerant freon CHFCl2", {{C, 1}, {H, 1}, {CL, 2}, {F, 1}}, 138.0, 282.07, 102.92, 3, 0},
};
#undef CFC
// clang-format on

TEST(OrganicsHydrocarbonsP084_Halomethanes, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(0, run().separators());
  int curves = 0, singles = 0;
  for (const Row& r : ROWS) {
    expectRecord(run(), r);
    curves += r.curves;
    singles += r.singles;
  }
  EXPECT_EQ(107, curves);
  EXPECT_EQ(1, singles);
}

// The vapour pressures of the 1979 review, ln p in T, each on phase 1
// with the empty note, rising over its range; HCFC-21 has none.
TEST(OrganicsHydrocarbonsP084_Halomethanes, TheVapourPressures) {
  struct Pressure {
    long uid;
    const char* label;
    double low, high;
  };
  for (const Pressure& v : {Pressure{R_12B1, "saturated liquid", 178, 283.16}, Pressure{R_12B2, "liquid", 247, 297.16},
                            Pressure{CFC_13, "liquid", 145, 191.7}, Pressure{R_13B1, "liquid", 165, 215.4}}) {
    SCOPED_TRACE(v.uid);
    const BlockOfData& d = run().at(v.uid, P::VAPOR_PRESSURE, 1);
    EXPECT_EQ(v.label, run().phaseLabel(v.uid, P::VAPOR_PRESSURE, 1));
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_P499_1979), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    expectBreakpoints(d, {v.low, v.high});
    const std::vector<double> T = Alcohols::overRange(d);
    for (size_t k = 1; k < T.size(); ++k)
      EXPECT_GT(valueAt(d, P::VAPOR_PRESSURE, T[k]), valueAt(d, P::VAPOR_PRESSURE, T[k - 1])) << T[k];
  }
  EXPECT_EQ(1, countSets(run().record(1)).curves);
  EXPECT_EQ(nullptr, run().find(HCFC_21, P::VAPOR_PRESSURE, 1));
}

// R-12B2's density: a single value of 2.28 g/cm^3 on phase 1, stored at
// 293.15 K with the empty note read back as the room-temperature value,
// its reference the CAMEO database's.
TEST(OrganicsHydrocarbonsP084_Halomethanes, TheSingleDensity) {
  const BlockOfData& d = run().at(R_12B2, P::DENSITY, 1);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ("17894|24|1|-1", str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("liquid", run().phaseLabel(R_12B2, P::DENSITY, 1));
  EXPECT_EQ("room temperature value", str(d.getNote()));
  EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {293.15, 293.15});
  EXPECT_NEAR(2.28, valueAt(d, P::DENSITY, 293.15), 1e-12);
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP);
  EXPECT_EQ(0u, str(d.getReference()).rfind(cameo.substr(0, cameo.size() - 2), 0));
}

// CFC-13's gas conductivities of the 1981 study: 29 isobars whose label
// and note are one literal, the pressure in bar ("at SS(69.6 bar)SS" last,
// not 70), each on 283 K to 373.16 K, positive, and at the warm end over
// the isobar of the pressure before; the quoted 1 bar gas gives 0.12055
// mW/(cm-K) at 300 K.
TEST(OrganicsHydrocarbonsP084_Halomethanes, TheGasConductivityIsobarsOfCfc13) {
  const std::vector<double> bars = cfc13Bars();
  ASSERT_EQ(29u, bars.size());
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(CFC_13, P::THERMAL_CONDUCTIVITY, 2));
  for (int o = 0; o < (int)bars.size(); ++o) {
    char label[32];
    std::snprintf(label, sizeof label, "at SS(%g bar)SS", bars[o]);
    SCOPED_TRACE(label);
    const BlockOfData& d = run().at(CFC_13, P::THERMAL_CONDUCTIVITY, 2, o);
    EXPECT_EQ(label, run().orientationLabel(CFC_13, P::THERMAL_CONDUCTIVITY, 2, o));
    EXPECT_EQ(label, str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P249_1981), str(d.getReference()));
    EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {283, 373.16});
    for (double T : Alcohols::overRange(d)) EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), 5e-5) << T;
    if (o > 0) {
      for (double T : {350.0, 373.16})
        EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T),
                  valueAt(run().at(CFC_13, P::THERMAL_CONDUCTIVITY, 2, o - 1), P::THERMAL_CONDUCTIVITY, T))
            << T;
    }
  }
  EXPECT_EQ("at SS(69.6 bar)SS", run().orientationLabel(CFC_13, P::THERMAL_CONDUCTIVITY, 2, 28));
  EXPECT_EQ("16283|1|2|28", str(run().at(CFC_13, P::THERMAL_CONDUCTIVITY, 2, 28).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run().find(CFC_13, P::THERMAL_CONDUCTIVITY, 2, 29));
  EXPECT_NEAR(1.2055e-4, valueAt(run().at(CFC_13, P::THERMAL_CONDUCTIVITY, 2, 0), P::THERMAL_CONDUCTIVITY, 300), 1e-8);
}

// The ideal gases of the 1976 review (heat capacity first, the specific
// heat divided by the molecular weight, both joined at 298 K) and the gas
// viscosities at one atmosphere of the 1986 correlation, rising as the gas
// warms; the quoted CFC-13 viscosity is 14.315 uPa-s at 25 C.
TEST(OrganicsHydrocarbonsP084_Halomethanes, TheIdealGasesAndTheGasViscosities) {
  struct Ideal {
    long uid;
    double mw;
  };
  for (const Ideal& g : {Ideal{CFC_13, 104.4592}, Ideal{HCFC_21, 102.9233}}) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& hc = run().at(g.uid, P::HEAT_CAPACITY, 2);
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(g.uid, P::HEAT_CAPACITY, 2));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(hc.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_ClF_Cp_1976), str(hc.getReference()));
    EXPECT_EQ("992", str(hc.getAddEditHistoryVersionStr()));
    expectBreakpoints(hc, {50, 298, 1500});
    expectHeatCapacityPair(g.uid, 2, g.mw, 1e-6);
    expectContinuous(hc, P::HEAT_CAPACITY);
  }
  struct Gas {
    long uid;
    double low, high;
  };
  for (const Gas& g : {Gas{CFC_13, 223, 423.16}, Gas{R_13B1, 293, 448.16}, Gas{HCFC_21, 303, 423.16}}) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& d = run().at(g.uid, P::VISCOSITY, 2);
    EXPECT_EQ("gas", run().phaseLabel(g.uid, P::VISCOSITY, 2));
    EXPECT_EQ("at 1 atm", str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1986), str(d.getReference()));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    expectBreakpoints(d, {g.low, g.high});
    const std::vector<double> T = Alcohols::overRange(d);
    for (size_t k = 1; k < T.size(); ++k)
      EXPECT_GT(valueAt(d, P::VISCOSITY, T[k]), valueAt(d, P::VISCOSITY, T[k - 1])) << T[k];
  }
  EXPECT_NEAR(1.43148e-5, valueAt(run().at(CFC_13, P::VISCOSITY, 2), P::VISCOSITY, 298.15), 1e-9);
}

// R-13B1's saturated liquid of the 1991 article on phase 1: the density
// with its dL/L, MTE and CTE calculated from it, and the capillary
// viscosity (Arrhenius) falling as the liquid warms.
TEST(OrganicsHydrocarbonsP084_Halomethanes, TheSaturatedLiquidOfR13B1) {
  const BlockOfData& rho = run().at(R_13B1, P::DENSITY, 1);
  EXPECT_EQ("saturated liquid", run().phaseLabel(R_13B1, P::DENSITY, 1));
  EXPECT_EQ("saturated liquid", str(rho.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1991), str(rho.getReference()));
  EXPECT_EQ("982", str(rho.getAddEditHistoryVersionStr()));
  expectBreakpoints(rho, {273, 313.16});
  expectExpansionOf(run(), R_13B1, 1, -1, 4e-5);
  const BlockOfData& mu = run().at(R_13B1, P::VISCOSITY, 1);
  EXPECT_EQ("saturated liquid, " + str(ReferencesInternationalJournalOfThermophysics::IJTP_1991_BASE_NOTE),
            str(mu.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1991), str(mu.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, mu.getEquationType());
  expectBreakpoints(mu, {273, 313.16});
  const std::vector<double> T = Alcohols::overRange(mu);
  for (size_t k = 1; k < T.size(); ++k)
    EXPECT_LT(valueAt(mu, P::VISCOSITY, T[k]), valueAt(mu, P::VISCOSITY, T[k - 1])) << T[k];
}

}  // namespace
