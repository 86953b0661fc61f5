// The ketones and ethers (zDefineOrganicsHydrocarbonsP057): the records in
// append order, each ketone's identity, room-temperature density,
// conductivity and surface tension; acetone's and methyl ethyl ketone's
// phases, expansion, specific heats, diffusivity and joined sources; the
// shared sets of 2,6-dimethylcyclohexanone and methyl isobutyl ketone;
// methyl isopropyl ketone's Celsius points and refractive index; the vapour
// pressures at the boiling points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP056_Support.h"
#include "model/NoteAndReference.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p057::cameo;
using OrganicsHydrocarbonsTest::p057::run;

// Uids used by name in several tests; ketones met as plain numbers, such as 17585, stay literal.
// The type is long throughout because the braced lists in the range-for loops deduce one element
// type and would not compile with int and long mixed.
constexpr long ACETONE = 2129, DIMETHYLCYCLOHEXANONE = 17813, OCTANONE = 17262, MEK = 17260, MIPK = 18508, MIBK = 17261;

// Walks a table of expected rows. Each row finds its record by position to check the identity,
// then finds the density by uid, so a record that is right but out of place fails on the first
// step and a density filed under another uid on the second.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, TheKetonesInAppendOrder) {
  // Position 9 is a break between 2-octanone at 8 and methyl ethyl ketone at 10, which is why the
  // table below skips from 8 to 10. Its uid of -1 identifies no material, so it is fetched by
  // position.
  const Material& separator = run().record(9);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  // The break carries a name and an element family but no property sets.
  EXPECT_EQ(0, countSets(separator).all());
  struct Row {
    // Index within this run, counted from 0 at acetylacetone, not an index into the whole list of
    // materials.
    int position;
    // In order: uid, name, registry numbers, synonyms, the C, H and O counts, melting and boiling
    // points in kelvin, molar mass in g/mol, then a final count. Acetone reads 3, 6, 1, 178.5,
    // 329.3, 58.08.
    Identity id;
    // Held per row because the element order is not uniform: the two heptanones expect "H C O"
    // where the other rows expect "C H O".
    const char* family;
    // Where this is 0 the reference and version are left blank and go unchecked here; the
    // densities of those four ketones are covered by the tests further down.
    double density;   // 0: a curve or none
    // An owning string, since some entries are results of cameo() or str() and not literals.
    std::string densityRef;
    const char* version;
  };
  const Row ROWS[] = {
      {0, {17743, "CC(C5H8O2)CC (acetylacetone)", "123-54-6", "204-634-0", "2,4-Pentanedione Hacac", 5, 8, 2, 250, 413, 100.117, 3}, "C H O", 0.975, "https://en.wikipedia.org/wiki/Acetylacetone", "990"},
      {1, {ACETONE, "CC(C3H6O)CC (acetone)", "67-64-1", "200-662-2", "(CH3)2CO Propan-2-one 2-Propanone Dimethyl ketone Dimethyl carbonyl Ketone propane", 3, 6, 1, 178.5, 329.3, 58.08, 15}, "C H O", 0, "", ""},
      {2, {18172, "CC(C4H6O)CC (cyclobutanone)", "1191-95-3", "214-745-6", "", 4, 6, 1, 222, 373, 70.09, 2}, "C H O", 0.95, "https://en.wikipedia.org/wiki/Cyclobutanone", "990"},
      {3, {17748, "CC(C5H10O)CC (3-pentanone)", "96-22-0", "202-490-3", "DEK diethyl ketone dimethyl acetone", 5, 10, 1, 231, 375, 86.13, 3}, "C H O", 0.816, cameo(563), "990"},
      {4, {17585, "CC(C6H10O)CC (cyclohexanone)", "108-94-1", "203-631-1", "alcohol", 6, 10, 1, 257, 429, 98.14, 4}, "C H O", 0.945, cameo(3044), "988"},
      {5, {DIMETHYLCYCLOHEXANONE, "CC(C8H14O)CC (2,6-dimethylcyclohexanone)", "2816-57-1", "220-570-6", "", 8, 14, 1, 0, 447, 126.198, 5}, "C H O", 0, "", ""},
      {6, {17664, "CC(C7H14O)CC (3-heptanone)", "106-35-4", "203-388-1", "BEK EBK butyl ethyl ketone ethyl butyl ketone", 7, 14, 1, 234, 420, 114.187, 3}, "H C O", 0.82, cameo(24046), "988"},
      {7, {17665, "CC(C7H14O)CC (4-heptanone)", "123-19-3", "204-608-9", "butyrone propyl ketone DPK GBL", 7, 14, 1, 240, 417, 114.187, 3}, "H C O", 0.82, cameo(3317), "988"},
      {8, {OCTANONE, "CC(C8H16O)CC (2-octanone)", "111-13-7", "203-837-1", "alkanones CH3C(O)C6H13 n-Hexyl methyl ketone", 8, 16, 1, 257, 445.5, 128.21, 2}, "C H O", 0.82, "https://en.wikipedia.org/wiki/2-Octanone", "982"},
      {10, {MEK, "CC(C4H8O)CC (methyl ethyl ketone)", "78-93-3", "201-159-0", "MEK alkanones 2-Butanone H3C(O)CH2CH3", 4, 8, 1, 187, 353, 72.11, 15}, "C H O", 0, "", ""},
      {11, {MIPK, "CC(C5H10O)CC (methyl isopropyl ketone)", "563-80-4", "209-264-3", "Isopropyl methyl ketone 3-methylbutan-2-one 3-methyl-2-butanone MIK IMK", 5, 10, 1, 178.75, 367.35, 86.13, 2}, "C H O", 0.81, str(ReferencesGovernment::OLEFINS_PARAFFINS_SYNTHESES_JRNBS_1950), "992"},
      {12, {16080, "CC(C5H10O)CC (methyl propyl ketone)", "107-87-9", "203-528-1", "2-Pentanone MPK", 5, 10, 1, 195, 374, 86.13, 3}, "C H O", 0.81, cameo(1130), "990"},
      {13, {17672, "CC(C6H12O)CC (methyl butyl ketone)", "591-78-6", "209-731-1", "2-Hexanone Hexan-2-one MBK", 6, 12, 1, 216, 400, 100.16, 4}, "C H O", 0.812, cameo(3943), "982"},
      {14, {MIBK, "CC(C6H12O)CC (methyl isobutyl ketone)", "108-10-1", "203-550-1", "alkanones (CH3)2CHCH2C(O)CH3 MIBK 4-Methyl-2-pentanone 4-Methylpentan-2-one", 6, 12, 1, 188, 390, 100.16, 6}, "C H O", 0, "", ""},
  };
  // The table stops at position 14, so this is the check that notices a record added to or dropped
  // from the rest of the run.
  EXPECT_EQ(run().start() + p057::RECORDS, run().end());
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.id.name);
    p050::expectIdentityIn(run().record(r.position), r.id, r.family);
    // An exact comparison works because the 0 is a literal marker in the table and never the
    // result of a calculation.
    if (r.density == 0) continue;
    const BlockOfData& rho = run().at(r.id.uid, P::DENSITY, LIQUID_PHASE);
    // A single point has no curve to evaluate, so the next check can ask for the tabulated number
    // itself, without a fitting tolerance.
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.density, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(r.densityRef, str(rho.getReference()));
    EXPECT_EQ(r.version, str(rho.getAddEditHistoryVersionStr()));
  }
  // The expected text is built with the same label function, so this pins the critical temperature
  // 508.2 K and pressure 4.7 MPa but not the wording around them.
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(508.2, 4.7)), str(run().record(1).getMaterialNote()));
  EXPECT_EQ("", str(run().record(0).getMaterialNote()));
  // 0 K cannot be a melting point: it marks one that is not given, although the same record has a
  // boiling point of 447 K. Code that reads getTmp() has to allow for it.
  EXPECT_EQ(0, run().record(5).getTmp());
}

