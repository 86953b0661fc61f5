// The organic nitrogen compounds (zDefineOrganicsHydrocarbonsP072): the
// records in append order with their identities and the two separators
// with their tags (the tricyclic compounds' sets in their own tests), the
// densities given as one value at room temperature, the vapour-pressure
// curves of the 1993 review and the nitroalkanes' densities and
// conductivities.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP072_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p071::Identity;
using OrganicsHydrocarbonsTest::p071::LIQUID_PHASE;
using OrganicsHydrocarbonsTest::p071::VapourRow;
using OrganicsHydrocarbonsTest::p072::run;
namespace p071 = OrganicsHydrocarbonsTest::p071;

// These records are named because later tests look them up by ID for their exceptions.
// Aminolutidine and tetramethylpyrazine have no density, and phenylhydrazine's vapour curve has a
// single segment. Azobenzene's curve ends below its boiling point.
constexpr long CARBAZOLE = 17911, PHENYLHYDRAZINE = 18161, AMINOLUTIDINE = 18163, TETRAMETHYLPYRAZINE = 18165,
               AZOBENZENE = 18167;

// Adjacent string literals are joined at compile time, so both arguments must be literals.
// CHN("C4H4N2", "pyrazine") becomes "CC(C4H4N2)CC (pyrazine)", the full name the record has to
// carry.
#define CHN(formula, name) "CC(" formula ")CC (" name ")"
// Positions 1 to 8 and 10 to 21, in append order.
const Identity ROWS[] = {
    {18148, CHN("C10H9N", "8-methylquinoline"), "611-32-5", "210-264-0", "8-methyl-Quinoline", 10, 9, 1, 193, 521, 143.19, 2},
    {18149, CHN("C10H15N", "N,N-Diethylaniline"), "91-66-7", "202-088-8", "Diethylaniline", 10, 15, 1, 235, 489, 149.24, 2},
    {18150, CHN("C11H11N", "2,4-dimethylquinoline"), "1198-37-4", "214-832-9", "Kryptidine methylquinaldine", 11, 11, 1, 288.15, 538.15, 157.21, 2},
    {18151, CHN("C11H11N", "2,6-dimethylquinoline"), "877-43-0", "212-891-5", "p-Toluquinaldine 6-Methylquinaldine", 11, 11, 1, 331.15, 540.15, 157.21, 2},
    {CARBAZOLE, CHN("C12H9N", "carbazole"), "86-74-8", "201-696-0", "dibenzoacridine 9-azafluorene", 12, 9, 1, 519.3, 627.8, 167.21, 8},
    // 9-Methylcarbazole with carbazole's formula and composition, as its source gives them.
    {17916, CHN("C12H9N", "9-methylcarbazole"), "1484-12-4", "216-054-5", "N-methylcarbazole", 12, 9, 1, 362.5, 616.8, 167.21, 12},
    {17912, CHN("C13H9N", "acridine"), "260-94-6", "205-971-6", "10-azaanthracene", 13, 9, 1, 383.2, 618, 179.22, 12},
    {17913, CHN("C13H9N", "phenanthridine"), "229-87-8", "205-934-4", "3,4-benzoquinoline 9-azaphenanthrene", 13, 9, 1, 379.9, 622, 179.22, 12},
    {18157, CHN("C4H4N2", "pyrazine"), "290-37-9", "206-027-6", "1,4-Diazine p-Diazine Paradiazine", 4, 4, 2, 325, 388, 80.089, 2},
    {18158, CHN("C4H10N2", "piperazine"), "110-85-0", "203-808-3", "Diethylenediamine 1,4-Diazacyclohexane Piperazin", 4, 10, 2, 379.15, 419.15, 86.14, 2},
    {18159, CHN("C5H6N2", "2-methylpyrazine"), "109-08-0", "203-645-8", "", 5, 6, 2, 244.15, 408.15, 94.12, 2},
    {18160, CHN("C6H8N2", "1,3-phenylenediamine"), "108-45-2", "203-584-7", "1,3-diaminobenzene", 6, 8, 2, 335.6, 558, 108.14, 2},
    {PHENYLHYDRAZINE, CHN("C6H8N2", "phenylhydrazine"), "100-63-0", "200-444-7", "Phenyldiazane", 6, 8, 2, 293, 516, 108.14, 2},
    {18162, CHN("C6H14N2", "cis-2,5-dimethylpiperazine"), "106-55-8", "203-409-4", "", 6, 14, 2, 388, 436, 114.19, 2},
    {AMINOLUTIDINE, CHN("C7H10N2", "4-amino-2,6-dimethylpyridine"), "3512-80-9", "222-515-1", "2,6-Dimethylpyridin-4-amine 4-Amino-2,6-dimethylpyridine 4-Amino-2,6-lutidine", 7, 10, 2, 466.15, 519.15, 122.17, 1},
    {18164, CHN("C7H10N2", "2,4-diaminotoluene"), "95-80-7", "202-453-1", "2,4-Toluenediamine 4-methylbenzene-1,3-diamine toluene-2,4-diamine", 7, 10, 2, 371.15, 557.15, 122.17, 2},
    {TETRAMETHYLPYRAZINE, CHN("C8H12N2", "tetramethylpyrazine"), "1124-11-4", "214-391-2", "Ligustrazine Tetrapyrazine TMP", 8, 12, 2, 358, 0, 136.2, 1},
    {18166, CHN("C10H14N2", "1-phenylpiperazine"), "92-54-6", "202-165-6", "N-Phenylpiperazine N-Phenyldiethylenediamine", 10, 14, 2, 292, 560, 162.234, 2},
    {AZOBENZENE, CHN("C12H10N2", "azobenzene"), "103-33-3", "203-102-5", "Diphenyldiazene 1,2-Diphenyldiazene", 12, 10, 2, 343, 573, 182.22, 2},
    {18168, CHN("C13H14N2", "di-4-aminophenylmethane"), "101-77-9", "202-974-4", "4,4'-Diaminodiphenylmethane", 13, 14, 2, 362, 671, 198.267, 2},
};
#undef CHN

