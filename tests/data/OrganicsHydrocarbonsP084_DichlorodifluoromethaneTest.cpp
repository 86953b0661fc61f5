// CFC-12 of zDefineOrganicsHydrocarbonsP084: its sets by property, slot
// and orientation with their identifiers; the saturated liquid and the
// liquid density isobars with the expansion calculated from them; the 21
// fluid conductivity isobars and the saturation line's conductivities; the
// heat-capacity pairs, the thermal diffusivity, the surface tension, the
// viscosities and the vapour pressure.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/OrganicsHydrocarbonsP084_Support.h"
#include "notes/ReferencesChemours.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p084;

std::string separator() { return str(NoteAndReference::getReferenceSeparator()); }

// Every set by property, slot and orientation (-1 at phase level), each
// identified by the record's unique ID and its place.
TEST(OrganicsHydrocarbonsP084_Dichlorodifluoromethane, TheSetsByPropertyAndSlot) {
  using Place = std::tuple<int, int, int>;  // property, phase, orientation
  std::map<Place, int> counted;
  DataTest::forEachDataSet(run().record(0), [&](int p, int phase, int o, const BlockOfData& d) {
    EXPECT_FALSE(d.isSinglePointData());
    ++counted[Place(p, phase, o < 0 ? -1 : 0)];
    EXPECT_EQ("16280|" + std::to_string(p) + "|" + std::to_string(phase) + "|" + std::to_string(o),
              str(d.getDatasetUniqueIdentifierStr()));
  });
  const std::map<Place, int> EXPECTED = {{Place(P::DENSITY, SATURATED, -1), 1},
                                         {Place(P::DL_L, SATURATED, -1), 1},
                                         {Place(P::MTE, SATURATED, -1), 1},
                                         {Place(P::CTE, SATURATED, -1), 1},
                                         {Place(P::DENSITY, ISOBARS, 0), 5},
                                         {Place(P::DL_L, ISOBARS, 0), 5},
                                         {Place(P::MTE, ISOBARS, 0), 5},
                                         {Place(P::CTE, ISOBARS, 0), 5},
                                         {Place(P::THERMAL_CONDUCTIVITY, ISOBARS, 0), 21},
                                         {Place(P::THERMAL_CONDUCTIVITY, SATURATED, -1), 1},
                                         {Place(P::THERMAL_CONDUCTIVITY, VAPOUR, -1), 1},
                                         {Place(P::SPECIFIC_HEAT, SATURATED, -1), 1},
                                         {Place(P::HEAT_CAPACITY, SATURATED, -1), 1},
                                         {Place(P::SPECIFIC_HEAT, VAPOUR, -1), 1},
                                         {Place(P::HEAT_CAPACITY, VAPOUR, -1), 1},
                                         {Place(P::THERMAL_DIFFUSIVITY, SATURATED, -1), 1},
                                         {Place(P::SURFACE_TENSION, SATURATED, -1), 1},
                                         {Place(P::VISCOSITY, ISOBARS, 0), 7},
                                         {Place(P::VISCOSITY, SATURATED, 0), 1},
                                         {Place(P::VAPOR_PRESSURE, ISOBARS, -1), 1}};
  EXPECT_EQ(EXPECTED, counted);
  // One slot names different phases under different properties.
  EXPECT_EQ("saturated liquid", run().phaseLabel(CFC_12, P::DENSITY, SATURATED));
  EXPECT_EQ("liquid", run().phaseLabel(CFC_12, P::DENSITY, ISOBARS));
  EXPECT_EQ("fluid", run().phaseLabel(CFC_12, P::THERMAL_CONDUCTIVITY, ISOBARS));
  EXPECT_EQ("saturated vapor", run().phaseLabel(CFC_12, P::THERMAL_CONDUCTIVITY, VAPOUR));
  EXPECT_EQ("ideal gas", run().phaseLabel(CFC_12, P::HEAT_CAPACITY, VAPOUR));
  EXPECT_EQ("vapor", run().phaseLabel(CFC_12, P::VISCOSITY, SATURATED));
  EXPECT_EQ("saturated liquid", run().phaseLabel(CFC_12, P::VAPOR_PRESSURE, ISOBARS));
}