// The handbook's conductivities and the 1972 surface tensions of the small
// ketones with their notes; 2-octanone's conductivity on the 0.1 MPa isobar
// only.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, ConductivitiesAndSurfaceTensions) {
  const std::string handbook = str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021);
  const std::string tension = str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972);
  struct Row {
    long uid;
    std::string kNote, stNote;
  };
  // Named outside the table because acetone, which has no row, expects the same note as
  // 3-heptanone.
  const std::string bubble = str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD);
  // A blank note is itself an expectation: the stored note must be empty. It does not mean that
  // the note is skipped.
  const Row ROWS[] = {
      {17743, str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), ""},
      {17748, "", ""},
      {17585, "", str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD)},
      {17664, "", bubble},
      {17665, "", ""},
      {16080, "", ""},
      {17672, "", str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD)},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.uid);
    // No orientation is passed, so this finds the plain liquid set. The ketones with a set on the
    // 0.1 MPa isobar are looked up with orientation 0 instead.
    const BlockOfData& k = run().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    EXPECT_EQ(handbook, str(k.getReference()));
    EXPECT_EQ(r.kNote, str(k.getNote()));
    const BlockOfData& st = run().at(r.uid, P::SURFACE_TENSION, LIQUID_PHASE);
    EXPECT_EQ(tension, str(st.getReference()));
    EXPECT_EQ(r.stNote, str(st.getNote()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
  }
  // Acetone is kept out of the loop because its conductivity joins two references and would fail
  // the comparison with the handbook alone; the Acetone test checks that one.
  EXPECT_EQ(bubble, str(run().at(ACETONE, P::SURFACE_TENSION, LIQUID_PHASE).getNote()));
  for (long uid : {OCTANONE, MEK, MIBK}) {
    // The lookup without an orientation must come back empty while orientation 0 exists. A caller
    // that leaves the orientation out therefore finds no conductivity for these three.
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE)) << uid;
    EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0)) << uid;
  }
  // The note is composed in a fixed order, split by ", ": the orientation label, the
  // extrapolation, then the note on the source. A different order would fail although the parts
  // are the same.
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " +
                str(ReferencesInternationalJournalOfThermophysics::ETHERS_ALKANONES_CONDUCTIVITY_IJTP_P937_1991_BASE_NOTE),
            str(run().at(MIBK, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0).getNote()));
  const BlockOfData& mek = run().at(MEK, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0);
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), str(mek.getNote()));
  // Two sources feed this set. The journal comes before the handbook, and the version history
  // lists two numbers, "982 988", split by a space.
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::ETHERS_ALKANONES_CONDUCTIVITY_IJTP_P937_1991) +
                str(NoteAndReference::getReferenceSeparator()) + handbook,
            str(mek.getReference()));
  EXPECT_EQ("982 988", str(mek.getAddEditHistoryVersionStr()));
  const BlockOfData& k = run().at(OCTANONE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0);
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run().orientationLabel(OCTANONE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0));
  // Built like methyl isobutyl ketone's note above, except that the extrapolation starts from 30 C
  // and not from 25 C.
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) + ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C) + ", " +
                str(ReferencesInternationalJournalOfThermophysics::ETHERS_ALKANONES_CONDUCTIVITY_IJTP_P937_1991_BASE_NOTE),
            str(k.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::ETHERS_ALKANONES_CONDUCTIVITY_IJTP_P937_1991), str(k.getReference()));
  // Two breakpoints make one segment. It starts at 293 K, about 20 C, so its lowest 10 K or so are
  // the extrapolation named in the note.
  expectBreakpoints(k, {293, 348.16});
}

