// HCFC-124 and HCFC-132b of zDefineOrganicsHydrocarbonsP087: the two
// records with their identity; HCFC-124's sets by property, slot and
// orientation count with their identifiers; the saturated liquid, the
// liquid and the fluid isobars with the expansion calculated from their
// densities; the conductivity and viscosity isobars, the ideal gas;
// HCFC-132b's density and vapour pressure.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/OrganicsHydrocarbonsP085_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p085;

constexpr long HCFC_124 = 17245, HCFC_132B = 17096;
constexpr int C = 5, H = 0, F = 8, CL = 16;
constexpr double MW_HCFC_124 = 136.48, MW_HCFC_132B = 134.94;  // g/mol, as the compositions print them
constexpr int LIQUID = 1, SATURATED = 2, IDEAL_GAS = 3, FLUID = 4;

const Fluids& fluids() { return runP087(); }

const char* const FLUID_PRESSURES[] = {"2.5 MPa", "3.5 MPa", "4.5 MPa", "6 MPa",  "7.5 MPa", "9 MPa",  "10.5 MPa",
                                       "12 MPa",  "14 MPa",  "16 MPa",  "18 MPa", "20 MPa",  "23 MPa", "26 MPa",
                                       "30 MPa",  "35 MPa",  "40 MPa",  "45 MPa", "50 MPa",  "55 MPa"};

TEST(OrganicsHydrocarbonsP087_Chlorotetrafluoroethane, TheTwoRecords) {
  EXPECT_EQ(fluids().start() + 2, fluids().end());
  EXPECT_EQ(0, fluids().separators());
  // clang-format off
  const Row ROWS[] = {
      {0, HCFC_124, "CC(C2HClF4)CC (HCFC-124)", "2837-89-0", "220-629-6", "C H F Cl", "2-chloro 1,1,1,2-tetrofluoroethane R-124 Refrigerant freon CF3CHClF", {{C, 2}, {H, 1}, {F, 4}, {CL, 1}}, 0, 261.1, MW_HCFC_124, 125, 0, {395.65, 3.634}},
      {1, HCFC_132B, "CC(C2H2F2Cl2)CC (HCFC-132b)", "1649-08-7", "216-714-2", "C H Cl F", "1,2-dichloro 1,1-difluoroethane Freon R-132b Refrigerant freon C2H2Cl2F2", {{C, 2}, {H, 2}, {F, 2}, {CL, 2}}, 172.0, 319.9, MW_HCFC_132B, 1, 1},
  };
  // clang-format on
  for (const Row& r : ROWS) expectRecord(fluids(), r);
  EXPECT_EQ("critical point: $$395.6K$$ and SS(3.63 MPa)SS", str(fluids().record(0).getMaterialNote()));
}

// Every set of HCFC-124 by property, slot and orientation level, each
// identified by the unique ID and its place; nothing at phase 0.
TEST(OrganicsHydrocarbonsP087_Chlorotetrafluoroethane, TheSetsOfHcfc124ByPropertyAndSlot) {
  using Place = std::tuple<int, int, bool>;  // property, phase, orientation level
  std::map<Place, int> counted;
  DataTest::forEachDataSet(fluids().record(0), [&](int p, int phase, int o, const BlockOfData& d) {
    ++counted[Place(p, phase, o >= 0)];
    EXPECT_EQ("17245|" + std::to_string(p) + "|" + std::to_string(phase) + "|" + std::to_string(o),
              str(d.getDatasetUniqueIdentifierStr()));
  });
  std::map<Place, int> EXPECTED = {
      {Place(P::THERMAL_CONDUCTIVITY, LIQUID, true), 5}, {Place(P::THERMAL_CONDUCTIVITY, SATURATED, false), 1},
      {Place(P::HEAT_CAPACITY, IDEAL_GAS, false), 1},    {Place(P::SPECIFIC_HEAT, IDEAL_GAS, false), 1},
      {Place(P::VISCOSITY, SATURATED, false), 1},        {Place(P::VISCOSITY, FLUID, true), 20}};
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECTED[Place(p, LIQUID, true)] = 5;
    EXPECTED[Place(p, SATURATED, false)] = 1;
    EXPECTED[Place(p, FLUID, true)] = 18;
    EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), fluids().phaseLabel(HCFC_124, p, FLUID));
  }
  EXPECT_EQ(EXPECTED, counted);
}

