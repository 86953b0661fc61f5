// The decanols and undecanols (zDefineOrganicsHydrocarbonsP052): the
// records in append order with the separators of the C10 and C11 groups,
// each alcohol's identity and its sets of the 1973 review with their
// labels; the expansion each liquid density gives; the vapour-pressure
// curves at their ends and the boiling point; 1-decanol's isobars,
// viscosity and heat capacities, 1-undecanol's caloric and transport sets;
// the refractive-index sets.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/OrganicsHydrocarbonsP050_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p050::Row;
using OrganicsHydrocarbonsTest::p050::VapourEnds;

// Twenty-two alcohols in ROWS plus two separators, at positions 0 and 16. Adding a record to the
// class means changing this number, and every later position in ROWS moves with it.
constexpr int RECORDS = 24;
constexpr long DECANOL = 17106;
constexpr long UNDECANOL = 17786;
constexpr long PROPYLHEPTANOL = 18683;
// Molecular weights in g/mol. They serve twice: as the expected value in each row and as the
// divisor that turns a molar heat capacity into a specific heat.
constexpr double MW10 = 158.28, MW11 = 172.31;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(52, 40, RECORDS); }

// Adjacent string literals join at compile time, so C10("1-decanol") becomes "CC(C10H22O)CC
// (1-decanol)". The argument must therefore be a literal, not a variable.
#define C10(name) "CC(C10H22O)CC (" name ")"
#define C11(name) "CC(C11H24O)CC (" name ")"
// The leading number is the position in the class, so it skips 16, the second separator. In the
// inner braces a temperature of 0 stands where no value is given, and the last number counts the
// record's sets. The first flag is true for the seven records whose vapour-pressure curve runs
// past the boiling point. The trailing false is set on four records, 17106, 18506, 18507 and
// 17786, which also have sets from works other than the 1973 review.
const Row ROWS[] = {
    {1, {DECANOL, C10("1-decanol"), "112-30-1", "203-956-9", "CH3(CH2)7OH alcohol C10H22O", 10, 22, 1, 280.05, 503.35, MW10, 27}, false, 0, false},
    {2, {18677, C10("2-decanol"), "1120-06-5", "214-296-6", "Decan-2-ol Methyl-n-octyl carbinol", 10, 22, 1, 271.15, 482.85, MW10, 6}, false, 0},
    {3, {18678, C10("3-decanol"), "1565-81-7", "605-062-8", "decan-3-ol Ethyl heptyl carbinol Heptyl ethyl carbinol Ethyl n-heptyl carbinol", 10, 22, 1, 268.15, 0, MW10, 5}, false, 0},
    {4, {18679, C10("8-methyl-2-nonanol"), "14779-92-1", "", "8-Methylnonan-2-ol", 10, 22, 1, 0, 0, MW10, 4}, false, 0},
    {5, {18506, C10("2-methyl-3-nonanol"), "26533-33-5", "654-785-5", "2-methylnonan-3-ol", 10, 22, 1, 0, 481.75, MW10, 6}, true, 0, false},
    {6, {18680, C10("3-methyl-3-nonanol"), "21078-72-8", "244-195-2", "3-methylnonan-3-ol", 10, 22, 1, 0, 0, MW10, 5}, false, 0},
    {7, {18681, C10("4-methyl-4-nonanol"), "23418-38-4", "245-648-7", "4-methylnonan-4-ol", 10, 22, 1, 0, 0, MW10, 5}, false, 0},
    {8, {18682, C10("5-methyl-5-nonanol"), "33933-78-7", "608-919-4", "5-methylnonan-5-ol", 10, 22, 1, 0, 0, MW10, 5}, false, 0},
    {9, {PROPYLHEPTANOL, C10("2-n-propyl-1-heptanol"), "10042-59-8", "233-126-1", "2-Propylheptan-1-ol 2-propyl-1-heptanol 2-Propylheptanol", 10, 22, 1, 0, 491.05, MW10, 3}, true, 0},
    {10, {18684, C10("4-n-propyl-4-heptanol"), "2198-72-3", "", "4-Propylheptan-4-Ol", 10, 22, 1, 0, 467.45, MW10, 6}, true, 0},
    {11, {18685, C10("2-n-butyl-1-hexanol"), "2768-15-2", "220-451-9", "2-Butylhexanol 2-butylhexan-1-ol", 10, 22, 1, 0, 491.15, MW10, 2}, false, 0},
    {12, {18686, C10("2,4-dimethyl-3-n-propyl-3-pentanol"), "", "", "", 10, 22, 1, 0, 458.15, MW10, 6}, false, 0},
    {13, {18687, C10("2,4-dimethyl-3-isopropyl-3-pentanol"), "51200-83-0", "", "3-Isopropyl-2,4-dimethyl-3-pentanol triisopropyl-methanol", 10, 22, 1, 0, 467.55, MW10, 3}, true, 0},
    {14, {18688, C10("2,2,3,4,4-pentamethyl-3-pentanol"), "5857-69-2", "", "", 10, 22, 1, 0, 467.75, MW10, 1}, false, 0},
    {15, {18507, C10("2,3-dimethyl-3-octanol"), "19781-10-3", "", "2,3-dimethyloctan-3-ol", 10, 22, 1, 0, 462.25, MW10, 2}, false, 0, false},
    {17, {UNDECANOL, C11("1-undecanol"), "112-42-5 / 30207-98-8", "203-970-5 / 250-092-3", "undecyl alcohol undecan-1-ol", 11, 24, 1, 289.05, 515.95, MW11, 10}, true, 0, false},
    {18, {18689, C11("2-undecanol"), "1653-30-1", "216-722-6", "Undecan-2-ol 2-Hendecanol 2-Hydroxyundecane", 11, 24, 1, 0, 503.15, MW11, 6}, false, 0},
    {19, {18690, C11("3-undecanol"), "6929-08-4", "230-054-2", "Undecan-3-ol Undecanol-3", 11, 24, 1, 0, 0, MW11, 4}, false, 0},
    {20, {18691, C11("6-undecanol"), "23708-56-7", "245-837-4", "Undecan-6-ol Undecanol-6 Diamyl carbinol", 11, 24, 1, 297.35, 503.65, MW11, 3}, false, 0},
    {21, {18692, C11("4-methyl-4-decanol"), "26209-94-9", "", "4-methyldecan-4-ol", 11, 24, 1, 0, 0, MW11, 4}, false, 0},
    {22, {18693, C11("2,5-dimethyl-3-isopropyl-3-hexanol"), "57233-26-8", "", "3-isopropyl-2,5-dimethyl-hexan-3-ol", 11, 24, 1, 0, 470.15, MW11, 3}, true, 0},
    {23, {18694, C11("2,2,4-trimethyl-3-isopropyl-3-pentanol"), "5457-41-0", "", "2,2,4-trimethyl-3-propan-2-ylpentan-3-ol", 11, 24, 1, 0, 488.85, MW11, 3}, true, 0},
};
#undef C10
#undef C11