// Acetone: the liquid and saturated-vapour densities at phases 1 and 3 (no
// 2), the liquid's expansion, the three specific heats, the
// diffusivity of the record's own sets, the solid's step near 126 K and the
// joined and default-version sources.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, Acetone) {
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ACETONE, P::DENSITY, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ACETONE, P::DENSITY, 3));
  EXPECT_EQ(nullptr, run().find(ACETONE, P::DENSITY, 2));
  // The expansion sets are held against the density curve, not against literals, so a changed
  // density fit has to be carried through to DL_L, CTE and MTE as well.
  expectExpansion(run().at(ACETONE, P::DENSITY, 1), run().at(ACETONE, P::DL_L, 1), run().at(ACETONE, P::CTE, 1),
                  run().at(ACETONE, P::MTE, 1), 1e-5, 1e-3, 1e-7);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VAPOR_PRESSURE}) {
    // Vapour pressure sits at phase 2 and the other four at phase 1, hence the choice inside the
    // loop.
    const BlockOfData& d = run().at(ACETONE, p, p == P::VAPOR_PRESSURE ? 2 : 1);
    EXPECT_EQ(cameo(8), str(d.getReference())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  }
  // A phase number has meaning only together with its property: the saturated vapour is phase 2
  // here but phase 3 for density.
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ACETONE, P::VAPOR_PRESSURE, 2));
  EXPECT_EQ(nullptr, run().find(ACETONE, P::VAPOR_PRESSURE, 1));
  // The 1985 solid pair divides by 58.0798 g/mol, the liquid and the ideal
  // gas by the record's 58.08.
  expectSpecificHeatOf(run().at(ACETONE, P::HEAT_CAPACITY, 0), run().at(ACETONE, P::SPECIFIC_HEAT, 0), 58.0798, 1e-8);
  for (int phase : {1, 2})
    expectSpecificHeatOf(run().at(ACETONE, P::HEAT_CAPACITY, phase), run().at(ACETONE, P::SPECIFIC_HEAT, phase), 58.08, 1e-8);
  // Diffusivity is conductivity over density times specific heat. With 1.61e-3 W/(cm-K), 0.7908
  // g/cm^3 and 125.5 / 58.08 = 2.161 J/(g-K) it comes to about 9.4e-4 cm^2/s. A change to one of
  // the three sets means recalculating this one.
  expectDiffusivityOf(run().at(ACETONE, P::THERMAL_DIFFUSIVITY, 1), run().at(ACETONE, P::THERMAL_CONDUCTIVITY, 1),
                      run().at(ACETONE, P::DENSITY, 1), run().at(ACETONE, P::SPECIFIC_HEAT, 1), 2e-3);
  const BlockOfData& k = run().at(ACETONE, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ(cameo(8) + str(NoteAndReference::getReferenceSeparator()) +
                str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021),
            str(k.getReference()));
  // The handbook source was added under 988, and the diffusivity, which depends on the
  // conductivity, has to carry the same history.
  const std::string later = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988";
  EXPECT_EQ(later, str(k.getAddEditHistoryVersionStr()));
  EXPECT_EQ(later, str(run().at(ACETONE, P::THERMAL_DIFFUSIVITY, 1).getAddEditHistoryVersionStr()));
  const BlockOfData& solid = run().at(ACETONE, P::HEAT_CAPACITY, 0);
  EXPECT_EQ(str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$126K$$", str(solid.getNote()));
  // Division by a constant mass keeps the step at the same temperature, so the specific heat needs
  // the same warning.
  EXPECT_EQ(str(solid.getNote()), str(run().at(ACETONE, P::SPECIFIC_HEAT, 0).getNote()));
  // Sampling 1e-7 K to either side reads both segments. A continuous curve would hardly change
  // over 2e-7 K, so a difference above 0.01 proves the step is real; smoothing the join would make
  // this fail.
  EXPECT_GT(std::fabs(valueAt(solid, P::HEAT_CAPACITY, 126 - 1e-7) - valueAt(solid, P::HEAT_CAPACITY, 126 + 1e-7)), 0.01);
  // Where the solid ends the liquid begins; the saturated vapour's two
  // segments meet, as do the ideal gas's.
  EXPECT_DOUBLE_EQ(solid.getTemperature(3), run().at(ACETONE, P::HEAT_CAPACITY, 1).getTemperature(0));
  const BlockOfData& vapour = run().at(ACETONE, P::DENSITY, 3);
  // The reverse of the solid's check: the segments have to meet at 305 K. The limit of 1e-9 is
  // tiny beside a vapour density of the order of 1e-3 g/cm^3.
  EXPECT_NEAR(valueAt(vapour, P::DENSITY, 305 - 1e-7), valueAt(vapour, P::DENSITY, 305 + 1e-7), 1e-9);
  const BlockOfData& gas = run().at(ACETONE, P::HEAT_CAPACITY, 2);
  EXPECT_NEAR(valueAt(gas, P::HEAT_CAPACITY, 500 - 1e-7), valueAt(gas, P::HEAT_CAPACITY, 500 + 1e-7), 1e-6);
  EXPECT_EQ(str(ReferencesThermo::OXYGEN_COMPOUNDS_IDEAL_GAS_PHYS_CHEM_REF_DATA_1986_BASE_NOTE), str(gas.getNote()));
}

