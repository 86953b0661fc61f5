// Cyclopropane and cyclobutane (zDefineOrganicsHydrocarbonsP003): the two
// records' identities, their sets at their state slots under their labels,
// notes, references, breakpoints, equation types and version codes, and the
// values their sources' texts give at the edges.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsP002_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long CYCLOPROPANE = 2106;
constexpr long CYCLOBUTANE = 17975;
// Both tests read the class through this handle: set() picks one data block from it by record,
// property and slot, and value() evaluates that block at a temperature in kelvin. The last
// argument agrees with the two records the first test expects.
const Fluids& run() { return classRun(3, 40, 2); }
const BlockOfData& set(long uid, int property, int slot) { return run().at(uid, property, slot); }
// The property goes in twice, once to find the block and once for valueAt(), so the two must stay
// the same.
double value(long uid, int property, int slot, double T) { return valueAt(set(uid, property, slot), property, T); }

TEST(OrganicsHydrocarbonsP003_CyclopropaneAndCyclobutane, TheRecordsAndTheirCounts) {
  // The range is half open: end() is one past cyclobutane, so a third record in the class fails
  // here first.
  EXPECT_EQ(run().start() + 2, run().end());
  expectFluidIdentity(run().record(0), {CYCLOPROPANE, "CC(C3H6)CC (cyclopropane)", CASNumbers::CYCLOPROPANE,
                                        ECNumbers::CYCLOPROPANE, 3, 6, 397.9, 5.5, 0, 0, 145.8, 240.3, 42.08});
  EXPECT_EQ("critical point: $$397.9K$$ and SS(5.50 MPa)SS", str(run().record(0).getMaterialNote()));
  EXPECT_EQ("", str(run().record(0).getOtherNames()));
  // The order of the records matters, since they are fetched by position: 0 is cyclopropane, 1 is
  // cyclobutane.
  const Material& cb = run().record(1);
  EXPECT_EQ(CYCLOBUTANE, cb.getUniqueID());
  EXPECT_EQ("CC(C4H8)CC (cyclobutane)", str(cb.getFullName()));
  // By the expected strings, type 11 yields the CAS number and type 12 the EC number. Both carry a
  // check digit: for 287-23-0 it is 3*1 + 2*2 + 7*3 + 8*4 + 2*5 = 70, modulo 10 = 0; for 206-014-5
  // the weighted sum is 49, modulo 11 = 5.
  EXPECT_EQ("287-23-0", str(cb.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("206-014-5", str(cb.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("Ethene dimer Biethylene Diethylene", str(cb.getOtherNames()));
  EXPECT_EQ("C H", str(cb.getElementFamily()));
  // Each pair is an element index and its number of atoms, the index being the atomic number less
  // one: carbon 6 - 1 = 5 with 4 atoms, hydrogen 1 - 1 = 0 with 8, giving C4H8.
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 4}, {0, 8}}),
            str(cb.getComposition()));
  EXPECT_EQ("", str(cb.getMaterialNote()));
  EXPECT_DOUBLE_EQ(182, cb.getTmp());
  EXPECT_DOUBLE_EQ(285.6, cb.getTbp());
  // Cyclopropane: 16 curves of ten properties; cyclobutane: the single
  // density and three curves.
  const std::map<int, int> perProperty = {{P::DENSITY, 3},       {P::DL_L, 1},          {P::CTE, 1},
                                          {P::MTE, 1},           {P::VISCOSITY, 2},     {P::VAPOR_PRESSURE, 1},
                                          {P::THERMAL_CONDUCTIVITY, 2}, {P::HEAT_CAPACITY, 2}, {P::SPECIFIC_HEAT, 2},
                                          {P::THERMAL_DIFFUSIVITY, 1}};
  // Walking every property, not just the map's keys, makes a curve under an unlisted property fail
  // against an expected 0. The map's counts add up to the 16 checked below.
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(run().record(0), p).curves) << p;
  }
  EXPECT_EQ(16, countSets(run().record(0)).curves);
  EXPECT_EQ(0, countSets(run().record(0)).singles);
  EXPECT_EQ(3, countSets(cb).curves);
  // The total and the density count are both 1, which leaves no single value under another
  // property.
  EXPECT_EQ(1, countSets(cb).singles);
  EXPECT_EQ(1, countSets(cb, P::DENSITY).singles);
}

// One expected row. refT is 0 where the set has no reference temperature, fit is the number of the
// equation type, and x holds the segment limits, one more than there are segments: {293, 1000,
// 5000} means two.
struct StateSet {
  long uid;
  int property, slot;
  FXString label;
  double refT;
  int fit;
  std::string version;
  std::vector<double> x;
};

