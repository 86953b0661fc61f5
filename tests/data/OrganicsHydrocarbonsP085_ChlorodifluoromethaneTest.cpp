// HCFC-22 of zDefineOrganicsHydrocarbonsP085: its sets by property, slot
// and orientation with their identifiers; the saturated and compressed
// liquid densities with the expansion calculated from them; the liquid
// viscosity and conductivity isobars; the 23 gas conductivity isobars with
// their literal labels and notes; the ideal-gas heat capacity with its
// specific heat, the gas viscosity and the vapour pressure.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "data/OrganicsHydrocarbonsP085_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p085;

/// HCFC-22's phase slots: the liquid isobars, the saturated liquid (and the
/// ideal gas of the heat capacities), the gas.
constexpr int LIQUID = 1, SATURATED = 2, GAS = 3;
const char* const LIQUID_PRESSURES[] = {"2.5 MPa", "5 MPa", "7.5 MPa", "10 MPa", "12.5 MPa", "15 MPa"};
const char* const CONDUCTIVITY_PRESSURES[] = {"2 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};
const char* const GAS_PRESSURES[] = {"0.1 MPa", "1 MPa",   "1.5 MPa", "1.8 MPa", "2 MPa",   "2.3 MPa",
                                     "2.5 MPa", "2.8 MPa", "3 MPa",   "3.2 MPa", "3.4 MPa", "3.6 MPa",
                                     "3.8 MPa", "4 MPa",   "4.2 MPa", "4.4 MPa", "4.6 MPa", "4.8 MPa",
                                     "5 MPa",   "5.2 MPa", "5.4 MPa", "5.6 MPa", "5.76 MPa"};

std::string bothViscosityArticles() {
  return str(ReferencesInternationalJournalOfThermophysics::IJTP_1991) +
         str(NoteAndReference::getReferenceSeparator()) +
         str(ReferencesInternationalJournalOfThermophysics::IJTP_P779_1994);
}

// Every set by property, slot and orientation (-1 at phase level), each
// identified by the record's unique ID and its place.
TEST(OrganicsHydrocarbonsP085_Chlorodifluoromethane, TheSetsByPropertyAndSlot) {
  using Place = std::tuple<int, int, int>;  // property, phase, orientation
  std::map<Place, int> counted;
  const Material& m = run().record(0);
  DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
    EXPECT_FALSE(d.isSinglePointData());
    ++counted[Place(p, phase, o < 0 ? -1 : 0)];
    EXPECT_EQ("16284|" + std::to_string(p) + "|" + std::to_string(phase) + "|" + std::to_string(o),
              str(d.getDatasetUniqueIdentifierStr()));
  });
  const std::map<Place, int> EXPECTED = {{Place(P::DENSITY, SATURATED, -1), 1},
                                         {Place(P::DL_L, SATURATED, -1), 1},
                                         {Place(P::MTE, SATURATED, -1), 1},
                                         {Place(P::CTE, SATURATED, -1), 1},
                                         {Place(P::DENSITY, LIQUID, 0), 6},
                                         {Place(P::DL_L, LIQUID, 0), 6},
                                         {Place(P::MTE, LIQUID, 0), 6},
                                         {Place(P::CTE, LIQUID, 0), 6},
                                         {Place(P::VISCOSITY, LIQUID, 0), 6},
                                         {Place(P::VISCOSITY, SATURATED, -1), 1},
                                         {Place(P::VISCOSITY, GAS, 0), 1},
                                         {Place(P::THERMAL_CONDUCTIVITY, LIQUID, 0), 5},
                                         {Place(P::THERMAL_CONDUCTIVITY, GAS, 0), 23},
                                         {Place(P::HEAT_CAPACITY, SATURATED, -1), 1},
                                         {Place(P::SPECIFIC_HEAT, SATURATED, -1), 1},
                                         {Place(P::VAPOR_PRESSURE, LIQUID, -1), 1}};
  EXPECT_EQ(EXPECTED, counted);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(HCFC_22, P::HEAT_CAPACITY, SATURATED));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(HCFC_22, P::VAPOR_PRESSURE, LIQUID));
}