// The saturated liquid of both articles and the five liquid isobars of the
// 1992 article (one atmosphere version 974, the others 982), each with its
// dL/L, MTE and CTE calculated from it; the quoted density is 1.3295
// g/cm^3 at 293 K, and each isobar lies over the one of the pressure
// before.
TEST(OrganicsHydrocarbonsP084_Dichlorodifluoromethane, TheLiquidDensitiesAndTheirExpansion) {
  const BlockOfData& sat = run().at(CFC_12, P::DENSITY, SATURATED);
  EXPECT_EQ("saturated liquid", str(sat.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1991) + separator() +
                str(ReferencesInternationalJournalOfThermophysics::IJTP_P735_1992),
            str(sat.getReference()));
  EXPECT_EQ("982", str(sat.getAddEditHistoryVersionStr()));
  expectBreakpoints(sat, {273, 343.16});
  EXPECT_NEAR(1.32948, valueAt(sat, P::DENSITY, 293), 1e-5);
  expectExpansionOf(run(), CFC_12, SATURATED, -1, 2e-5);
  for (int o = 0; o < (int)LIQUID_PRESSURES.size(); ++o) {
    SCOPED_TRACE(LIQUID_PRESSURES[o]);
    const BlockOfData& rho = run().at(CFC_12, P::DENSITY, ISOBARS, o);
    EXPECT_EQ(labelOf(LIQUID_PRESSURES[o]), run().orientationLabel(CFC_12, P::DENSITY, ISOBARS, o));
    EXPECT_EQ(labelOf(LIQUID_PRESSURES[o]), str(rho.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P735_1992), str(rho.getReference()));
    EXPECT_EQ(o == 0 ? "974" : "982", str(rho.getAddEditHistoryVersionStr()));
    expectBreakpoints(rho, {253, 333.16});
    expectExpansionOf(run(), CFC_12, ISOBARS, o, 3e-5);
    if (o > 0) {
      for (double T : {253.0, 293.0, 333.16})
        EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(run().at(CFC_12, P::DENSITY, ISOBARS, o - 1), P::DENSITY, T));
    }
  }
  EXPECT_EQ(nullptr, run().find(CFC_12, P::DENSITY, ISOBARS, 5));
}