// Order matters as much as content here: ROWS is matched to records by position, not by ID. A
// record inserted or moved in the class therefore shifts every later comparison until the table
// and the separator positions below are changed with it.
TEST(OrganicsHydrocarbonsP072_NitrogenCompounds, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + p072::RECORDS, run().end());
  int position = 0;
  for (const Identity& r : ROWS) {
    // Positions count from zero, unlike the table's own comment. After the eight rows up to
    // phenanthridine the counter stands at 8, so it moves to 9 for pyrazine, and the last row
    // lands on 20.
    if (position == 8) ++position;  // the separator before the diazines
    p071::expectIdentity(run().record(position++), r);
  }
  // The separators: the diazines' group tagged "C H N", the nitroalkanes'
  // "C H" between the "C H N" records and the "C H N O" ones.
  struct Separator {
    // Zero-based offset from the start of the class's range, as record() takes it.
    int position;
    const char* tag;
  };
  // Position 8 is the slot the loop above steps over. Position 21 follows the last row of ROWS and
  // precedes nitromethane at 22.
  for (const Separator& s : {Separator{8, "C H N"}, Separator{21, "C H"}}) {
    const Material& m = run().record(s.position);
    // An ID of -1 marks a record that is no material. uidsOf() drops records by this value, which
    // keeps separators out of the ID lists built from it.
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("-----", str(m.getFullName()));
    EXPECT_EQ(s.tag, str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, m.getTmp());
    EXPECT_EQ(0, countSets(m).all());
  }
  // The totals cover the whole class, so a set added to or lost from a record shows up here even
  // if no other test looks at it.
  int curves = 0, singles = 0;
  for (int i = 0; i < p072::RECORDS; ++i) {
    curves += countSets(run().record(i)).curves;
    singles += countSets(run().record(i)).singles;
  }
  // The 63 curves are 16 vapour pressures, 3 nitroalkane conductivities and the 44 sets of the
  // four tricyclic compounds (8 + 12 + 12 + 12).
  EXPECT_EQ(63, curves);
  // One single value for each row of SINGLES in the density test. With the 63 curves this makes 80
  // sets, the sum of the counts in ROWS (74) and two for each of the three nitroalkanes.
  EXPECT_EQ(17, singles);
  // The critical points of the tricyclic compounds only.
  EXPECT_EQ("critical point: $$901.8K$$ and SS(3.13 MPa)SS", str(run().record(4).getMaterialNote()));
  EXPECT_EQ("critical point: $$895.0K$$ and SS(3.60 MPa)SS", str(run().record(7).getMaterialNote()));
  // A sample rather than a full sweep: records from both ends of the quinolines, the first and
  // last of the diazine group, and nitromethane.
  for (int position : {0, 3, 9, 20, 22}) EXPECT_EQ("", str(run().record(position).getMaterialNote())) << position;
}