// Methyl ethyl ketone: the saturated vapour's density at phase 2 defined
// before the liquid's at phase 1, the liquid's expansion, the specific
// heats over 72.11 g/mol and the diffusivity of the 0.1 MPa conductivity.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, MethylEthylKetone) {
  // Methyl ethyl ketone has its saturated vapour at phase 2, where acetone has it at phase 3, so
  // phase numbers cannot be carried over from one material to another.
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(MEK, P::DENSITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(MEK, P::DENSITY, 1));
  expectExpansion(run().at(MEK, P::DENSITY, 1), run().at(MEK, P::DL_L, 1), run().at(MEK, P::CTE, 1), run().at(MEK, P::MTE, 1),
                  1e-5, 1e-3, 1e-6);
  // One molar mass serves the solid, liquid and gas here, unlike acetone. For the liquid at 25 C,
  // 158.9 / 72.11 gives about 2.204 J/(g-K).
  for (int phase : {0, 1, 2})
    expectSpecificHeatOf(run().at(MEK, P::HEAT_CAPACITY, phase), run().at(MEK, P::SPECIFIC_HEAT, phase), 72.11, 1e-8);
  // The conductivity is asked for with orientation 0 because this ketone has no set without an
  // orientation.
  expectDiffusivityOf(run().at(MEK, P::THERMAL_DIFFUSIVITY, 1), run().at(MEK, P::THERMAL_CONDUCTIVITY, 1, 0),
                      run().at(MEK, P::DENSITY, 1), run().at(MEK, P::SPECIFIC_HEAT, 1), 1e-3);
  const BlockOfData& solid = run().at(MEK, P::HEAT_CAPACITY, 0);
  // Breakpoints 1 and 2 are the inner joins of the solid's three segments and must be continuous;
  // 0 and 3 are its ends. Splitting or merging a segment shifts these indices.
  for (int i = 1; i < 3; ++i) {
    const double x = solid.getTemperature(i);
    EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, x - 1e-7), valueAt(solid, P::HEAT_CAPACITY, x + 1e-7), 1e-4) << x;
  }
  // The solid's last breakpoint must equal the liquid's first, leaving neither a gap nor an
  // overlap at melting.
  EXPECT_DOUBLE_EQ(solid.getTemperature(3), run().at(MEK, P::HEAT_CAPACITY, 1).getTemperature(0));
  const BlockOfData& vapour = run().at(MEK, P::DENSITY, 2);
  EXPECT_NEAR(valueAt(vapour, P::DENSITY, 316 - 1e-7), valueAt(vapour, P::DENSITY, 316 + 1e-7), 1e-9);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(MEK, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ(cameo(1105), str(run().at(MEK, P::VAPOR_PRESSURE, 1).getReference()));
}