// The fluid conductivity isobars of the 1989 reference data: pressure,
// breakpoints and transition-zone remark per orientation, version 974 990
// at one atmosphere and 982 990 above; each continuous and positive, and
// over the isobar of the pressure before wherever both are one phase
// (above the boiling of the higher and below that of the lower).  The
// quoted one-atmosphere isobar gives 0.4863 mW/(cm-K) at 250 K, across
// its boiling; the quoted 5 MPa isobar 0.2139 at 450 K.
TEST(OrganicsHydrocarbonsP084_Dichlorodifluoromethane, TheFluidConductivityIsobars) {
  struct Isobar {
    const char* pressure;
    std::vector<double> x;
    bool transition;
  };
  const std::vector<double> LOW = {200, 420, 500, 600}, HIGH = {200, 440, 600}, HIGHEST = {240, 440, 600};
  const std::vector<Isobar> ISOBARS_ = {{"0.1 MPa", {200, 240, 260, 600}, true},
                                        {"1 MPa", {200, 300, 320, 600}, true},
                                        {"2 MPa", {200, 340, 360, 600}, true},
                                        {"3 MPa", {200, 360, 380, 600}, true},
                                        {"4 MPa", {200, 380, 400, 600}, true},
                                        {"5 MPa", {200, 380, 400, 460, 600}, true},
                                        {"6 MPa", LOW, true},
                                        {"7 MPa", LOW, false},
                                        {"8 MPa", LOW, false},
                                        {"9 MPa", HIGH, false},
                                        {"10 MPa", HIGH, false},
                                        {"15 MPa", HIGH, false},
                                        {"20 MPa", HIGH, false},
                                        {"25 MPa", HIGH, false},
                                        {"30 MPa", HIGH, false},
                                        {"35 MPa", HIGH, false},
                                        {"40 MPa", HIGH, false},
                                        {"45 MPa", HIGHEST, false},
                                        {"50 MPa", HIGHEST, false},
                                        {"55 MPa", HIGHEST, false},
                                        {"60 MPa", HIGHEST, false}};
  for (int o = 0; o < (int)ISOBARS_.size(); ++o) {
    const Isobar& i = ISOBARS_[o];
    SCOPED_TRACE(i.pressure);
    const BlockOfData& d = run().at(CFC_12, P::THERMAL_CONDUCTIVITY, ISOBARS, o);
    EXPECT_EQ(labelOf(i.pressure), run().orientationLabel(CFC_12, P::THERMAL_CONDUCTIVITY, ISOBARS, o));
    EXPECT_EQ(labelOf(i.pressure) + (i.transition ? ", limited data in the transition zone" : ""), str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1989), str(d.getReference()));
    EXPECT_EQ(o == 0 ? "974 990" : "982 990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    expectBreakpoints(d, i.x);
    expectContinuous(d, P::THERMAL_CONDUCTIVITY);
    for (double T : Alcohols::overRange(d)) EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), 1e-5) << T;
    if (o == 0) continue;
    const BlockOfData& before = run().at(CFC_12, P::THERMAL_CONDUCTIVITY, ISOBARS, o - 1);
    const std::vector<double>& xb = ISOBARS_[o - 1].x;
    // Both liquid: below the lower isobar's boiling; both vapour or fluid:
    // above the higher one's.
    // (To 0.1 %, the scatter of the fits against the quoted 5 MPa isobar.)
    for (double T = i.x.front(); T <= xb[1]; T += 10)
      EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), 0.999 * valueAt(before, P::THERMAL_CONDUCTIVITY, T)) << T;
    for (double T = i.x[i.x.size() - 2]; T <= 600; T += 10)
      EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, T), 0.999 * valueAt(before, P::THERMAL_CONDUCTIVITY, T)) << T;
  }
  EXPECT_EQ(nullptr, run().find(CFC_12, P::THERMAL_CONDUCTIVITY, ISOBARS, 21));
  EXPECT_NEAR(4.8632e-4, valueAt(run().at(CFC_12, P::THERMAL_CONDUCTIVITY, ISOBARS, 0), P::THERMAL_CONDUCTIVITY, 250),
              1e-8);
  EXPECT_NEAR(2.1392e-4, valueAt(run().at(CFC_12, P::THERMAL_CONDUCTIVITY, ISOBARS, 5), P::THERMAL_CONDUCTIVITY, 450),
              2e-8);
}

// The saturation line's conductivities: the liquid in three segments to
// 385.16 K falling as it warms, the vapour in two rising, both joined.
TEST(OrganicsHydrocarbonsP084_Dichlorodifluoromethane, TheSaturationLineConductivities) {
  const BlockOfData& liquid = run().at(CFC_12, P::THERMAL_CONDUCTIVITY, SATURATED);
  const BlockOfData& vapour = run().at(CFC_12, P::THERMAL_CONDUCTIVITY, VAPOUR);
  EXPECT_EQ("saturated liquid", str(liquid.getNote()));
  EXPECT_EQ("saturated vapor", str(vapour.getNote()));
  EXPECT_EQ("974 990", str(liquid.getAddEditHistoryVersionStr()));
  EXPECT_EQ("990", str(vapour.getAddEditHistoryVersionStr()));
  expectBreakpoints(liquid, {170, 320, 380, 385.16});
  expectBreakpoints(vapour, {200, 335, 380});
  for (const BlockOfData* d : {&liquid, &vapour}) {
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1989), str(d->getReference()));
    expectContinuous(*d, P::THERMAL_CONDUCTIVITY);
    const int direction = d == &liquid ? -1 : 1;
    const std::vector<double> T = Alcohols::overRange(*d);
    for (size_t k = 1; k < T.size(); ++k)
      EXPECT_GT(
          direction * (valueAt(*d, P::THERMAL_CONDUCTIVITY, T[k]) - valueAt(*d, P::THERMAL_CONDUCTIVITY, T[k - 1])), 0)
          << T[k];
  }
  // At every temperature the liquid conducts more than its vapour.
  for (double T = 200; T <= 380; T += 10)
    EXPECT_GT(valueAt(liquid, P::THERMAL_CONDUCTIVITY, T), valueAt(vapour, P::THERMAL_CONDUCTIVITY, T)) << T;
}