// The densities at room temperature: phase, value, source and version
// ("988" for the first four only); the nitroalkanes' of the CAMEO
// Chemicals database.
TEST(OrganicsHydrocarbonsP072_NitrogenCompounds, RoomTemperatureDensities) {
  // The name and the address are joined with nothing between them, and the reference is compared
  // as a whole string, so even an added space would fail the three nitroalkane rows.
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov";
  struct Single {
    long uid;
    int phase;
    double value;
    // An empty string is an expectation too: the record must then give no source for its density.
    std::string ref;
    const char* version;
  };
  const Single SINGLES[] = {
      {18148, 1, 1.07, "https://pubchem.ncbi.nlm.nih.gov/compound/8-Methylquinoline", "988"},
      {18149, 1, 0.91, "https://pubchem.ncbi.nlm.nih.gov/compound/N,N-Diethylaniline", "988"},
      {18150, 1, 1.06, "", "988"},
      {18151, 0, 1.1, "", "988"},
      {18157, 0, 1.03, "https://en.wikipedia.org/wiki/Pyrazine", "990"},
      {18158, 0, 1.1, "https://pubchem.ncbi.nlm.nih.gov/compound/Piperazine", "990"},
      {18159, 1, 1.02, "https://pubchem.ncbi.nlm.nih.gov/compound/2-Methylpyrazine", "990"},
      {18160, 0, 1.14, "https://pubchem.ncbi.nlm.nih.gov/compound/m-Phenylenediamine", "990"},
      {PHENYLHYDRAZINE, 1, 1.1, "https://pubchem.ncbi.nlm.nih.gov/compound/Phenylhydrazine", "990"},
      {18162, 1, 0.53, "", "990"},
      {18164, 0, 1.26, "", "990"},
      {18166, 1, 1.03, "https://en.wikipedia.org/wiki/Phenylpiperazine", "990"},
      {AZOBENZENE, 1, 1.2, "https://en.wikipedia.org/wiki/Azobenzene", "990"},
      {18168, 1, 1.05, "https://en.wikipedia.org/wiki/4,4'-Methylenedianiline", "990"},
      {17736, 1, 1.14, cameo, "990"},
      {17735, 1, 1.05, cameo, "990"},
      {17737, 1, 0.9934, cameo, "990"},
  };
  for (const Single& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, s.phase);
    // Guards the kind of set as well as its number. A constant curve could return the same value
    // at 293.15 K but would not count as single-point data.
    EXPECT_TRUE(d.isSinglePointData());
    // Phase 0 is the solid and any other index is taken as the liquid, so the table may hold only
    // 0 and 1.
    EXPECT_EQ(str(s.phase == 0 ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(s.uid, P::DENSITY, s.phase));
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, P::DENSITY, 293.15));
    // An empty note shows as the bare "room temperature value".
    EXPECT_EQ("room temperature value", str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
  }
  // The two records whose only set is the vapour-pressure curve, which is why ROWS gives them a
  // count of 1. find() is used instead of at() because absence is the expected result, and both
  // phases are tried.
  for (long uid : {AMINOLUTIDINE, TETRAMETHYLPYRAZINE}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1)) << uid;
  }
}