// Walks ROWS by position, so a record appended out of order fails here even when its own data are
// right.
TEST(OrganicsHydrocarbonsP052_DecanolsAndUndecanols, TheRecordsInAppendOrder) {
  // Checked first because the positions below mean something only if the run holds exactly this
  // many records.
  EXPECT_EQ(run().start() + RECORDS, run().end());
  int curves = 0, singles = 0;
  for (const Row& r : ROWS) {
    p050::expectReviewRecord(run(), r);
    const Material& m = run().record(r.position);
    EXPECT_EQ("", str(m.getMaterialNote()));
    // Curves and single values are tallied apart, so a curve replaced by a single value fails even
    // though the total number of sets stays the same.
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  // Together with the six singles this makes 119, the sum of the set counts in ROWS: 86 for the
  // C10 alcohols and 33 for the C11 ones.
  EXPECT_EQ(113, curves);
  // These six are the single densities listed further down, one for each of six records.
  EXPECT_EQ(6, singles);
  // Position 0 opens the C10 group and 16 the C11 group. A separator carries the break string as
  // its name, -1 in place of a unique ID, and no sets, so lookups by ID cannot be used for it.
  for (int position : {0, 16}) {
    const Material& s = run().record(position);
    EXPECT_EQ(-1, s.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
    EXPECT_EQ("C H", str(s.getElementFamily()));
    EXPECT_EQ(0, countSets(s).all());
  }
  // The densities given as one value, and no expansion beside them.
  const std::pair<long, double> single[] = {{PROPYLHEPTANOL, 0.8322}, {18687, 0.8632}, {18507, 0.829},
                                            {18691, 0.833},           {18693, 0.848},   {18694, 0.869}};
  p050::expectSingleDensities(run(), single);
  // The identifier starts with the record's ID and ends with the orientation, -1 for a set that
  // has none. The third field is 1 for the liquid; the ideal-gas set checked in HeatAndTransport
  // has 2 there.
  EXPECT_EQ("18688|18|1|-1", str(run().at(18688, P::VAPOR_PRESSURE, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
}

// Each density curve with its dL/L, CTE and MTE within 2e-5 and 0.2 %.
TEST(OrganicsHydrocarbonsP052_DecanolsAndUndecanols, TheLiquidExpansionIsTheDensitys) {
  using Range = p050::DensityRange;
  // Thirteen records with a density curve and no orientation. 1-Decanol is left out because its
  // density lies on four isobars, which DecanolIsobars checks one by one. Six more records have
  // only a single density, and 18685 and 18688 have none, which accounts for all 22.
  const Range RANGES[] = {{18677, 283, 433.15}, {18678, 283, 413.15}, {18679, 293, 363.15}, {18506, 273, 433.15},
                          {18680, 273, 343.15}, {18681, 293, 333.15}, {18682, 293, 333.15}, {18684, 273, 343.15},
                          {18686, 273, 303.15}, {UNDECANOL, 293, 363.15}, {18689, 283, 413.15}, {18690, 283, 383.15},
                          {18692, 273, 343.15}};
  for (const Range& r : RANGES) p050::expectExpansionOnRange(run(), r, 2e-5, 2e-3);
}

// One atmosphere at the boiling point where a curve ends there, about 10 mm
// Hg at most lower ends; 2-n-propyl-1-heptanol's curve runs on past its
// boiling point to the review's 801.15 K, some 55 atmospheres.
TEST(OrganicsHydrocarbonsP052_DecanolsAndUndecanols, VapourPressureEndsAndBoilingPoints) {
  // Each row gives the curve's first and last temperature and the boiling point in K, then a lower
  // and upper pressure bound in mm Hg for each of the three. Where the curve stops at the boiling
  // point the last two pairs are the same. For 18506 they differ: at 483.15 K, 1.4 K past boiling,
  // 760 to 850 is accepted, but at 481.75 K only 755 to 765.
  const VapourEnds ENDS[] = {
      {DECANOL, 298, 503.35, 503.35, 0.005, 0.015, 755, 770, 755, 770},
      {18677, 373, 482.85, 482.85, 9.9, 10.1, 755, 770, 755, 770},
      {18506, 416, 483.15, 481.75, 20, 200, 760, 850, 755, 765},
      {PROPYLHEPTANOL, 376, 801.15, 491.05, 9.9, 10.1, 41000, 42000, 755, 770},
      {18684, 354, 468.15, 467.45, 9.9, 10.1, 760, 850, 755, 765},
      {18685, 379, 491.15, 491.15, 9.9, 10.2, 755, 770, 755, 770},
      {18686, 339, 458.15, 458.15, 9.9, 10.1, 755, 770, 755, 770},
      {18687, 347, 468.15, 467.55, 9.9, 10.1, 760, 850, 755, 765},
      {18688, 343, 467.75, 467.75, 9.9, 10.1, 755, 770, 755, 770},
      {UNDECANOL, 398, 518.15, 515.95, 9.9, 10.1, 760, 850, 755, 765},
      {18689, 388, 503.15, 503.15, 9.9, 10.1, 755, 770, 755, 770},
      {18691, 382, 503.65, 503.65, 9.9, 10.1, 755, 770, 755, 770},
      {18693, 333, 473.15, 470.15, 1, 10, 760, 850, 755, 765},
      {18694, 333, 493.15, 488.85, 1, 10, 760, 850, 755, 765},
  };
  for (const VapourEnds& v : ENDS) p050::expectVapourEnds(run(), v);
  // The bounds above would let a slightly changed coefficient pass, so two curves are also pinned
  // to 0.001 mm Hg. 762.456 is about 0.3 % above one atmosphere.
  EXPECT_NEAR(762.456, valueAt(run().at(DECANOL, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 503.35), 1e-3);
  EXPECT_NEAR(759.684, valueAt(run().at(PROPYLHEPTANOL, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 491.05), 1e-3);
  // The eight records without a curve; with the fourteen in ENDS they make up all 22. Having a
  // boiling point does not imply a curve: 18507 has 462.25 K in ROWS and is still listed here. The
  // lookup uses find, whose null result can be tested, where at yields a reference.
  for (long uid : {18678L, 18679L, 18680L, 18681L, 18682L, 18507L, 18690L, 18692L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::VAPOR_PRESSURE, LIQUID_PHASE)) << uid;
  }
}

// 1-Decanol's four isobars at their orientations, labels, notes, sources and
// versions, each with the expansion of its density; its viscosity.
TEST(OrganicsHydrocarbonsP052_DecanolsAndUndecanols, DecanolIsobars) {
  // The index is the orientation. Entry 0 is null because the one-atmosphere isobar takes its
  // label from the library, so each use of this array must first rule out orientation 0; building
  // a std::string from null is undefined.
  const char* pressures[] = {nullptr, "10 MPa", "25 MPa", "40 MPa"};
  // Suffix expected on the notes of the three expansion sets, which are worked out from the
  // density and not measured.
  const std::string derivation = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  // Only the one-atmosphere isobar draws on both works, so only it cites the two joined by the
  // separator; the compressed isobars cite the 1989 paper alone.
  const std::string both = str(ReferencesInternationalJournalOfThermophysics::IJTP_p885_1989) +
                           str(NoteAndReference::getReferenceSeparator()) + str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973);
  // Carries the density of the preceding isobar from one pass to the next. Starting at zero lets
  // the first isobar pass the comparison.
  double previous = 0;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const std::string label = o == 0 ? atm : str(UserLabels::getPressureMeasuredAtLabel(pressures[o]));
    // The "SS(" and ")SS" marks are part of the stored text and have to match character for
    // character.
    const std::string note =
        o == 0 ? atm
               : "measured at SS(" + std::string(pressures[o]) + ")SS, " +
                     str(ReferencesInternationalJournalOfThermophysics::IJTP_p885_1989_HIGH_P_BASE_NOTE);
    // All four properties are checked at the same orientation, so an expansion set filed under the
    // wrong pressure shows up as a wrong label or note.
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(DECANOL, p, LIQUID_PHASE, o);
      EXPECT_EQ(label, run().orientationLabel(DECANOL, p, LIQUID_PHASE, o));
      EXPECT_EQ(note + (p == P::DENSITY ? "" : derivation), str(d.getNote()));
      EXPECT_EQ(o == 0 ? both : str(ReferencesInternationalJournalOfThermophysics::IJTP_p885_1989), str(d.getReference()));
      // The double code goes with the double source: the atmospheric isobar has "980 992", the
      // compressed ones "980" alone.
      EXPECT_EQ(o == 0 ? "980 992" : "980", str(d.getAddEditHistoryVersionStr()));
      if (o == 0) {
        // The atmospheric isobar spans 140 K, the compressed ones only 55 K and starting 20 K
        // higher. That makes 293 K the lowest temperature at which all four can be compared.
        expectBreakpoints(d, {273, 413.16});
      } else {
        expectBreakpoints(d, {293, 348.16});
      }
    }
    const BlockOfData& rho = run().at(DECANOL, P::DENSITY, LIQUID_PHASE, o);
    // A liquid gets denser under pressure, so the density at 293 K must rise strictly with the
    // orientation. This catches two isobars swapped with each other, and it relies on the
    // pressures being listed in rising order.
    EXPECT_GT(valueAt(rho, P::DENSITY, 293), previous);
    previous = valueAt(rho, P::DENSITY, 293);
    expectExpansion(rho, run().at(DECANOL, P::DL_L, LIQUID_PHASE, o), run().at(DECANOL, P::CTE, LIQUID_PHASE, o),
                    run().at(DECANOL, P::MTE, LIQUID_PHASE, o), 2e-5, 2e-3, 1e-12);
  }
  // Pinned at 25 C to show the size of the pressure effect: 10 MPa raises 0.824353 to 0.828416
  // g/cm^3, about 0.5 %.
  EXPECT_NEAR(0.824353, valueAt(run().at(DECANOL, P::DENSITY, LIQUID_PHASE, 0), P::DENSITY, 298.15), 1e-6);
  EXPECT_NEAR(0.828416, valueAt(run().at(DECANOL, P::DENSITY, LIQUID_PHASE, 1), P::DENSITY, 298.15), 1e-6);
  EXPECT_EQ("17106|24|1|3", str(run().at(DECANOL, P::DENSITY, LIQUID_PHASE, 3).getDatasetUniqueIdentifierStr()));
  // Viscosity has its set at orientation 0, sharing the atmospheric label with the density but
  // citing a different paper of the same year.
  const BlockOfData& vis = run().at(DECANOL, P::VISCOSITY, LIQUID_PHASE, 0);
  EXPECT_EQ(atm, run().orientationLabel(DECANOL, P::VISCOSITY, LIQUID_PHASE, 0));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_p853_1989_BASE_NOTE), str(vis.getNote()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_p853_1989), str(vis.getReference()));
  EXPECT_EQ("980", str(vis.getAddEditHistoryVersionStr()));
  EXPECT_EQ("17106|26|1|0", str(vis.getDatasetUniqueIdentifierStr()));
  // In Pa-s, so 1.10705e-2 is about 11.07 mPa-s at 25 C.
  EXPECT_NEAR(1.10705e-2, valueAt(vis, P::VISCOSITY, 298.15), 1e-7);
}

// Specific heat = heat capacity over the molecular weight, phase by phase;
// 1-decanol's liquid zones meet at 370 K; each diffusivity is conductivity /
// (density x specific heat x 4.184); each set's source, version and note.
TEST(OrganicsHydrocarbonsP052_DecanolsAndUndecanols, HeatAndTransport) {
  // 1-Decanol has heat capacities for both liquid and ideal gas; each must be paired with the
  // specific heat of its own phase.
  for (int phase : {LIQUID_PHASE, IDEAL_GAS}) {
    // For example, the liquid's 109.6826 cal/(mol-K) at 370 K divided by 158.28 g/mol gives about
    // 0.69297 cal/(g-K).
    expectSpecificHeatOf(run().at(DECANOL, P::HEAT_CAPACITY, phase), run().at(DECANOL, P::SPECIFIC_HEAT, phase), MW10, 1e-7);
  }
  expectSpecificHeatOf(run().at(UNDECANOL, P::HEAT_CAPACITY, LIQUID_PHASE), run().at(UNDECANOL, P::SPECIFIC_HEAT, LIQUID_PHASE),
                       MW11, 1e-7);
  const BlockOfData& hc = run().at(DECANOL, P::HEAT_CAPACITY, LIQUID_PHASE);
  expectBreakpoints(hc, {290, 370, 500});
  // Reading just below and just above 370 K makes each zone's own equation answer. A jump between
  // the two fits would stay hidden if only 370 K itself were read.
  EXPECT_NEAR(109.6826, valueAt(hc, P::HEAT_CAPACITY, 370 - 1e-9), 1e-4);
  EXPECT_NEAR(109.6826, valueAt(hc, P::HEAT_CAPACITY, 370 + 1e-9), 1e-4);
  EXPECT_EQ("17106|17|2|-1", str(run().at(DECANOL, P::HEAT_CAPACITY, IDEAL_GAS).getDatasetUniqueIdentifierStr()));
  // The density needs its orientation named here; the diffusivity is derived from the
  // one-atmosphere isobar.
  const BlockOfData& rho10 = run().at(DECANOL, P::DENSITY, LIQUID_PHASE, 0);
  // The factor 4.184 turns the specific heat's calories into joules. With 1.62e-3 W/(cm-K), 0.8244
  // g/cm^3 and 0.5596 cal/(g-K) at 25 C, the result is about 8.39e-4 cm^2/s.
  expectDiffusivityOf(run().at(DECANOL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE), run().at(DECANOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE),
                      rho10, run().at(DECANOL, P::SPECIFIC_HEAT, LIQUID_PHASE), 5e-3);
  expectDiffusivityOf(run().at(UNDECANOL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE),
                      run().at(UNDECANOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE), run().at(UNDECANOL, P::DENSITY, LIQUID_PHASE),
                      run().at(UNDECANOL, P::SPECIFIC_HEAT, LIQUID_PHASE), 1e-3);
  // One expected provenance: the first three fields find the set, the other three are compared
  // with what it stores.
  struct Source {
    long uid;
    int property, phase;
    FXString note, ref;
    const char* version;
  };
  const FXString none;
  // Only sets without an orientation belong here, since the loop looks them up without one. That
  // is why 1-decanol's density and viscosity are missing and are checked with the isobars. The
  // calculated diffusivities cite no paper of their own but point to the references of their three
  // inputs.
  const Source SOURCES[] = {
      {DECANOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, none, ReferencesGovernment::NIST_CRC_HANDBOOK_2021, "988"},
      {DECANOL, P::HEAT_CAPACITY, LIQUID_PHASE, none, ReferencesThermo::PHYS_CHEM_REF_DATA_1990_B, "990"},
      {DECANOL, P::SPECIFIC_HEAT, LIQUID_PHASE, none, ReferencesThermo::PHYS_CHEM_REF_DATA_1990_B, "990"},
      {DECANOL, P::HEAT_CAPACITY, IDEAL_GAS, ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE, ReferencesThermo::PHYS_CHEM_REF_DATA_1973, "992"},
      {DECANOL, P::SPECIFIC_HEAT, IDEAL_GAS, ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE, ReferencesThermo::PHYS_CHEM_REF_DATA_1973, "992"},
      {DECANOL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE, ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY,
       ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY, "990"},
      {DECANOL, P::SURFACE_TENSION, LIQUID_PHASE, none, ReferencesThermo::PHYS_CHEM_REF_DATA_1972, "990"},
      {DECANOL, P::VAPOR_PRESSURE, LIQUID_PHASE, none, ReferencesThermo::PHYS_CHEM_REF_DATA_1973, "992"},
      {UNDECANOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C,
       ReferencesGovernment::NIST_CRC_HANDBOOK_2021, "990"},
      {UNDECANOL, P::HEAT_CAPACITY, LIQUID_PHASE, none, ReferencesThermo::PHYS_CHEM_REF_DATA_1990_B, "990"},
      {UNDECANOL, P::SPECIFIC_HEAT, LIQUID_PHASE, none, ReferencesThermo::PHYS_CHEM_REF_DATA_1990_B, "990"},
      {UNDECANOL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE, ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY,
       ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY, "990 992"},
      {UNDECANOL, P::DENSITY, LIQUID_PHASE, none, ReferencesThermo::PHYS_CHEM_REF_DATA_1973, "992"},
      {UNDECANOL, P::VAPOR_PRESSURE, LIQUID_PHASE, none, ReferencesThermo::PHYS_CHEM_REF_DATA_1973, "992"},
  };
  for (const Source& s : SOURCES) {
    // Puts ID, property and phase into each failure message; without it a mismatch in the loop
    // would not say which row it came from.
    SCOPED_TRACE(testing::Message() << s.uid << "|" << s.property << "|" << s.phase);
    const BlockOfData& d = run().at(s.uid, s.property, s.phase);
    EXPECT_EQ(str(s.note), str(d.getNote()));
    EXPECT_EQ(str(s.ref), str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(DECANOL, P::HEAT_CAPACITY, IDEAL_GAS));
  // The vapour pressures of the records with sets of other sources, by their labels.
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DECANOL, P::VAPOR_PRESSURE, LIQUID_PHASE));
  // The L suffix is needed: UNDECANOL is a long, and a braced list mixing long and int does not
  // compile in a range-for.
  for (long uid : {UNDECANOL, 18506L}) {
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(uid, P::VAPOR_PRESSURE, LIQUID_PHASE)) << uid;
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973), str(run().at(uid, P::VAPOR_PRESSURE, LIQUID_PHASE).getReference())) << uid;
  }
  expectBreakpoints(run().at(UNDECANOL, P::HEAT_CAPACITY, LIQUID_PHASE), {300, 520});
  // The diffusivity starts at 300 K, where the heat capacity it depends on starts.
  expectBreakpoints(run().at(UNDECANOL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE), {300, 373.16});
}

