// The n-alkanes C17 to C20, the separator and acetylene, ethylene,
// cyclopropene and cyclobutene (zDefineOrganicsHydrocarbonsP020, records 2
// to 10): identity and critical values, the phase each property keeps its
// sets under, the texts several sets share, the specific heats per gram of
// their heat capacities (the gases' mended), the gas diffusivities of their
// conductivity, specific heat and density, and the values at the edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkanes::expectSpecificHeatPerGram;
using Liquids::LIQUID_PHASE;

// Gives the tests below one shared way into the run. A set is reached with at(uid, property,
// phase), a record by its place with record(k), counted from 0 at n-hexadecane, so the records
// checked here begin at 1.
const Fluids& run() { return Alkanes::hexadecaneClassRun(); }

// The identifiers do not follow the carbon number (C18 is 17739, between 18487 and 18486), so the
// place of a record in the run cannot be worked out from them.
constexpr long HEPTADECANE = 18487, OCTADECANE = 17739, NONADECANE = 18486, ICOSANE = 18488;
constexpr long ACETYLENE = 2103, ETHYLENE = 2104, CYCLOPROPENE = 17974, CYCLOBUTENE = 17976;

TEST(OrganicsHydrocarbonsP020_AlkanesAndUnsaturated, IdentityCriticalValuesAndCounts) {
  struct Row {
    long uid;
    const char* name;
    const char* otherNames;
    const char* cas;
    const char* ec;
    double carbons, hydrogens, mw;
    double Tmp, Tbp;
    int curves, singles;
  };
  // A melting point of 0 or an empty EC number is what the record itself is expected to give, as
  // for cyclopropene. These cells are compared like the others and are not skipped.
  const Row ROWS[] = {
      {HEPTADECANE, "CC(C17H36)CC (n-heptadecane)", "", "629-78-7", "211-108-4", 17, 36, 240.47, 295, 575.4, 3, 0},
      {OCTADECANE, "CC(C18H38)CC (n-octadecane)", "OCTADECANE", "593-45-3", "209-790-3", 18, 38, 254.5, 301, 590, 5, 1},
      {NONADECANE, "CC(C19H40)CC (n-nonadecane)", "", "629-92-5", "211-116-8", 19, 40, 268.525, 305, 604, 3, 1},
      {ICOSANE, "CC(C20H42)CC (icosane)", "eicosane", "112-95-8", "204-018-1", 20, 42, 282.55, 310, 617.4, 3, 1},
      {ACETYLENE, "CC(C2H2)CC (acetylene)", "", "74-86-2", "200-816-9", 2, 2, 26.04, 0, 189.2, 9, 0},
      {ETHYLENE, "CC(C2H4)CC (ethylene)", "", "74-85-1", "200-815-3", 2, 4, 28.05, 104.1, 169.5, 25, 0},
      {CYCLOPROPENE, "CC(C3H4)CC (cyclopropene)", "1-Cyclopropene Cyclopropenylidene 1,2-cyclopropylene Cyclopropen",
       "2781-85-3", "", 3, 4, 40.06, 0, 237, 2, 0},
      {CYCLOBUTENE, "CC(C4H6)CC (cyclobutene)", "", "822-35-5", "212-496-8", 4, 6, 54.09, 0, 275, 3, 1},
  };
  // Pairs ROWS[k] with its place in the run. Place 0 is n-hexadecane and 5 the separator, so
  // ROWS[3] is record 4 but ROWS[4] is record 6. A record inserted or moved in the run shifts the
  // places after it, and this list must follow.
  const int POSITIONS[] = {1, 2, 3, 4, 6, 7, 8, 9};
  for (int k = 0; k < 8; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(POSITIONS[k]);
    EXPECT_EQ(r.uid, m.getUniqueID());
    // The table holds plain character pointers. The comparison is by content because str()
    // supplies a std::string on the other side.
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    // The first number of each pair picks the element, one below its atomic number: 5 goes with
    // the carbons and 0 with the hydrogens. For heptadecane the pairs are {5, 17} and {0, 36}.
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                                {{5, r.carbons}, {0, r.hydrogens}}),
              str(m.getComposition()));
    EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
    EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp());
    EXPECT_DOUBLE_EQ(r.Tbp, m.getTbp());
    EXPECT_EQ(r.curves, countSets(m).curves);
    // The four records with one single point (C18, C19, C20 and cyclobutene) are those whose
    // density is checked as single-point data in the last test, so turning such a density into a
    // curve changes both counts here.
    EXPECT_EQ(r.singles, countSets(m).singles);
    // The two gases carry a critical and triple point note, compared in full after the loop; the
    // other six must have none.
    if (r.uid != ACETYLENE && r.uid != ETHYLENE) {
      EXPECT_EQ("", str(m.getMaterialNote()));
    }
  }
  EXPECT_EQ("critical point: $$308.4K$$ and SS(6.14 MPa)SS, triple point: $$192.4K$$ and 120.0 kPa",
            str(run().record(6).getMaterialNote()));
  EXPECT_EQ("critical point: $$283.1K$$ and SS(5.11 MPa)SS, triple point: $$104.0K$$ and 0.12 kPa",
            str(run().record(7).getMaterialNote()));
  // The separator starts the group of the unsaturated ones.
  const Material& s = run().record(5);
  // The separator has no identifier of its own, just -1, which is why it is fetched by its place.
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ("-----", str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ("", str(s.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(0, countSets(s).curves + countSets(s).singles);
}

// One phase index names different states under different properties, and
// the identifiers carry the phase index.
TEST(OrganicsHydrocarbonsP020_AlkanesAndUnsaturated, PhaseLabelsBelongToTheirProperty) {
  struct Row {
    long uid;
    int property, phase;
    const FXString& label;
  };
  // Phase 3 of ethylene shows the rule: it is the ideal gas under density, the gas under
  // conductivity and the saturated vapour under vapour pressure. Nor does an index carry over
  // between records, since density phase 1 is liquid for ethylene and saturated vapour for
  // acetylene.
  const Row ROWS[] = {
      {ETHYLENE, P::DENSITY, 1, PhaseOrientationNames::LIQUID_PHASE},
      {ETHYLENE, P::DENSITY, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {ETHYLENE, P::DENSITY, 3, PhaseOrientationNames::IDEAL_GAS},
      {ETHYLENE, P::DENSITY, 4, PhaseOrientationNames::SATURATED_VAPOR_PHASE},
      {ETHYLENE, P::THERMAL_CONDUCTIVITY, 3, PhaseOrientationNames::GAS_PHASE},
      {ETHYLENE, P::VISCOSITY, 3, PhaseOrientationNames::GAS_PHASE},
      {ETHYLENE, P::HEAT_CAPACITY, 3, PhaseOrientationNames::GAS_PHASE},
      {ETHYLENE, P::SPECIFIC_HEAT, 3, PhaseOrientationNames::GAS_PHASE},
      {ETHYLENE, P::THERMAL_DIFFUSIVITY, 3, PhaseOrientationNames::GAS_PHASE},
      {ETHYLENE, P::VAPOR_PRESSURE, 3, PhaseOrientationNames::SATURATED_VAPOR_PHASE},
      {ACETYLENE, P::DENSITY, 1, PhaseOrientationNames::SATURATED_VAPOR_PHASE},
      {ACETYLENE, P::DENSITY, 2, PhaseOrientationNames::IDEAL_GAS},
      {ACETYLENE, P::SURFACE_TENSION, 1, PhaseOrientationNames::LIQUID_PHASE},
      {ACETYLENE, P::VAPOR_PRESSURE, 0, PhaseOrientationNames::ENTIRE_RANGE_VP},
      {HEPTADECANE, P::HEAT_CAPACITY, 3, PhaseOrientationNames::IDEAL_GAS},
      {HEPTADECANE, P::VAPOR_PRESSURE, 1, PhaseOrientationNames::LIQUID_PHASE},
      {CYCLOBUTENE, P::SPECIFIC_HEAT, 2, PhaseOrientationNames::IDEAL_GAS},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.property << " " << r.phase);
    EXPECT_EQ(str(r.label), run().phaseLabel(r.uid, r.property, r.phase));
  }
  // The parts are record, property, phase and orientation, with -1 for a set that hangs on the
  // phase itself and not on an isobar. The property numbers are written out (17 heat capacity, 24
  // density, 26 viscosity), so renumbering the properties fails here even though the lookups by
  // name still work.
  EXPECT_EQ("18487|17|3|-1", str(run().at(HEPTADECANE, P::HEAT_CAPACITY, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17739|24|1|-1", str(run().at(OCTADECANE, P::DENSITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2104|26|1|-1", str(run().at(ETHYLENE, P::VISCOSITY, 1).getDatasetUniqueIdentifierStr()));
  // The two liquid viscosities of ethylene are fitted in different forms. Type 9 is the one
  // n-hexadecane's viscosity isobars use, the logarithm against 1/T, and type 8 the logarithmic
  // form of the alkanes' vapour pressures.
  EXPECT_EQ(9, (int)run().at(ETHYLENE, P::VISCOSITY, 1).getEquationType());
  EXPECT_EQ(8, (int)run().at(ETHYLENE, P::VISCOSITY, 2).getEquationType());
}

// The texts several sets share come from one place: the database page of
// ethylene, the 1983 correlation of its saturated liquid, the gas
// supplier's vapour pressures, the NASA gas; the notes joined as their
// parts say, and the version codes.
TEST(OrganicsHydrocarbonsP020_AlkanesAndUnsaturated, SharedTextsNotesAndVersions) {
  // The density's reference is checked at its start and end, then serves as the expected text for
  // the other sets, so a set that drifts from the shared text fails in the loop below.
  const std::string database = str(run().at(ETHYLENE, P::DENSITY, 1).getReference());
  EXPECT_EQ(0u, database.find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP)));
  // The ending is 14 characters long. A reference shorter than that would make the subtraction
  // wrap round and substr throw, which ends the test.
  EXPECT_EQ("/chemical/8655", database.substr(database.size() - 14));
  for (auto pq : std::vector<std::pair<int, int>>{{P::DENSITY, 4}, {P::DL_L, 1}, {P::CTE, 1}, {P::MTE, 1},
                                                  {P::VISCOSITY, 1}, {P::HEAT_CAPACITY, 1}, {P::SPECIFIC_HEAT, 1}})
    EXPECT_EQ(database, str(run().at(ETHYLENE, pq.first, pq.second).getReference())) << pq.first;
  const std::string pressures = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) +
                                ", pressures range from SS(11.8 MPa)SS to SS(23.2 MPa)SS";
  // Taken from the saturated liquid's density and required of the other five properties in the
  // loop; for density itself the reference comparison cannot fail, while its note, version and
  // reference temperature are still tested.
  const std::string correlation = str(run().at(ETHYLENE, P::DENSITY, 2).getReference());
  EXPECT_NE(std::string::npos, correlation.find("(1983)"));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::THERMAL_CONDUCTIVITY, P::VISCOSITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(ETHYLENE, p, 2);
    EXPECT_EQ(correlation, str(d.getReference()));
    // These three are worked out from the density, so their note gains a closing part.
    // Conductivity and viscosity, like the density, end at the pressure range.
    const bool derived = p == P::DL_L || p == P::CTE || p == P::MTE;
    EXPECT_EQ(pressures + (derived ? ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : ""),
              str(d.getNote()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    // dL/L and MTE are measured from a starting length and need its temperature, here 105 K. CTE
    // is a local slope and the other properties are absolute, so they keep 0.
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 105 : 0, d.getRefTemperatureK());
  }
  const BlockOfData& acetyleneVp = run().at(ACETYLENE, P::VAPOR_PRESSURE, 0);
  const BlockOfData& ethyleneVp = run().at(ETHYLENE, P::VAPOR_PRESSURE, 3);
  // The two are compared with each other, not with a fixed text: rewording the shared reference
  // passes, changing it for one gas alone fails.
  EXPECT_EQ(str(acetyleneVp.getReference()), str(ethyleneVp.getReference()));
  for (const BlockOfData* d : {&acetyleneVp, &ethyleneVp}) EXPECT_EQ("saturated vapor pressure", str(d->getNote()));
  // The method is one shared text, and each record adds the gas above the liquid: its own vapour
  // for the two gases, nitrogen for n-octadecane.
  const std::string rise = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD);
  EXPECT_EQ(rise + " in CC(C2H2)CC vapor", str(run().at(ACETYLENE, P::SURFACE_TENSION, 1).getNote()));
  EXPECT_EQ(rise + " in CC(C2H4)CC vapor", str(run().at(ETHYLENE, P::SURFACE_TENSION, 1).getNote()));
  EXPECT_EQ(rise + " in CC(N2)CC atmosphere", str(run().at(OCTADECANE, P::SURFACE_TENSION, 1).getNote()));
  const std::string gas = str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE);
  EXPECT_EQ(gas + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(ACETYLENE, P::THERMAL_DIFFUSIVITY, 2).getNote()));
  EXPECT_EQ(gas, str(run().at(ETHYLENE, P::HEAT_CAPACITY, 3).getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(run().at(ETHYLENE, P::THERMAL_DIFFUSIVITY, 3).getReference()));
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY), str(run().at(ACETYLENE, P::DENSITY, 2).getReference()));
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(run().at(ETHYLENE, P::DENSITY, 3).getNote()));
  EXPECT_EQ("908 952", str(run().at(ETHYLENE, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990",
            str(run().at(ETHYLENE, P::HEAT_CAPACITY, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(run().at(ETHYLENE, P::SPECIFIC_HEAT, 2).getNote()));
  for (long uid : {HEPTADECANE, ICOSANE})
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1994), str(run().at(uid, P::VAPOR_PRESSURE, 1).getReference()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(run().at(CYCLOBUTENE, P::VAPOR_PRESSURE, 1).getReference()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE), str(run().at(CYCLOPROPENE, P::HEAT_CAPACITY, 2).getNote()));
}

// Each specific heat is its heat capacity over the molar mass, segment by
// segment: the gases' too (their source divided by 20.04 and 20.05 g/mol).
TEST(OrganicsHydrocarbonsP020_AlkanesAndUnsaturated, SpecificHeatsPerGramOfTheirHeatCapacities) {
  struct Row {
    long uid;
    int phase;
    // The divisor that links the two sets, which need not equal the record's molecular weight:
    // nonadecane takes 268.52 against 268.525, and ethylene 28.05 in phase 1 but 28.054 in phase
    // 2. Replacing it with getMolecularWeight() would break rows.
    double mw;
    std::vector<double> temperatures;
  };
  const Row ROWS[] = {
      {HEPTADECANE, 3, 240.47, {200, 430, 1000}},     {OCTADECANE, 3, 254.5, {200, 430, 1000}},
      {NONADECANE, 3, 268.52, {200, 430, 1000}},      {ICOSANE, 3, 282.55, {200, 430, 1000}},
      {ETHYLENE, 1, 28.05, {135, 170}},               {ETHYLENE, 2, 28.054, {104, 121, 130, 144, 163, 228}},
      {CYCLOPROPENE, 2, 40.0646, {100, 700, 1500}},   {CYCLOBUTENE, 2, 54.0914, {100, 700, 1500}},
      // the gas specific heats are their source's: the heat capacities over
      // 20.0379 and 20.0538 g/mol, not over the molar masses 26.04 and 28.05
      {ACETYLENE, 2, 20.03788, {200, 298.15, 1000, 6000}}, {ETHYLENE, 3, 20.05376, {200, 298.15, 1000, 5500}},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(testing::Message() << r.uid << " phase " << r.phase);
    const BlockOfData& hc = run().at(r.uid, P::HEAT_CAPACITY, r.phase);
    const BlockOfData& sh = run().at(r.uid, P::SPECIFIC_HEAT, r.phase);
    // The breakpoint loop reads both sets by the same index, so unequal segment counts must stop
    // here. A failure leaves the whole test, and the later rows are not run.
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    // N equations have N + 1 breakpoints, hence the <=. Two equations over 200, 430 and 1000 K are
    // compared at k = 0, 1 and 2.
    for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), sh.getTemperature(k));
    expectSpecificHeatPerGram(hc, sh, r.mw, r.temperatures);
  }
  // 2.19 and 2.14 J/(g-K) at 298 K, 30 % and 40 % above the handbook's 1.69
  // and 1.53.
  EXPECT_NEAR(2.19, 4.184 * valueAt(run().at(ACETYLENE, P::SPECIFIC_HEAT, 2), P::SPECIFIC_HEAT, 298.15), 0.01);
  // The factor 4.184 turns calories into joules. The 40 % comes from the divisor: 28.05 / 20.05376
  // = 1.399, and 1.53 times 1.399 is 2.14.
  EXPECT_NEAR(2.14, 4.184 * valueAt(run().at(ETHYLENE, P::SPECIFIC_HEAT, 3), P::SPECIFIC_HEAT, 298.15), 0.01);
}