// The two-segment curves meet at their middle breakpoints and reach one
// atmosphere at the boiling point; phenylhydrazine's one segment stops
// below its boiling point, azobenzene's two segments too.
TEST(OrganicsHydrocarbonsP072_NitrogenCompounds, VapourPressureCurves) {
  // VapourRow holds bare character pointers, so these strings must be named locals that outlive
  // ROWS_VP. Calling c_str() on a temporary in the table would leave the rows pointing at freed
  // text.
  const std::string ENTIRE = str(PhaseOrientationNames::ENTIRE_RANGE_VP);
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string LIQ = str(PhaseOrientationNames::LIQUID_PHASE);
  // Columns are ID, phase label, note, the three breakpoints and the boiling point. Curves
  // labelled with the saturated liquid repeat that label as their note, while the others have an
  // empty note. A boiling point of 0 skips the one-atmosphere check, as azobenzene needs.
  // Tetramethylpyrazine's 463 K stands only here, since its record gives no boiling point.
  const VapourRow ROWS_VP[] = {
      {18148, SAT.c_str(), SAT.c_str(), 305, 487, 790, 521},
      {18149, SAT.c_str(), SAT.c_str(), 280, 417, 645, 489},
      {18150, SAT.c_str(), SAT.c_str(), 305, 494, 805, 538.15},
      {18151, ENTIRE.c_str(), "", 310, 494, 800, 540.15},
      {18157, SAT.c_str(), SAT.c_str(), 330, 472, 620, 388},
      {18158, ENTIRE.c_str(), "", 270, 414, 655, 419.15},
      {18159, SAT.c_str(), SAT.c_str(), 310, 429, 630, 408.15},
      {18160, SAT.c_str(), SAT.c_str(), 340, 527, 720, 558},
      {18162, ENTIRE.c_str(), "", 300, 425, 635, 436},
      {AMINOLUTIDINE, SAT.c_str(), SAT.c_str(), 467, 590, 755, 519.15},
      {18164, SAT.c_str(), SAT.c_str(), 375, 503, 720, 557.15},
      {TETRAMETHYLPYRAZINE, ENTIRE.c_str(), "", 300, 429, 645, 463},
      {18166, SAT.c_str(), SAT.c_str(), 310, 439, 655, 560},
      {AZOBENZENE, LIQ.c_str(), "", 377, 470, 566, 0},
      {18168, SAT.c_str(), SAT.c_str(), 400, 519, 720, 671},
  };
  // The shared check allows 1.5 % of 760 mm Hg at the boiling point, that is 748.6 to 771.4.
  for (const VapourRow& v : ROWS_VP) p071::expectVapourPressure(run(), v);
  // The quoted curve of 8-methylquinoline: ln p = 5.7855 at 487 K from both
  // segments, about 759.7 mm Hg at its boiling point.
  const BlockOfData& mq = run().at(18148, P::VAPOR_PRESSURE, LIQUID_PHASE);
  // ln p = 5.7855 is about 325.5 mm Hg. The tolerance is on the logarithm, so 1e-4 allows roughly
  // 0.03 mm Hg.
  EXPECT_NEAR(5.7855, std::log(valueAt(mq, P::VAPOR_PRESSURE, 487)), 1e-4);
  // Much tighter than the shared check, which would accept a shift of some 11 mm Hg. At 521 K the
  // value comes from the upper segment, 487 to 790 K.
  EXPECT_NEAR(759.7, valueAt(mq, P::VAPOR_PRESSURE, 521), 0.5);
  const BlockOfData& ph = run().at(PHENYLHYDRAZINE, P::VAPOR_PRESSURE, LIQUID_PHASE);
  // Two breakpoints make one segment. This curve cannot go through expectVapourPressure(), which
  // demands three breakpoints and a join at the middle one, so its texts are checked by hand
  // below.
  expectBreakpoints(ph, {344, 492});
  EXPECT_EQ(LIQ, run().phaseLabel(PHENYLHYDRAZINE, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ("", str(ph.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(ph.getReference()));
  // The curve ends at 492 K and the record boils at 516 K, so one atmosphere must not be reached
  // yet.
  EXPECT_LT(valueAt(ph, P::VAPOR_PRESSURE, 492), 760);
  // Same reasoning for azobenzene: its range stops at 566 K, 7 K short of the 573 K boiling point.
  EXPECT_LT(valueAt(run().at(AZOBENZENE, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 566), 760);
  // 4-Amino-2,6-dimethylpyridine's curve starts just above its melting point.
  EXPECT_GT(run().at(AMINOLUTIDINE, P::VAPOR_PRESSURE, LIQUID_PHASE).getTemperature(0), run().byId(AMINOLUTIDINE).getTmp());
}

// The nitroalkanes: C H N O compositions, the handbook's conductivity to
// 373.16 K (nitroethane's to 348.16 K, taken from 25 C to 20 C).
TEST(OrganicsHydrocarbonsP072_NitrogenCompounds, Nitroalkanes) {
  // A separate row type, because expectIdentity() fixes the family to "C H N" and builds a
  // composition without oxygen. It also carries the upper limit and note of the conductivity.
  struct Row {
    int position;
    long uid;
    const char* name;
    const char* cas;
    const char* ec;
    const char* otherNames;
    double carbons, hydrogens;
    double Tmp, Tbp, mw, hi;
    std::string note;
  };
  const Row ROWS_NITRO[] = {
      {22, 17736, "CC(CH3NO2)CC (nitromethane)", "75-52-5", "200-876-6", "nitrocarbol", 1, 3, 244, 374, 61.04, 373.16, ""},
      {23, 17735, "CC(C2H5NO2)CC (nitroethane)", "79-24-3", "201-188-9", "nitroetan nitroethan", 2, 5, 183, 388, 75.067, 348.16, str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C)},
      {24, 17737, "CC(C3H7NO2)CC (1-nitropropane)", "108-03-2", "203-544-9", "nitropan", 3, 7, 165, 405, 89.09, 373.16, ""},
  };
  for (const Row& r : ROWS_NITRO) {
    SCOPED_TRACE(r.name);
    // Fetched by position and then checked by ID, so the order after the second separator is
    // tested too. The conductivity below is looked up by ID.
    const Material& m = run().record(r.position);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C H N O", str(m.getElementFamily()));
    // Only carbon and hydrogen vary. The one nitrogen and two oxygens are constants because each
    // of the three formulas ends in a single NO2.
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                                {{5, r.carbons}, {0, r.hydrogens}, {6, 1}, {7, 2}}),
              str(m.getComposition()));
    EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
    EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp());
    EXPECT_DOUBLE_EQ(r.Tbp, m.getTbp());
    // The two sets are the room-temperature density, checked in its own test, and the conductivity
    // below.
    EXPECT_EQ(2, countSets(m).all());
    const BlockOfData& k = run().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    // The upper limit doubles as the key for the lower one: 348.16 selects nitroethane's 293 K
    // start, and the other two begin at 248 K. The exact comparison of doubles works because both
    // sides come from the same literal, so a changed limit in the table must be changed here as
    // well.
    expectBreakpoints(k, {r.hi == 348.16 ? 293.0 : 248.0, r.hi});
    EXPECT_EQ(r.note, str(k.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ("990", str(k.getAddEditHistoryVersionStr()));
  }
}

}  // namespace