// The heat capacities: the maker's saturated liquid (specific heat first,
// the heat capacity 120.9 times it) and the 1976 ideal gas in three
// segments (heat capacity first), whose 700 K to 1500 K segment is fitted
// on its own in each set and agrees with the ratio to within 0.03 %; the
// quoted ideal gas gives 20.503 cal/(mol-K) at 450 K from its middle
// segment.
TEST(OrganicsHydrocarbonsP084_Dichlorodifluoromethane, TheHeatCapacities) {
  expectBreakpoints(run().at(CFC_12, P::SPECIFIC_HEAT, SATURATED), {233, 316, 378.16});
  EXPECT_EQ(str(ReferencesChemours::FREON_123_134a_C_11317_PDF),
            str(run().at(CFC_12, P::SPECIFIC_HEAT, SATURATED).getReference()));
  EXPECT_EQ("974", str(run().at(CFC_12, P::SPECIFIC_HEAT, SATURATED).getAddEditHistoryVersionStr()));
  expectHeatCapacityPair(CFC_12, SATURATED, 120.9, 1e-6);
  const BlockOfData& ideal = run().at(CFC_12, P::HEAT_CAPACITY, VAPOUR);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(ideal.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_ClF_Cp_1976), str(ideal.getReference()));
  EXPECT_EQ("992", str(ideal.getAddEditHistoryVersionStr()));
  expectBreakpoints(ideal, {50, 200, 700, 1500});
  expectHeatCapacityPair(CFC_12, VAPOUR, 120.9138, 3e-4);
  EXPECT_NEAR(20.503, valueAt(ideal, P::HEAT_CAPACITY, 450), 1e-3);
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
    for (int s : {SATURATED, VAPOUR}) expectContinuous(run().at(CFC_12, p, s), p, 1e-5);
  // The ideal gas's specific heat takes the quoted segments below 700 K
  // exactly.
  const BlockOfData& cp = run().at(CFC_12, P::SPECIFIC_HEAT, VAPOUR);
  for (double T : {50.0, 120.0, 200.0, 450.0, 699.0})
    EXPECT_NEAR(valueAt(ideal, P::HEAT_CAPACITY, T) / 120.9138, valueAt(cp, P::SPECIFIC_HEAT, T), 1e-9) << T;
}