// The saturated liquid of the 2004 article, its expansion in two segments
// (the CTE's inner breakpoint at 320 K), the liquid isobars of the 1995
// article and the fluid isobars of the 2004 article, each density with
// its dL/L, MTE and CTE; the fluid's reference 350 K from 35 MPa up.
TEST(OrganicsHydrocarbonsP087_Chlorotetrafluoroethane, TheDensitiesAndTheirExpansion) {
  expectBreakpoints(fluids().at(HCFC_124, P::DENSITY, SATURATED), {120, 305, 385});
  expectBreakpoints(fluids().at(HCFC_124, P::CTE, SATURATED), {120, 320, 385});
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE})
    EXPECT_EQ("982 990", str(fluids().at(HCFC_124, p, SATURATED).getAddEditHistoryVersionStr()));
  const char* const LIQUID_PRESSURES[] = {"2 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(LIQUID_PRESSURES[o]);
    const BlockOfData& d = fluids().at(HCFC_124, P::DENSITY, LIQUID, o);
    EXPECT_EQ(at(LIQUID_PRESSURES[o]), fluids().orientationLabel(HCFC_124, P::DENSITY, LIQUID, o));
    EXPECT_EQ(at(LIQUID_PRESSURES[o]), str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1995), str(d.getReference()));
    expectBreakpoints(d, {253, 333.16});
    expectExpansionOf(fluids(), HCFC_124, LIQUID, o, 1e-4);
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::DENSITY, 300),
                valueAt(fluids().at(HCFC_124, P::DENSITY, LIQUID, o - 1), P::DENSITY, 300));
    }
  }
  for (int o = 0; o < 18; ++o) {
    const char* pressure = FLUID_PRESSURES[o + 1];
    SCOPED_TRACE(pressure);
    const BlockOfData& d = fluids().at(HCFC_124, P::DENSITY, FLUID, o);
    EXPECT_EQ(at(pressure), fluids().orientationLabel(HCFC_124, P::DENSITY, FLUID, o));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P55_2004), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {o >= 14 ? 350 : 150.0, o < 5 ? 370 : 420.0});
    const double refT = o >= 14 ? 350 : 293;
    if (o == 13) {
      // The 30 MPa CTE is fitted on its own: within 5 % of the dL/L's slope.
      expectExpansionOf(fluids(), HCFC_124, FLUID, o, 5e-4, refT, true, 5e-2);
    } else {
      expectExpansionOf(fluids(), HCFC_124, FLUID, o, 5e-4, refT);
    }
    if (o > 0) {
      const BlockOfData& below = fluids().at(HCFC_124, P::DENSITY, FLUID, o - 1);
      EXPECT_GT(valueAt(d, P::DENSITY, 360), valueAt(below, P::DENSITY, 360));
    }
  }
}

