// HFC-143a, the first record of zDefineOrganicsHydrocarbonsP082: its
// identity; its sets with their slots, labels, notes, references, fits,
// breakpoints and version codes; the gas conductivity isobars ordered by
// pressure between the quoted ones; the specific heat its heat capacity per
// gram; the dL/L zero at its reference temperature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP082_Support.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p082;
using E = EquationTypeEnums::EquationFitTypes;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long HFC143A = 3420;
constexpr int GAS_PHASE = 2;

// C2H3F3: 2 x 12.011 + 3 x 1.0079 + 3 x 18.9984 = 84.0409 g/mol, printed
// 84.04.
const Refrigerant R143A = {0,    HFC143A, "CC(C2H3F3)CC (HFC-143a)", "420-46-2", "206-996-5",
                           "1,1,1-trifluoroethane R-143a Refrigerant freon", {{5, 2}, {0, 3}, {8, 3}},
                           84.04, 346.25, 3.81, 162.0, 225.6, 23, 0};

// The thirteen gas isobars: pressure text and first breakpoint.
const struct {
  const char* p;
  double from;
} GAS_ISOBARS[] = {{"0.1 MPa", 293}, {"0.3 MPa", 293}, {"0.5 MPa", 293}, {"0.7 MPa", 293}, {"0.9 MPa", 293},
                   {"1.1 MPa", 313}, {"1.3 MPa", 313}, {"1.5 MPa", 313}, {"1.7 MPa", 333}, {"1.9 MPa", 333},
                   {"2.1 MPa", 333}, {"2.3 MPa", 333}, {"2.5 MPa", 333}};

std::vector<Set> hfc143aSets() {
  const E POLY = EquationTypeEnums::POLYNOMINAL;
  const std::string SAT = saturatedLiquid(), V = defaultVersion(), R2004 = str(IJTP::IJTP_P1225_2004);
  const std::string R1975 = str(ReferencesThermo::PHYS_CHEM_REF_DATA_CHF_Cp_1975);
  const std::string BAR = str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE);
  std::vector<Set> sets = {
      {P::DENSITY, 2, -1, SAT, "", "", R2004, 0, POLY, {253, 333.16}, V},
      {P::DL_L, 2, -1, SAT, "", fromDensity(), R2004, 293, POLY, {253, 333.16}, V},
      {P::CTE, 2, -1, SAT, "", fromDensity(), R2004, 0, POLY, {253, 333.16}, V},
      {P::MTE, 2, -1, SAT, "", fromDensity(), R2004, 293, POLY, {253, 333.16}, V},
      {P::HEAT_CAPACITY, 2, -1, idealGas(), "", BAR, R1975, 0, POLY, {100, 273, 600, 1500}, "982 992"},
      {P::SPECIFIC_HEAT, 2, -1, idealGas(), "", BAR, R1975, 0, POLY, {100, 273, 600, 1500}, "982 992"},
      {P::VISCOSITY, 1, -1, SAT, "", SAT + ", " + str(IJTP::IJTP_1991_BASE_NOTE), str(IJTP::IJTP_1991), 0,
       EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, {273, 323.16}, "982"},
      {P::VISCOSITY, 2, -1, gas(), "", "", R2004, 0, POLY, {253, 333.16}, V},
      {P::SURFACE_TENSION, 2, -1, SAT, "", "in HFC-143a vapor", R2004, 0, POLY, {253, 333.16}, V},
      {P::VAPOR_PRESSURE, 1, -1, SAT, "", "", str(References::FPE_2004), 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
       {251, 343.16}, V},
  };
  for (int o = 0; o < 13; ++o) {
    const std::string label = isobar(GAS_ISOBARS[o].p);
    sets.push_back({P::THERMAL_CONDUCTIVITY, GAS_PHASE, o, gas(), label,
                    label + ", " + str(IJTP::IJTP_P949_1991_BASE_NOTE), str(IJTP::IJTP_P949_1991), 0, POLY,
                    {GAS_ISOBARS[o].from, 353.16}, "982"});
  }
  return sets;
}

TEST(OrganicsHydrocarbonsP082_HFC143a, TheRecord) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  expectRefrigerant(R143A);
  // The note prints the critical temperature to a tenth of a kelvin.
  EXPECT_EQ("critical point: $$346.2K$$ and SS(3.81 MPa)SS", str(run().record(0).getMaterialNote()));
}

TEST(OrganicsHydrocarbonsP082_HFC143a, TheSetsInTheirSlots) {
  expectSets(HFC143A, hfc143aSets());
  // The conductivity keeps its isobars alone: no phase-level set beside
  // them and none past the last.
  EXPECT_EQ(nullptr, run().find(HFC143A, P::THERMAL_CONDUCTIVITY, GAS_PHASE));
  EXPECT_EQ(nullptr, run().find(HFC143A, P::THERMAL_CONDUCTIVITY, GAS_PHASE, 13));
}

// Between the quoted 0.1 MPa and 2.5 MPa lines the gas conducts the better
// the higher its pressure, at every temperature of each isobar's range.
TEST(OrganicsHydrocarbonsP082_HFC143a, TheGasConductsBetterUnderPressure) {
  for (int o = 1; o < 13; ++o) {
    const BlockOfData& d = run().at(HFC143A, P::THERMAL_CONDUCTIVITY, GAS_PHASE, o);
    const BlockOfData& below = run().at(HFC143A, P::THERMAL_CONDUCTIVITY, GAS_PHASE, o - 1);
    const BlockOfData& top = run().at(HFC143A, P::THERMAL_CONDUCTIVITY, GAS_PHASE, 12);
    for (double T : Alcohols::overRange(d, 10)) {
      SCOPED_TRACE(testing::Message() << GAS_ISOBARS[o].p << " at " << T << " K");
      EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), valueAt(below, P::THERMAL_CONDUCTIVITY, T));
      if (o < 12) { EXPECT_LT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), valueAt(top, P::THERMAL_CONDUCTIVITY, T)); }
    }
  }
}

TEST(OrganicsHydrocarbonsP082_HFC143a, TheDerivedSetsHoldTheirRelations) {
  Alcohols::expectSpecificHeatOf(run().at(HFC143A, P::HEAT_CAPACITY, 2), run().at(HFC143A, P::SPECIFIC_HEAT, 2),
                                 run().byId(HFC143A).getMolecularWeight(), 1e-8);
  EXPECT_NEAR(0, valueAt(run().at(HFC143A, P::DL_L, 2), P::DL_L, 293), 1e-8);
  // The ideal gas's first two segments meet at 273 K.
  EXPECT_NEAR(17.6635, valueAt(run().at(HFC143A, P::HEAT_CAPACITY, 2), P::HEAT_CAPACITY, 273), 1e-4);
}

}  // namespace