// The saturated liquid and the six liquid density isobars: labels without
// "at " and notes with it, the 1994 article (both articles for the
// saturated liquid), version 982, the 15 MPa isobar from 20 C; each with
// its dL/L, MTE and CTE calculated from it.
TEST(OrganicsHydrocarbonsP085_Chlorodifluoromethane, TheLiquidDensitiesAndTheirExpansion) {
  const BlockOfData& sat = run().at(HCFC_22, P::DENSITY, SATURATED);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(sat.getNote()));
  EXPECT_EQ(bothViscosityArticles(), str(sat.getReference()));
  expectBreakpoints(sat, {273, 333.16});
  expectExpansionOf(HCFC_22, SATURATED, -1, 3e-5);
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(LIQUID_PRESSURES[o]);
    const BlockOfData& d = run().at(HCFC_22, P::DENSITY, LIQUID, o);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(HCFC_22, P::DENSITY, LIQUID));
    EXPECT_EQ(marked(LIQUID_PRESSURES[o]), run().orientationLabel(HCFC_22, P::DENSITY, LIQUID, o));
    EXPECT_EQ("at " + marked(LIQUID_PRESSURES[o]), str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P779_1994), str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {o == 5 ? 293 : 273.0, 333.16});
    expectExpansionOf(HCFC_22, LIQUID, o, 3e-5);
    // The compressed liquid is denser, the more the higher the pressure.
    if (o > 0) {
      for (double T : {293.0, 313.0, 333.0})
        EXPECT_GT(valueAt(d, P::DENSITY, T), valueAt(run().at(HCFC_22, P::DENSITY, LIQUID, o - 1), P::DENSITY, T)) << T;
    }
  }
}

// The liquid viscosity isobars (ln mu in 1/T) and the saturated liquid's,
// and the liquid conductivity isobars: labels of the pressure builder,
// notes with the method, falling as the liquid warms and rising with the
// pressure; the saturated liquid thinner than the liquid at 2.5 MPa.
TEST(OrganicsHydrocarbonsP085_Chlorodifluoromethane, TheLiquidViscosityAndConductivityIsobars) {
  const std::string wire = str(ReferencesInternationalJournalOfThermophysics::IJTP_P779_1994_BASE_NOTE);
  const std::vector<std::vector<double>> RANGES = {{273, 313.16}, {273, 333.16}, {273, 333.16},
                                                   {273, 333.16}, {273, 333.16}, {293, 313.16}};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(LIQUID_PRESSURES[o]);
    const BlockOfData& d = run().at(HCFC_22, P::VISCOSITY, LIQUID, o);
    EXPECT_EQ(at(LIQUID_PRESSURES[o]), run().orientationLabel(HCFC_22, P::VISCOSITY, LIQUID, o));
    EXPECT_EQ(at(LIQUID_PRESSURES[o]) + ", " + wire, str(d.getNote()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    expectBreakpoints(d, RANGES[o]);
    EXPECT_GT(valueAt(d, P::VISCOSITY, RANGES[o][0]), valueAt(d, P::VISCOSITY, RANGES[o][1]));
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::VISCOSITY, 300),
                valueAt(run().at(HCFC_22, P::VISCOSITY, LIQUID, o - 1), P::VISCOSITY, 300));
    }
  }
  const BlockOfData& sat = run().at(HCFC_22, P::VISCOSITY, SATURATED);
  EXPECT_EQ(bothViscosityArticles(), str(sat.getReference()));
  for (double T : {273.0, 293.0, 313.0})
    EXPECT_LT(valueAt(sat, P::VISCOSITY, T), valueAt(run().at(HCFC_22, P::VISCOSITY, LIQUID, 0), P::VISCOSITY, T)) << T;

  const std::string hotWire = str(ReferencesInternationalJournalOfThermophysics::IJTP_1993_BASE_NOTE);
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(CONDUCTIVITY_PRESSURES[o]);
    const BlockOfData& d = run().at(HCFC_22, P::THERMAL_CONDUCTIVITY, LIQUID, o);
    EXPECT_EQ(at(CONDUCTIVITY_PRESSURES[o]), run().orientationLabel(HCFC_22, P::THERMAL_CONDUCTIVITY, LIQUID, o));
    EXPECT_EQ(at(CONDUCTIVITY_PRESSURES[o]) + ", " + hotWire, str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1993), str(d.getReference()));
    expectBreakpoints(d, {223, 323.16});
    for (double T = 223; T < 323; T += 10)
      EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), valueAt(d, P::THERMAL_CONDUCTIVITY, T + 10)) << T;
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, 300),
                valueAt(run().at(HCFC_22, P::THERMAL_CONDUCTIVITY, LIQUID, o - 1), P::THERMAL_CONDUCTIVITY, 300));
    }
  }
}

