// The anilines, pyridines and quinolines (zDefineOrganicsHydrocarbonsP071):
// the records in append order with their identities (quinoline's sets
// in its own tests), the densities given
// as one value at room temperature, the vapour-pressure curves of the 1993
// review, N-ethylaniline's sets of the 2014 mixtures study with the
// expansion its density gives, and the conductivities and surface
// tensions.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP071_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p071::Identity;
using OrganicsHydrocarbonsTest::p071::LIQUID_PHASE;
using OrganicsHydrocarbonsTest::p071::VapourRow;
namespace p071 = OrganicsHydrocarbonsTest::p071;

// Record count of the class: it is passed to the loader, bounds the uid loop and must equal the
// rows of ROWS, so adding a record means changing this number and the table together.
constexpr int RECORDS = 20;
// These four uids have names because they are looked up or exempted by name in the tests below;
// the other records appear only as literal uids in the tables.
constexpr long ETHYLANILINE = 17632;
constexpr long DIMETHYLANILINE = 17612;
constexpr long QUINOLINE = 17033;
constexpr long ISOQUINOLINE = 17910;
// Molar masses in g/mol, named after the carbon and hydrogen counts; each formula holds one
// nitrogen, so isomers share a constant. MW8_11 is C8H11N: 8 x 12.011 + 11 x 1.008 + 14.007 =
// 121.18.
constexpr double MW8_9 = 119.17, MW8_11 = 121.18, MW8_17 = 127.229, MW9_7 = 129.161, MW9_13 = 135.21, MW10_9 = 143.19;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(71, 40, RECORDS); }