// The gas diffusivities, their source's, follow k / (4.184 cp rho) of the
// gas's conductivity, the specific heat per gram it gives and the record's
// ideal-gas density: acetylene's within 0.3 %, ethylene's within 2 %.
TEST(OrganicsHydrocarbonsP020_AlkanesAndUnsaturated, GasDiffusivityOfConductivitySpecificHeatAndDensity) {
  // Each gas keeps one phase index under all four properties used here, 2 for acetylene and 3 for
  // ethylene, so a single number per record is enough.
  for (auto up : std::vector<std::pair<long, int>>{{ACETYLENE, 2}, {ETHYLENE, 3}}) {
    SCOPED_TRACE(up.first);
    const BlockOfData& a = run().at(up.first, P::THERMAL_DIFFUSIVITY, up.second);
    expectBreakpoints(a, {293, 1000});
    for (double T : {293.0, 400.0, 600.0, 800.0, 1000.0}) {
      // Conductivity in W/(cm-K) over J/(g-K) times g/cm^3 leaves cm^2/s. With round figures for
      // ethylene near 300 K, 2.05e-4 / (2.14 * 1.12e-3) is about 0.086.
      const double expected = valueAt(run().at(up.first, P::THERMAL_CONDUCTIVITY, up.second), P::THERMAL_CONDUCTIVITY, T) /
                              (4.184 * valueAt(run().at(up.first, P::SPECIFIC_HEAT, up.second), P::SPECIFIC_HEAT, T) *
                               valueAt(run().at(up.first, P::DENSITY, up.second), P::DENSITY, T));
      // The tolerance is a share of the expected value, because the diffusivity changes strongly
      // between 293 K and 1000 K; at 0.086 the 2 % allows about 0.0017.
      EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), (up.first == ACETYLENE ? 3e-3 : 2e-2) * expected) << T;
    }
  }
}