// Every curve at its slot under its label, reference temperature, equation
// type, version code and breakpoints; the database's record of cyclopropane
// is cited in one form by all its liquid sets and its saturated vapour.
TEST(OrganicsHydrocarbonsP003_CyclopropaneAndCyclobutane, SetsAtTheirSlotsLabelsAndReferences) {
  const std::string V948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString L = PhaseOrientationNames::LIQUID_PHASE, G = PhaseOrientationNames::GAS_PHASE;
  const long C3 = CYCLOPROPANE, C4 = CYCLOBUTANE;
  // The 19 rows are the 16 and 3 curves counted in the first test, so a new curve needs a row here
  // and a new count there. A slot does not fix the phase for every property: cyclopropane's vapour
  // pressure is the saturated vapour at slot 2, cyclobutane's the saturated liquid at slot 1.
  const StateSet SETS[] = {
      {C3, P::DENSITY, 1, L, 0, 0, V948, {194, 239}},
      {C3, P::DENSITY, 2, PhaseOrientationNames::IDEAL_GAS, 0, 2, V948, {240, 1000}},
      {C3, P::DENSITY, 3, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 0, 0, "990", {185, 255.2}},
      {C3, P::DL_L, 1, L, 194, 0, V948, {194, 239}},
      {C3, P::CTE, 1, L, 0, 0, V948, {194, 239}},
      {C3, P::MTE, 1, L, 194, 0, V948, {194, 239}},
      {C3, P::VISCOSITY, 1, L, 0, 9, "908 952", {194, 239}},
      {C3, P::VISCOSITY, 2, G, 0, 0, V948, {293, 1000, 5000}},
      {C3, P::VAPOR_PRESSURE, 2, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 0, 8, V948 + " 990", {172, 398.16}},
      {C3, P::THERMAL_CONDUCTIVITY, 1, L, 0, 0, V948, {235, 239}},
      {C3, P::THERMAL_CONDUCTIVITY, 2, G, 0, 0, V948, {293, 1000, 5000}},
      {C3, P::HEAT_CAPACITY, 1, L, 0, 0, V948, {194, 239}},
      {C3, P::HEAT_CAPACITY, 2, G, 0, 0, V948, {200, 1000, 5500}},
      {C3, P::SPECIFIC_HEAT, 1, L, 0, 0, V948, {194, 239}},
      {C3, P::SPECIFIC_HEAT, 2, G, 0, 0, V948, {200, 1000, 5500}},
      {C3, P::THERMAL_DIFFUSIVITY, 2, G, 0, 0, V948, {293, 1000}},
      {C4, P::HEAT_CAPACITY, 2, PhaseOrientationNames::IDEAL_GAS, 0, 0, "990", {100, 700, 1500}},
      {C4, P::SPECIFIC_HEAT, 2, PhaseOrientationNames::IDEAL_GAS, 0, 0, "990", {100, 700, 1500}},
      {C4, P::VAPOR_PRESSURE, 1, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, 8, "990", {182, 305.6}},
  };
  const std::string cameo =
      str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/500";
  for (const StateSet& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.uid << " property " << s.property << " slot " << s.slot);
    const BlockOfData& d = set(s.uid, s.property, s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(s.uid, s.property, s.slot));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    // The record check keeps out cyclobutane's vapour pressure, which is also at slot 1 but cites
    // another source.
    if (s.uid == C3 && (s.slot == 1 || s.slot == 3)) { EXPECT_EQ(cameo, str(d.getReference())); }
    // Density and vapour pressure at slot 2 have sources of their own, compared after the loop.
    if (s.slot == 2 && s.property != P::DENSITY && s.property != P::VAPOR_PRESSURE) {
      EXPECT_EQ(str(s.uid == C3 ? ReferencesThermo::NASA_TM_4513
                                : ReferencesThermo::MONOCYCLIC_HYDROCARBONS_PHYS_CHEM_REF_DATA_Cp_1986),
                str(d.getReference()));
    }
  }
  // The notes: the liquid's expansion calculated from its density, the gas
  // at 1 bar (its diffusivity calculated too), the vapour pressure named.
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(set(C3, p, 1).getNote())) << p;
  }
  // With the three calculated sets above, these five make up all eight of cyclopropane's sets at
  // slot 1.
  for (int p : {P::DENSITY, P::VISCOSITY, P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    EXPECT_EQ("", str(set(C3, p, 1).getNote())) << p;
  }
  EXPECT_EQ("", str(set(C3, P::DENSITY, 3).getNote()));
  for (int p : {P::VISCOSITY, P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(set(C3, p, 2).getNote())) << p;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE) + ", " +
                str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(set(C3, P::THERMAL_DIFFUSIVITY, 2).getNote()));
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(set(C3, P::DENSITY, 2).getNote()));
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY), str(set(C3, P::DENSITY, 2).getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), str(set(C3, P::VAPOR_PRESSURE, 2).getNote()));
  for (long uid : {C3, C4}) {
    const int slot = uid == C3 ? 2 : 1;
    EXPECT_EQ(str(ReferencesThermo::COAL_CHEMICALS_PHYS_CHEM_REF_DATA_VP_1983),
              str(set(uid, P::VAPOR_PRESSURE, slot).getReference()));
  }
  EXPECT_EQ("", str(set(C4, P::VAPOR_PRESSURE, 1).getNote()));
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    EXPECT_EQ(str(ReferencesThermo::MONOCYCLIC_HYDROCARBONS_PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE),
              str(set(C4, p, 2).getNote()));
  }
  // Cyclobutane's density is its one room-temperature value.
  const BlockOfData& rho = set(C4, P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(C4, P::DENSITY, 1));
  EXPECT_DOUBLE_EQ(0.72, valueAt(rho, P::DENSITY, 293));
  EXPECT_EQ("room temperature value", str(rho.getNote()));  // the single-value form of an empty note
  EXPECT_EQ("https://en.wikipedia.org/wiki/Cyclobutane", str(rho.getReference()));
  EXPECT_EQ("990", str(rho.getAddEditHistoryVersionStr()));
}