// Joins adjacent string literals at compile time, so both arguments must be literals. CHN("C8H9N",
// "2-methyl-5-vinylpyridine") gives "CC(C8H9N)CC (2-methyl-5-vinylpyridine)". It is undefined
// again right after the table.
#define CHN(formula, name) "CC(" formula ")CC (" name ")"
// Row order is the order of appending, not of uid: row i is compared with record i, so a new row
// must go where its record is appended. The last number is the record's count of sets, curves and
// single values together: N-ethylaniline's 8 are one conductivity value, the five sets of the
// mixtures study, the surface tension and the vapour pressure.
const Identity ROWS[] = {
    {18132, CHN("C8H9N", "2-methyl-5-vinylpyridine"), "140-76-1", "205-432-5", "2,5-Methylvinylpyridine", 8, 9, 1, 259, 454, MW8_9, 2},
    {ETHYLANILINE, CHN("C8H11N", "N-ethylaniline"), "103-69-5", "203-135-5", "anilinoethane ethylaniline ethylphenylamine Monoethylaniline N-EA", 8, 11, 1, 210, 478, MW8_11, 8},
    {18133, CHN("C8H11N", "4-ethylaniline"), "589-16-2", "209-637-0", "", 8, 11, 1, 268.15, 489.15, MW8_11, 2},
    {DIMETHYLANILINE, CHN("C8H11N", "N,N-dimethylaniline"), "121-69-7", "204-493-5", "DMA", 8, 11, 1, 275, 467, MW8_11, 3},
    {18134, CHN("C8H11N", "2,4-dimethlyaniline"), "95-68-1", "202-440-0", "m-Xylidine 2,4-Xylidine", 8, 11, 1, 259.15, 487.15, MW8_11, 2},
    {18135, CHN("C8H11N", "2,6-dimethlyaniline"), "87-62-7", "201-758-7", "o-Xylidine 2,6-Xylidine 2-Amino-m-xylene", 8, 11, 1, 284.15, 489.15, MW8_11, 2},
    {18136, CHN("C8H11N", "2-methyl-5-ethylpyridine"), "536-88-9", "203-250-0", "5-Ethyl-2-methylpyridine 5-Ethyl-2-picoline", 8, 11, 1, 203.15, 448.15, MW8_11, 2},
    {18137, CHN("C8H11N", "2,4,6-trimethylpyridine"), "108-75-8", "203-613-3", "2,4,6-Collidine s-Collidine", 8, 11, 1, 228.65, 443.15, MW8_11, 2},
    {18138, CHN("C8H17N", "2-methyl-5-ethylpiperidine"), "104-89-2", "203-249-5", "5-Ethyl-2-pipecoline 5-Ethyl-2-methylpiperidine Copellidine", 8, 17, 1, 0, 437.15, MW8_17, 2},
    {QUINOLINE, CHN("C9H7N", "quinoline"), "91-22-5", "202-051-6", "coal liquefaction 1-benzazine", 9, 7, 1, 258.4, 510.3, MW9_7, 73},
    {ISOQUINOLINE, CHN("C9H7N", "isoquinoline"), "119-65-3", "204-341-8", "2-benzazine", 9, 7, 1, 299.6, 516.4, MW9_7, 11},
    {18139, CHN("C9H13N", "4-isopropylaniline"), "99-88-7", "202-797-2", "4-Aminocumene p-Isopropylaniline Cumidine 4-propan-2-ylaniline", 9, 13, 1, 210.15, 500.15, MW9_13, 2},
    {18140, CHN("C9H13N", "N,N,2-trimethylaniline"), "609-72-3", "210-199-8", "Dimethyl-o-toluidine N,N-Dimethyl-o-toluidine", 9, 13, 1, 0, 459.15, MW9_13, 1},
    {18141, CHN("C9H13N", "N,N,4-trimethylaniline"), "99-97-8", "202-805-4", "dimethyl-p-tolylamine", 9, 13, 1, 248.15, 484.15, MW9_13, 2},
    {18142, CHN("C9H13N", "2,4,5-trimethylaniline"), "137-17-7", "205-282-0", "Pseudocumidine Psi-cumidine Pseudokumidin", 9, 13, 1, 341.15, 507.15, MW9_13, 2},
    {18143, CHN("C10H9N", "3-methylisoquinoline"), "1125-80-0", "214-412-5", "", 10, 9, 1, 337.15, 524.15, MW10_9, 2},
    {18144, CHN("C10H9N", "2-methylquinoline"), "91-63-4", "202-085-1", "Quinaldine Khinaldin Chinaldine", 10, 9, 1, 271.65, 520.15, MW10_9, 2},
    {18145, CHN("C10H9N", "4-methylquinoline"), "491-35-0", "207-734-2", "Lepidine Cincholepidine", 10, 9, 1, 282.65, 535.15, MW10_9, 2},
    {18146, CHN("C10H9N", "6-methylquinoline"), "91-62-3", "202-084-6", "p-Toluquinoline 6-methyl-Quinoline", 10, 9, 1, 251.15, 533.15, MW10_9, 2},
    {18147, CHN("C10H9N", "7-methylquinoline"), "612-60-2", "210-316-2", "m-Toluquinoline 7-methyl-Quinoline", 10, 9, 1, 309, 525, MW10_9, 2},
};
#undef CHN