// Methyl isopropyl ketone's points are given in Celsius and stored in
// kelvin; its refractive index is the sodium D line's orientation with the
// wavelength as its extra value.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, MethylIsopropylKetone) {
  // -94.4 C becomes 178.75 K and 94.2 C becomes 367.35 K, the values in the identity table. The
  // comparison allows for the last-digit rounding of the sum.
  EXPECT_DOUBLE_EQ(-94.4 + 273.15, run().record(11).getTmp());
  EXPECT_DOUBLE_EQ(94.2 + 273.15, run().record(11).getTbp());
  // For this property the phase slot names the medium, air, and the orientation slot the
  // wavelength, so the phase 0 here is not a solid as it is for heat capacity.
  const BlockOfData& n = run().at(MIPK, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run().phaseLabel(MIPK, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM)),
            run().orientationLabel(MIPK, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  // This getter serves several kinds of extra value; for a refractive index it returns the
  // wavelength in nanometres.
  EXPECT_DOUBLE_EQ(589.26, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(n.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::OLEFINS_PARAFFINS_SYNTHESES_JRNBS_1950), str(n.getReference()));
  EXPECT_NEAR(1.3887, valueAt(n, P::REFRACTIVE_INDEX_VS_T, 293), 1e-3);
}

// 2,6-Dimethylcyclohexanone's and methyl isobutyl ketone's density,
// expansion and viscosity are the texts and ranges the mixture data use for
// the pure component: one place.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, TwoKetonesShareTheMixtureSets) {
  // The expansion rows reuse the density's temperature limits, being derived from it; viscosity
  // has limits of its own.
  const MixtureText SHARED[] = {
      {DIMETHYLCYCLOHEXANONE, P::DENSITY, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T1},
      {DIMETHYLCYCLOHEXANONE, P::DL_L, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DL_L_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T1},
      {DIMETHYLCYCLOHEXANONE, P::CTE, CommonData::DIMETHYLCYCLOHEXANONE_2_6_CTE_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T1},
      {DIMETHYLCYCLOHEXANONE, P::MTE, CommonData::DIMETHYLCYCLOHEXANONE_2_6_MTE_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T1},
      {DIMETHYLCYCLOHEXANONE, P::VISCOSITY, CommonData::DIMETHYLCYCLOHEXANONE_2_6_VISCO_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_VISCO_T0, CommonData::DIMETHYLCYCLOHEXANONE_2_6_VISCO_T1},
      {MIBK, P::DENSITY, CommonData::MIBK_C6H12O_LIQUID_EQN_DENSITY, CommonData::MIBK_C6H12O_LIQUID_DENSITY_T0, CommonData::MIBK_C6H12O_LIQUID_DENSITY_T1},
      {MIBK, P::DL_L, CommonData::MIBK_C6H12O_LIQUID_EQN_DL_L, CommonData::MIBK_C6H12O_LIQUID_DENSITY_T0, CommonData::MIBK_C6H12O_LIQUID_DENSITY_T1},
      {MIBK, P::CTE, CommonData::MIBK_C6H12O_LIQUID_EQN_CTE, CommonData::MIBK_C6H12O_LIQUID_DENSITY_T0, CommonData::MIBK_C6H12O_LIQUID_DENSITY_T1},
      {MIBK, P::MTE, CommonData::MIBK_C6H12O_LIQUID_EQN_MTE, CommonData::MIBK_C6H12O_LIQUID_DENSITY_T0, CommonData::MIBK_C6H12O_LIQUID_DENSITY_T1},
      {MIBK, P::VISCOSITY, CommonData::MIBK_C6H12O_LIQUID_EQN_VISCO, CommonData::MIBK_C6H12O_LIQUID_VISCO_T0, CommonData::MIBK_C6H12O_LIQUID_VISCO_T1},
  };
  for (const MixtureText& s : SHARED) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.property);
    // The expected text and range come from the CommonData constants, so an edit there moves
    // record and expectation together, while a record with its own differing copy fails.
    expectMixtureText(run(), s, LIQUID_PHASE);
    const BlockOfData& d = run().at(s.uid, s.property, LIQUID_PHASE);
    // The table holds two uids, so whatever is not methyl isobutyl ketone is taken as the
    // dimethylcyclohexanone. A third ketone would need its own branch.
    EXPECT_EQ(s.uid == MIBK ? str(References::MIBK_ANILINE_MIXTURES_JSC_2022) : str(References::ETHYLHEXANOL_MIXTURES_SN_2020),
              str(d.getReference()));
  }
  for (long uid : {DIMETHYLCYCLOHEXANONE, MIBK}) {
    SCOPED_TRACE(uid);
    // Checked apart from the text because the same coefficients describe a different curve under
    // another equation type.
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, run().at(uid, P::VISCOSITY, 1).getEquationType());
    EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), str(run().at(uid, P::VISCOSITY, 1).getNote()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), str(run().at(uid, P::DENSITY, 1).getNote()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(run().at(uid, P::MTE, 1).getNote()));
    // DL_L and MTE are measured from a reference temperature, 293 K here. CTE stores 0, so
    // getRefTemperatureK() cannot be read as a real temperature for every set.
    EXPECT_DOUBLE_EQ(293, run().at(uid, P::DL_L, 1).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(293, run().at(uid, P::MTE, 1).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(0, run().at(uid, P::CTE, 1).getRefTemperatureK());
  }
}