// The 23 gas conductivity isobars of the 1981 article: orientation 0 the
// one-atmosphere label and note, the others literal labels with their
// literal notes (three without "at ", 2.8 MPa's in bar); version 974; each
// rising with the pressure at 298 K and 393 K.
TEST(OrganicsHydrocarbonsP085_Chlorodifluoromethane, TheGasConductivityIsobars) {
  EXPECT_EQ(nullptr, run().find(HCFC_22, P::THERMAL_CONDUCTIVITY, GAS, 23));
  for (int o = 0; o < 23; ++o) {
    SCOPED_TRACE(GAS_PRESSURES[o]);
    const BlockOfData& d = run().at(HCFC_22, P::THERMAL_CONDUCTIVITY, GAS, o);
    const std::string label = o == 0 ? atm() : marked(GAS_PRESSURES[o]);
    std::string note = o == 0 ? atm() : "at " + label;
    if (o == 3 || o == 8) note = label;
    if (o == 7) note = "at 28 bar";
    EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(HCFC_22, P::THERMAL_CONDUCTIVITY, GAS));
    EXPECT_EQ(label, run().orientationLabel(HCFC_22, P::THERMAL_CONDUCTIVITY, GAS, o));
    EXPECT_EQ(note, str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P249_1981), str(d.getReference()));
    EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {298, 393.16});
    EXPECT_EQ(o == 10 ? 4 : 3, degreeOf(d)) << "the 3.4 MPa isobar alone is quartic";
    if (o > 0) {
      for (double T : {298.0, 393.0})
        EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T),
                  valueAt(run().at(HCFC_22, P::THERMAL_CONDUCTIVITY, GAS, o - 1), P::THERMAL_CONDUCTIVITY, T))
            << T;
    }
  }
  // The dilute gas conducts better as it warms.
  const BlockOfData& dilute = run().at(HCFC_22, P::THERMAL_CONDUCTIVITY, GAS, 0);
  EXPECT_LT(valueAt(dilute, P::THERMAL_CONDUCTIVITY, 298), valueAt(dilute, P::THERMAL_CONDUCTIVITY, 393));
}

// The ideal-gas heat capacity with its specific heat (divided by 86.4687
// g/mol, segment by segment), the gas viscosity at one atmosphere and the
// vapour pressure with the empty note.
TEST(OrganicsHydrocarbonsP085_Chlorodifluoromethane, TheIdealGasTheGasViscosityAndTheVapourPressure) {
  const BlockOfData& hc = run().at(HCFC_22, P::HEAT_CAPACITY, SATURATED);
  const BlockOfData& cp = run().at(HCFC_22, P::SPECIFIC_HEAT, SATURATED);
  for (const BlockOfData* d : {&hc, &cp}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(d->getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_ClF_Cp_1976), str(d->getReference()));
    EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
    expectBreakpoints(*d, {50, 298, 1500});
  }
  for (double T : {50.0, 150.0, 298.0, 600.0, 1500.0})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 86.4687, valueAt(cp, P::SPECIFIC_HEAT, T), 1e-6) << T;

  const BlockOfData& gas = run().at(HCFC_22, P::VISCOSITY, GAS, 0);
  EXPECT_EQ(atm(), run().orientationLabel(HCFC_22, P::VISCOSITY, GAS, 0));
  EXPECT_EQ(atm(), str(gas.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1986), str(gas.getReference()));
  EXPECT_EQ("980", str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(gas, {248, 423.16});

  const BlockOfData& vp = run().at(HCFC_22, P::VAPOR_PRESSURE, LIQUID);
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P837_1992), str(vp.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vp.getEquationType());
  expectBreakpoints(vp, {217, 248.16});
}

}  // namespace