// The sodium-line index of the records that have one, with its wavelength
// as the extra value and label; 1-decanol's index against wavelength at
// 20 C; the sets of the 1950 syntheses.
TEST(OrganicsHydrocarbonsP052_DecanolsAndUndecanols, RefractiveIndexSets) {
  // The last field picks the expected reference: true for the 1950 work, false for the 1973
  // review.
  struct Index {
    long uid;
    double lo, hi;
    bool syntheses;
  };
  const Index INDICES[] = {{DECANOL, 293, 353.15, false}, {18677, 293, 343.15, false}, {18678, 293, 343.15, false},
                           {18506, 293, 298.16, true},    {18680, 293, 298.15, false}, {18681, 293, 313.15, false},
                           {18682, 293, 313.15, false},   {PROPYLHEPTANOL, 293, 298.15, false}, {18684, 293, 298.15, false},
                           {18685, 273, 298.15, false},   {18686, 293, 298.15, false}, {18687, 293, 298.15, false},
                           {18507, 293, 298.16, true},    {UNDECANOL, 293, 323.15, false}, {18689, 293, 298.15, false},
                           {18691, 293, 298.15, false},   {18693, 293, 298.15, false}, {18694, 293, 298.15, false}};
  int withIndex = 0;
  // Each comparison adds 0 or 1. Counting over ROWS guards the table above: the loop below would
  // not notice a record that has an index set but no row in INDICES.
  for (const Row& r : ROWS) withIndex += run().find(r.id.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0) != nullptr;
  EXPECT_EQ(18, withIndex);
  for (const Index& i : INDICES) {
    SCOPED_TRACE(i.uid);
    const BlockOfData& d = run().at(i.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0);
    EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(i.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
    // This accessor serves several kinds of set with one stored number; for an index set it must
    // hold the wavelength in nm, not only show it in the label.
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                     d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(i.syntheses ? ReferencesGovernment::JRNBS_1950 : ReferencesThermo::PHYS_CHEM_REF_DATA_1973), str(d.getReference()));
    expectBreakpoints(d, {i.lo, i.hi});
    // Compares two truth values, so it demands the wavelength set for 1-decanol and forbids it for
    // the other seventeen in one line.
    EXPECT_EQ(i.uid == DECANOL, run().find(i.uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0) != nullptr);
  }
  // 18507 has just two sets, and both come from the 1950 work: its index above and this single
  // density.
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_1950), str(run().at(18507, P::DENSITY, LIQUID_PHASE).getReference()));
  const BlockOfData& w = run().at(DECANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0);
  EXPECT_EQ("tested at $$20C$$", run().orientationLabel(DECANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0));
  // Here wavelength is the variable, so the fixed temperature of 20 C is kept as the set's
  // reference temperature.
  EXPECT_DOUBLE_EQ(293.15, w.getRefTemperatureK());
  // These limits are wavelengths in nm, not temperatures.
  expectBreakpoints(w, {434, 668});
  const double nD = ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM;
  // The two curves cross at the sodium line and 20 C, but they are separate fits: 1.437103 here
  // and 1.437052 from the temperature curve, 5.1e-5 apart. Each is therefore pinned to its own
  // value; comparing them with each other at 1e-6 would fail.
  EXPECT_NEAR(1.437103, valueAt(w, P::REFRACTIVE_INDEX_VS_WL, nD), 1e-6);
  EXPECT_NEAR(1.437052, valueAt(run().at(DECANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0), P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-6);
}

}  // namespace