// One atmosphere at the boiling point where a curve reaches it; the
// 1993 review's curves of cyclobutanone, cyclohexanone and methyl butyl
// ketone.
TEST(OrganicsHydrocarbonsP057_KetonesAndEthers, VapourPressures) {
  // Near boiling the pressure climbs by roughly 25 mm Hg per kelvin, so a tolerance of 10 mm Hg
  // lets the curve's boiling point be off by about 0.4 K.
  EXPECT_NEAR(760, valueAt(run().at(ACETONE, P::VAPOR_PRESSURE, 2), P::VAPOR_PRESSURE, 329.3), 10);
  EXPECT_NEAR(760, valueAt(run().at(17585, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 428.8), 5);
  // Cyclohexanone's phase 1 is labelled saturated liquid, while cyclobutanone's and methyl butyl
  // ketone's are labelled plain liquid, although the three curves share one source.
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(17585, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(run().at(17585, P::VAPOR_PRESSURE, 1).getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(18172, P::VAPOR_PRESSURE, 1));
  EXPECT_NEAR(760, valueAt(run().at(MEK, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 352.75), 15);
  // The temperature is finer than the 400 K in the identity table; at the rounded value the
  // pressure would fall well outside the 5 mm Hg allowed.
  EXPECT_NEAR(760, valueAt(run().at(17672, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 400.85), 5);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(17672, P::VAPOR_PRESSURE, 1));
  for (long uid : {18172L, 17585L, 17672L}) {
    const BlockOfData& vp = run().at(uid, P::VAPOR_PRESSURE, 1);
    // The polynomial yields the natural logarithm of the pressure, so one atmosphere corresponds
    // to ln 760, about 6.633, before the exponential is taken.
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    EXPECT_EQ(str(ReferencesThermo::NITROGEN_COMPOUNDS_II_PHYS_CHEM_REF_DATA_1993), str(vp.getReference()));
  }
  EXPECT_EQ("saturated vapor pressure", str(run().at(ACETONE, P::VAPOR_PRESSURE, 2).getNote()));
}

}  // namespace