// The values the sets give at their edges: the liquid ethylene line, the
// vapour pressures (ln of mm Hg) at the boiling points, the Arrhenius
// viscosity and the ideal-gas densities (the value at 0 C over T).
TEST(OrganicsHydrocarbonsP020_AlkanesAndUnsaturated, ValuesAtTheEdges) {
  EXPECT_NEAR(0.576292, valueAt(run().at(ETHYLENE, P::DENSITY, 1), P::DENSITY, 165), 1e-6);
  const BlockOfData& vp17 = run().at(HEPTADECANE, P::VAPOR_PRESSURE, 1);
  EXPECT_NEAR(1.79061, valueAt(vp17, P::VAPOR_PRESSURE, 400), 1e-5);
  // valueAt returns mm Hg, with the logarithm already undone. The figure is the fit's own result
  // near one atmosphere, not 760 itself, and the check is sharp: a shift of 1e-5 in the logarithm
  // moves it by about 0.0076.
  EXPECT_NEAR(760.228, valueAt(vp17, P::VAPOR_PRESSURE, 575.4), 1e-3);
  EXPECT_NEAR(760.079, valueAt(run().at(NONADECANE, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 604), 1e-3);
  for (long uid : {HEPTADECANE, OCTADECANE, NONADECANE, ICOSANE}) {
    const BlockOfData& vp = run().at(uid, P::VAPOR_PRESSURE, 1);
    // Breakpoint 1 closes the first segment, and it must be exactly the record's boiling point, so
    // a change to either value has to be made in both places.
    EXPECT_DOUBLE_EQ(run().byId(uid).getTbp(), vp.getTemperature(1)) << uid;
    EXPECT_EQ(8, (int)vp.getEquationType()) << uid;
  }
  EXPECT_NEAR(1.94326e-4, valueAt(run().at(ETHYLENE, P::VISCOSITY, 1), P::VISCOSITY, 165), 1e-9);
  const BlockOfData& ideal = run().at(ACETYLENE, P::DENSITY, 2);
  EXPECT_EQ(2, (int)ideal.getEquationType());
  // With density falling as 1/T, the product of density and temperature is constant: 1.09464e-3 *
  // 273.15 is about 0.299, which would give 1.02e-3 at 293 K.
  EXPECT_NEAR(1.09464e-3, valueAt(ideal, P::DENSITY, 273.15), 1e-8);
  for (long uid : {OCTADECANE, NONADECANE, ICOSANE, CYCLOBUTENE})
    EXPECT_TRUE(run().at(uid, P::DENSITY, 1).isSinglePointData()) << uid;
  EXPECT_NEAR(0.777, valueAt(run().at(OCTADECANE, P::DENSITY, 1), P::DENSITY, 293.15), 1e-12);
}

}  // namespace