// The sources' texts at the edges: the vapour pressures at the boiling
// points, the ideal gas, the Arrhenius viscosity, the expansion family from
// its reference temperature, the two-segment sets meeting at their inner
// breakpoint.
TEST(OrganicsHydrocarbonsP003_CyclopropaneAndCyclobutane, TheSourcesTextsAtTheEdges) {
  // Both curves come near one atmosphere, 760 mm Hg, at the boiling points: 766 is 0.8 % above it
  // and 757 is 0.4 % below.
  EXPECT_NEAR(766, value(CYCLOPROPANE, P::VAPOR_PRESSURE, 2, 240.3), 1.5);
  EXPECT_NEAR(757, value(CYCLOBUTANE, P::VAPOR_PRESSURE, 1, 285.6), 1.5);
  // Ideal gas density at one atmosphere is the molar mass over the molar volume: 42.08 / 22414
  // cm^3 = 1.877e-3 g/cm^3 at 273.15 K. It falls as 1/T, so at 300 K it is 1.878e-3 * 273.15 / 300
  // = 1.710e-3.
  EXPECT_NEAR(1.878e-3, value(CYCLOPROPANE, P::DENSITY, 2, 273.15), 0.001e-3);
  EXPECT_NEAR(1.710e-3, value(CYCLOPROPANE, P::DENSITY, 2, 300), 0.001e-3);
  // Values at both ends of the range pin the two constants of the Arrhenius form; the exponent's
  // is ln(2.08 / 1.61) / (1/194 - 1/239), about 264 K.
  EXPECT_NEAR(2.08e-4, value(CYCLOPROPANE, P::VISCOSITY, 1, 194), 0.01e-4);
  EXPECT_NEAR(1.61e-4, value(CYCLOPROPANE, P::VISCOSITY, 1, 239), 0.01e-4);
  // The tolerance is absolute because the expected value is zero at the reference temperature.
  EXPECT_NEAR(0, value(CYCLOPROPANE, P::DL_L, 1, 194), 2e-6);
  // The temperatures stay inside 194 K to 239 K so that T - h and T + h both fall within the
  // curve.
  for (double T : {200.0, 220.0, 238.0}) {
    const double h = 0.01;
    // A central difference, whose error shrinks with h squared. The expansion coefficient is
    // compared with this slope directly, without dividing by the current length.
    const double slope =
        (value(CYCLOPROPANE, P::DL_L, 1, T + h) - value(CYCLOPROPANE, P::DL_L, 1, T - h)) / (2 * h);
    // The tolerance scales with the slope, so a negative slope would also fail, as no difference
    // can be within a negative bound.
    EXPECT_NEAR(slope, value(CYCLOPROPANE, P::CTE, 1, T), 1e-6 * slope) << T;
  }
  struct Joint {
    long uid;
    int property;
    double T;
  };
  // These are the six sets with three breakpoints in the table above, each at its middle one. All
  // are at slot 2, which is why the slot is fixed below.
  for (const Joint& j : {Joint{CYCLOPROPANE, P::VISCOSITY, 1000}, Joint{CYCLOPROPANE, P::THERMAL_CONDUCTIVITY, 1000},
                         Joint{CYCLOPROPANE, P::HEAT_CAPACITY, 1000}, Joint{CYCLOPROPANE, P::SPECIFIC_HEAT, 1000},
                         Joint{CYCLOBUTANE, P::HEAT_CAPACITY, 700}, Joint{CYCLOBUTANE, P::SPECIFIC_HEAT, 700}}) {
    // The check relies on the breakpoint itself belonging to the lower segment; the step of 1e-6 K
    // then lands in the upper one while adding next to nothing of the curve's own change.
    const double below = value(j.uid, j.property, 2, j.T), above = value(j.uid, j.property, 2, j.T + 1e-6);
    // The segments may differ by 0.2 % at the joint: a value of 20 allows a jump of 0.04.
    EXPECT_NEAR(below, above, 2e-3 * below) << j.uid << " property " << j.property;
  }
}

}  // namespace