// The sets written once: the diffusivity calculated from the saturated
// liquid's conductivity, specific heat and density on the range they
// share (to 2 %), with the references' note in place of a citation; the surface
// tension "in HFC-12 vapor"; the one-atmosphere liquid and vapour
// viscosities of the maker (Arrhenius); the 1994 liquid isobars, each over
// the one of the pressure before; the vapour pressure (ln p in T), 756.8
// mm Hg at the boiling point.
TEST(OrganicsHydrocarbonsP084_Dichlorodifluoromethane, TheSetsWrittenOnce) {
  const BlockOfData& a = run().at(CFC_12, P::THERMAL_DIFFUSIVITY, SATURATED);
  EXPECT_EQ("saturated liquid, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.getReference()));
  expectBreakpoints(a, {273, 343.16});
  for (double T : Alcohols::overRange(a)) {
    const double k = valueAt(run().at(CFC_12, P::THERMAL_CONDUCTIVITY, SATURATED), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(run().at(CFC_12, P::SPECIFIC_HEAT, SATURATED), P::SPECIFIC_HEAT, T);
    const double rho = valueAt(run().at(CFC_12, P::DENSITY, SATURATED), P::DENSITY, T);
    EXPECT_NEAR(k / (4.184 * cp * rho), valueAt(a, P::THERMAL_DIFFUSIVITY, T),
                0.02 * valueAt(a, P::THERMAL_DIFFUSIVITY, T))
        << T;
  }
  const BlockOfData& st = run().at(CFC_12, P::SURFACE_TENSION, SATURATED);
  EXPECT_EQ("in HFC-12 vapor", str(st.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P162_1981), str(st.getReference()));
  EXPECT_EQ("974", str(st.getAddEditHistoryVersionStr()));
  expectBreakpoints(st, {273, 353.16});

  struct Atmospheric {
    int phase;
    const char* label;
    std::vector<double> x;
    int direction;
  };
  for (const Atmospheric& v :
       {Atmospheric{ISOBARS, "liquid", {210, 355.23}, -1}, Atmospheric{SATURATED, "vapor", {244, 421.89}, +1}}) {
    SCOPED_TRACE(v.label);
    const BlockOfData& d = run().at(CFC_12, P::VISCOSITY, v.phase, 0);
    EXPECT_EQ(v.label, run().phaseLabel(CFC_12, P::VISCOSITY, v.phase));
    EXPECT_EQ(atm(), run().orientationLabel(CFC_12, P::VISCOSITY, v.phase, 0));
    EXPECT_EQ(atm(), str(d.getNote()));
    EXPECT_EQ(str(ReferencesChemours::FREON_123_134a_C_11317_PDF), str(d.getReference()));
    EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    expectBreakpoints(d, v.x);
    EXPECT_GT(v.direction * (valueAt(d, P::VISCOSITY, v.x[1]) - valueAt(d, P::VISCOSITY, v.x[0])), 0);
  }
  EXPECT_NEAR(2.0009e-4, valueAt(run().at(CFC_12, P::VISCOSITY, ISOBARS, 0), P::VISCOSITY, 298.15), 1e-8);
  for (int o = 1; o <= (int)VISCOSITY_PRESSURES.size(); ++o) {
    const char* p = VISCOSITY_PRESSURES[o - 1];
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(CFC_12, P::VISCOSITY, ISOBARS, o);
    EXPECT_EQ(at(p), run().orientationLabel(CFC_12, P::VISCOSITY, ISOBARS, o));
    EXPECT_EQ(at(p) + ", " + str(ReferencesInternationalJournalOfThermophysics::IJTP_P575_1994_BASE_NOTE),
              str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P575_1994), str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    expectBreakpoints(d, {273, 333.16});
    const BlockOfData& before = run().at(CFC_12, P::VISCOSITY, ISOBARS, o - 1);
    for (double T : {273.0, 303.0, 333.16}) {
      EXPECT_GT(valueAt(d, P::VISCOSITY, T), valueAt(before, P::VISCOSITY, T)) << T;
      EXPECT_GT(valueAt(d, P::VISCOSITY, T), valueAt(d, P::VISCOSITY, T + 10)) << T;
    }
  }
  EXPECT_EQ(nullptr, run().find(CFC_12, P::VISCOSITY, ISOBARS, 7));

  const BlockOfData& vp = run().at(CFC_12, P::VAPOR_PRESSURE, ISOBARS);
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_P499_1979), str(vp.getReference()));
  EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {172, 279.16});
  EXPECT_NEAR(756.79, valueAt(vp, P::VAPOR_PRESSURE, 243.3), 0.01);
}

}  // namespace