TEST(OrganicsHydrocarbonsP071_AnilinesAndPyridines, TheRecordsInAppendOrder) {
  // The range is half-open: end() is one past the last record. A wrong count is reported without
  // stopping the test, so the identity checks below still run.
  EXPECT_EQ(run().start() + RECORDS, run().end());
  int curves = 0, singles = 0, position = 0;
  for (const Identity& r : ROWS) {
    // The position counts from the first record of the class, not from the start of the whole
    // table, and advances once per row; this is what makes the test sensitive to order.
    const Material& m = run().record(position++);
    p071::expectIdentity(m, r);
    // The quinolines' critical points: see their own tests.
    if (r.uid != QUINOLINE && r.uid != ISOQUINOLINE) { EXPECT_EQ("", str(m.getMaterialNote())); }
    // Curves and single values are totalled over all records, so a set that changes from one kind
    // to the other shows up even where a record's count of sets stays the same.
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  // The two totals add up to the last column of ROWS: 109 + 17 = 126. A set added to any record
  // changes that record's row and one of these totals.
  EXPECT_EQ(109, curves);
  EXPECT_EQ(17, singles);
  // A uid of -1 on any of the twenty records fails, and the index is printed to show which one.
  for (long i = 0; i < RECORDS; ++i) EXPECT_NE(-1, run().record((int)i).getUniqueID()) << i;
  // The identifier reads uid, property, phase and orientation. The final -1 goes with a set looked
  // up without an orientation; a set kept under orientation 0 ends in 0 instead.
  EXPECT_EQ("17632|24|1|-1", str(run().at(ETHYLANILINE, P::DENSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
}

// Each single value at its phase with its source and version; every note is
// given empty but the estimated one, so the value's note is the bare "room
// temperature value"; the two solids at room temperature give the solid's.
TEST(OrganicsHydrocarbonsP071_AnilinesAndPyridines, RoomTemperatureValues) {
  // The defaults let a liquid row with the usual note stop after its version. Only 18142 and 18143
  // give a phase, 0 for the solid, and only 18143 gives a note of its own, which has to come after
  // the phase because the fields are filled in order.
  struct Single {
    long uid;
    int property;
    double value;
    // An owning string, since some rows build their reference at run time; a bare pointer into
    // such a temporary would dangle once the table is built. The version and the note come from
    // literals and can stay pointers.
    std::string ref;
    const char* version;
    int phase = LIQUID_PHASE;
    const char* note = "room temperature value";
  };
  // The 17 rows match the total of single values in the record test. The property is a column
  // because N-ethylaniline's entry is a conductivity while the rest are densities. 18140 has no
  // row: its one set is the vapour pressure.
  const Single SINGLES[] = {
      {18132, P::DENSITY, 0.98, "https://cameochemicals.noaa.gov/chemical/5164", "990"},
      {ETHYLANILINE, P::THERMAL_CONDUCTIVITY, 0.0015, str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), "988"},
      {18133, P::DENSITY, 0.98, "https://sigmaaldrich.com/US/en/product/aldrich/e12001", "990"},
      {DIMETHYLANILINE, P::DENSITY, 0.956,
       str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/3247", "988"},
      {18134, P::DENSITY, 0.98, "https://pubchem.ncbi.nlm.nih.gov/compound/2,4-Dimethylaniline", "988"},
      {18135, P::DENSITY, 0.98, "https://pubchem.ncbi.nlm.nih.gov/compound/2,6-Dimethylaniline", "988"},
      {18136, P::DENSITY, 0.92, "https://pubchem.ncbi.nlm.nih.gov/compound/5-Ethyl-2-methylpyridine", "988"},
      {18137, P::DENSITY, 0.91, "https://pubchem.ncbi.nlm.nih.gov/compound/2,4,6-Trimethylpyridine", "988"},
      {18138, P::DENSITY, 0.8, "", "988"},
      {18139, P::DENSITY, 0.99, "https://sigmaaldrich.com/US/en/product/aldrich/175439", "988"},
      {18141, P::DENSITY, 0.94, "", "988"},
      {18142, P::DENSITY, 0.96, "https://pubchem.ncbi.nlm.nih.gov/compound/2,4,5-Trimethylaniline", "988", 0},
      {18143, P::DENSITY, 1.06, "", "988", 0, "estimated, room temperature value"},
      {18144, P::DENSITY, 1.06, "https://pubchem.ncbi.nlm.nih.gov/compound/Quinaldine", "988"},
      {18145, P::DENSITY, 1.08, "https://pubchem.ncbi.nlm.nih.gov/compound/Lepidine", "988"},
      {18146, P::DENSITY, 1.06, "https://pubchem.ncbi.nlm.nih.gov/compound/6-Methylquinoline", "988"},
      {18147, P::DENSITY, 1.06, "https://pubchem.ncbi.nlm.nih.gov/compound/7-Methylquinoline", "988"},
  };
  for (const Single& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    // The lookup key includes the phase, so a value filed under the wrong phase is not found by
    // its row.
    const BlockOfData& d = run().at(s.uid, s.property, s.phase);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(s.phase == 0 ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(s.uid, s.property, s.phase));
    // 293.15 K is 20 C. The value is stored rather than fitted, so it is compared to within
    // rounding: 0.98 in the table must come back as 0.98.
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, s.property, 293.15));
    // The whole note is compared, so extra text or a stray separator before "room temperature
    // value" fails.
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
  }
  // The density of the mixtures study stands beside N-ethylaniline's
  // conductivity, no single density.
  EXPECT_FALSE(run().at(ETHYLANILINE, P::DENSITY, LIQUID_PHASE).isSinglePointData());
}

// Every record but N,N-dimethylaniline's has one; the supplied ones reach
// one atmosphere at their boiling points.
TEST(OrganicsHydrocarbonsP071_AnilinesAndPyridines, VapourPressureCurves) {
  // The rows below keep the c_str() pointers of these two strings, so the strings must be named
  // and outlive the table; calling c_str() on a temporary would leave the rows dangling.
  const std::string ENTIRE = str(PhaseOrientationNames::ENTIRE_RANGE_VP);
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  // Each row gives the uid, the phase label, the note, the three breakpoints of a two-segment
  // curve and the boiling point as it stands in ROWS, such as 478 for N-ethylaniline. The first
  // row has 0 there: its curve gives 733 mm Hg at 454 K, short of 760. The 18 rows are the twenty
  // records without N,N-dimethylaniline, which has no curve, and quinoline, which has its own
  // tests.
  const VapourRow ROWS_VP[] = {
      {18132, ENTIRE.c_str(), "", 245, 408, 675, 0},
      {ETHYLANILINE, SAT.c_str(), SAT.c_str(), 280, 436, 695, 478},
      {18133, SAT.c_str(), SAT.c_str(), 280, 444, 715, 489.15},
      {18134, SAT.c_str(), SAT.c_str(), 295, 451, 710, 487.15},
      {18135, SAT.c_str(), SAT.c_str(), 285, 449, 720, 489.15},
      {18136, SAT.c_str(), SAT.c_str(), 250, 404, 660, 448.15},
      {18137, SAT.c_str(), SAT.c_str(), 250, 399, 645, 443.15},
      {18138, ENTIRE.c_str(), "", 260, 403, 640, 437.15},
      {ISOQUINOLINE, SAT.c_str(), "", 299.6, 453, 803, 516.4},
      {18139, SAT.c_str(), SAT.c_str(), 280, 444, 715, 500.15},
      {18140, SAT.c_str(), SAT.c_str(), 339, 460, 665, 459.15},
      {18141, SAT.c_str(), SAT.c_str(), 275, 433, 695, 484.15},
      {18142, SAT.c_str(), SAT.c_str(), 342, 484, 725, 507.15},
      {18143, ENTIRE.c_str(), "", 330, 508, 805, 524.15},
      {18144, SAT.c_str(), SAT.c_str(), 300, 483, 785, 520.15},
      {18145, SAT.c_str(), SAT.c_str(), 325, 501, 795, 535.15},
      {18146, SAT.c_str(), SAT.c_str(), 320, 498, 795, 533.15},
      {18147, SAT.c_str(), SAT.c_str(), 330, 556, 790, 525},
  };
  for (const VapourRow& v : ROWS_VP) p071::expectVapourPressure(run(), v);
  // The absence is checked with find, which answers a missing set with a null pointer.
  EXPECT_EQ(nullptr, run().find(DIMETHYLANILINE, P::VAPOR_PRESSURE, LIQUID_PHASE));
  // The quoted curves' two segments meet near 197.6 mm Hg at 408 K and
  // 147.9 mm Hg at 453 K; isoquinoline's ends at its critical point.
  EXPECT_NEAR(197.6, valueAt(run().at(18132, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 408), 0.1);
  // 453 K is the middle breakpoint of the row above, just as 408 K is for 18132, so these values
  // pin the joints of the curves and not only their ends.
  EXPECT_NEAR(147.9, valueAt(run().at(ISOQUINOLINE, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 453), 0.1);
}

// The 2014 density and viscosity measured at 30 C and 35 C, the expansion
// calculated from the density, the 1972 surface tension.
TEST(OrganicsHydrocarbonsP071_AnilinesAndPyridines, EthylanilineMixturesStudySets) {
  // The limited-data text goes after the study's own note, joined by a comma and a space. Only the
  // two measured properties carry it; the calculated ones carry the derived text alone.
  const std::string limited = str(UserLabels::limitedData("$$30C$$ and $$35C$$"));
  const std::string derived = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  // refT is nonzero only for the dL/L and the MTE, which are measured from a reference
  // temperature; density, CTE and viscosity expect 0. hi is the upper end of the set's range.
  struct Set {
    int property;
    std::string note;
    double refT, hi;
  };
  const Set SETS[] = {{P::DENSITY, str(References::KJCE_2014_NOTE_DENSITY) + ", " + limited, 0, 308.16},
                      {P::DL_L, derived, 293, 308.16},
                      {P::CTE, derived, 0, 308.16},
                      {P::MTE, derived, 293, 308.16},
                      {P::VISCOSITY, str(References::KJCE_2014_NOTE_VISCO) + ", " + limited, 0, 308.16}};
  for (const Set& s : SETS) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = run().at(ETHYLANILINE, s.property, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ETHYLANILINE, s.property, LIQUID_PHASE));
    EXPECT_EQ(s.note, str(d.getNote()));
    // The calculated expansion sets cite the same study as the density they come from.
    EXPECT_EQ(str(References::KJCE_2014), str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    // Index 1 is the second breakpoint, here the top of the range. 308.16 K lies just above 35 C
    // (308.15 K), so the upper measured point falls inside the range.
    EXPECT_DOUBLE_EQ(s.hi, d.getTemperature(1));
  }
  const BlockOfData& vis = run().at(ETHYLANILINE, P::VISCOSITY, LIQUID_PHASE);
  // One segment from 303 K to 308.16 K takes in both measured temperatures, 303.15 K and 308.15 K.
  expectBreakpoints(vis, {303, 308.16});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vis.getEquationType());
  // In Pa-s: 1.74e-3 to 1.76e-3 passes at the lower end of the range.
  EXPECT_NEAR(1.75e-3, valueAt(vis, P::VISCOSITY, 303), 0.01e-3);
  // The sets go in as density, dL/L, CTE and MTE. All four have the same type, so a swapped pair
  // would still compile.
  Alcohols::expectExpansion(run().at(ETHYLANILINE, P::DENSITY, LIQUID_PHASE),
                            run().at(ETHYLANILINE, P::DL_L, LIQUID_PHASE), run().at(ETHYLANILINE, P::CTE, LIQUID_PHASE),
                            run().at(ETHYLANILINE, P::MTE, LIQUID_PHASE), 2e-6, 2e-3, 1e-11);
  // Measured from 293 K, 0.00455 over 15.16 K is a mean linear expansion of about 3.0e-4 per K, or
  // about 9.0e-4 per K in volume.
  EXPECT_NEAR(0.00455, valueAt(run().at(ETHYLANILINE, P::DL_L, LIQUID_PHASE), P::DL_L, 308.16), 0.00002);
  // Checked outside the loop because the surface tension has another source, another version and a
  // wider range than the five sets of the study.
  const BlockOfData& st = run().at(ETHYLANILINE, P::SURFACE_TENSION, LIQUID_PHASE);
  expectBreakpoints(st, {293, 363.16});
  EXPECT_EQ("", str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
}

// N,N-Dimethylaniline's conductivity of the handbook and the 1972 surface
// tension by differential capillary rise.
TEST(OrganicsHydrocarbonsP071_AnilinesAndPyridines, DimethylanilineConductivityAndSurfaceTension) {
  const BlockOfData& k = run().at(DIMETHYLANILINE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  // Unlike N-ethylaniline's single conductivity, this one is a curve over 293 K to 373.16 K.
  EXPECT_FALSE(k.isSinglePointData());
  expectBreakpoints(k, {293, 373.16});
  EXPECT_EQ("", str(k.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
  const BlockOfData& st = run().at(DIMETHYLANILINE, P::SURFACE_TENSION, LIQUID_PHASE);
  expectBreakpoints(st, {293, 363.16});
  // The range and reference equal those of N-ethylaniline's surface tension, but here the note
  // names the method, where N-ethylaniline's is empty.
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
  // The density of this record is one value at room temperature. It has no slope to derive an
  // expansion from, so none of the three expansion sets may exist.
  for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(nullptr, run().find(DIMETHYLANILINE, p, LIQUID_PHASE));
}

}  // namespace