// The conductivity isobars of the liquid (the 1 MPa note its label alone)
// and of the saturation line, the ideal gas's heat capacity with its
// specific heat (divided by 136.5 g/mol), the fluid viscosity isobars
// (2.5 MPa of the 1994 article in ln mu against 1/T, the others of the
// 2004 article in ln mu against T) and the saturated liquid's.
TEST(OrganicsHydrocarbonsP087_Chlorotetrafluoroethane, TheConductivityViscosityAndIdealGas) {
  const std::string hotWire = str(ReferencesInternationalJournalOfThermophysics::IJTP_1995_TC_BASE_NOTE);
  const char* const K_PRESSURES[] = {"1 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(K_PRESSURES[o]);
    const BlockOfData& d = fluids().at(HCFC_124, P::THERMAL_CONDUCTIVITY, LIQUID, o);
    EXPECT_EQ(at(K_PRESSURES[o]) + (o == 0 ? "" : ", " + hotWire), str(d.getNote()));
    EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, 253), valueAt(d, P::THERMAL_CONDUCTIVITY, 333.16));
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, 300),
                valueAt(fluids().at(HCFC_124, P::THERMAL_CONDUCTIVITY, LIQUID, o - 1), P::THERMAL_CONDUCTIVITY, 300));
    }
  }
  EXPECT_EQ("at saturation, pressure varied from SS(0.07 MPa)SS to SS(1 MPa)SS, " + hotWire,
            str(fluids().at(HCFC_124, P::THERMAL_CONDUCTIVITY, SATURATED).getNote()));

  const BlockOfData& hc = fluids().at(HCFC_124, P::HEAT_CAPACITY, IDEAL_GAS);
  const BlockOfData& cp = fluids().at(HCFC_124, P::SPECIFIC_HEAT, IDEAL_GAS);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS) + ", " +
                str(ReferencesInternationalJournalOfThermophysics::IJTP_1997_SH_BASE_NOTE),
            str(cp.getNote()));
  for (double T : {243.0, 300.0, 408.16})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 136.5, valueAt(cp, P::SPECIFIC_HEAT, T), 1e-6);

  const std::string wire = str(ReferencesInternationalJournalOfThermophysics::IJTP_P779_1994_BASE_NOTE);
  for (int o = 0; o < 20; ++o) {
    SCOPED_TRACE(FLUID_PRESSURES[o]);
    const BlockOfData& d = fluids().at(HCFC_124, P::VISCOSITY, FLUID, o);
    EXPECT_EQ(at(FLUID_PRESSURES[o]), fluids().orientationLabel(HCFC_124, P::VISCOSITY, FLUID, o));
    EXPECT_EQ(at(FLUID_PRESSURES[o]) + ", " + wire, str(d.getNote()));
    EXPECT_EQ(o == 0 ? EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
              d.getEquationType());
    EXPECT_EQ(str(o == 0 ? ReferencesInternationalJournalOfThermophysics::IJTP_P779_1994
                         : ReferencesInternationalJournalOfThermophysics::IJTP_P55_2004),
              str(d.getReference()));
    const double low = o == 0 ? 273 : o < 15 ? 150 : o < 19 ? 350 : 370;
    expectBreakpoints(d, {low, o == 0 ? 333.16 : 420});
    EXPECT_GT(valueAt(d, P::VISCOSITY, low), valueAt(d, P::VISCOSITY, d.getTemperature(1)));
    if (o > 1 && low < 360) {
      EXPECT_GT(valueAt(d, P::VISCOSITY, 360),
                valueAt(fluids().at(HCFC_124, P::VISCOSITY, FLUID, o - 1), P::VISCOSITY, 360));
    }
  }
  expectBreakpoints(fluids().at(HCFC_124, P::VISCOSITY, SATURATED), {120, 215, 323, 385});
}

// HCFC-132b: the liquid's room-temperature density, stored as a single
// value at 293.15 K, and the vapour pressure labelled by the
// saturated liquid.
TEST(OrganicsHydrocarbonsP087_Chlorotetrafluoroethane, TheDensityAndVapourPressureOfHcfc132b) {
  const BlockOfData& rho = fluids().at(HCFC_132B, P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), fluids().phaseLabel(HCFC_132B, P::DENSITY, 1));
  EXPECT_NEAR(1.42, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_EQ("980", str(rho.getAddEditHistoryVersionStr()));
  const BlockOfData& vp = fluids().at(HCFC_132B, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), fluids().phaseLabel(HCFC_132B, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ("measured at constant volume", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1989), str(vp.getReference()));
  expectBreakpoints(vp, {273, 389.16});
}

}  // namespace
