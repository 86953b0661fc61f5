// The records the plate, pipe, structural, reinforcing-bar and Cr-Mo steel
// classes append: order, unique IDs, names, designations, compositions,
// separators and the number of data sets of each; and the whole first iron
// and steel family once all of its classes are compiled in.
#include <gtest/gtest.h>

#include "data/FeAlloysTestSupport.h"

using namespace FeAlloysTest;

namespace {

// Bound during static initialisation, before a test body runs, and read through a const reference
// afterwards, so a test run alone sees the same records as one run among the others. The family
// test at the end does not use it: it fills an array of its own.
const Steels& steels = plateSteels();

// One expected entry, written as an aggregate: the order of the members is the order of the values
// between the braces in rows(), so moving or inserting a member silently shifts the columns of the
// table wherever the types still convert.
struct Row {
  long uid;  // -1: a separator
  const char* name;
  std::vector<Designation> designations;
  const char* otherNames;
  // An empty text does not mark a separator. Grade 550 rebar has a name, an ID and data sets but
  // no composition, so separators are told by the ID -1 and the name.
  const char* composition;
  // Numbers of data sets, not values. The two do not overlap: Grade 60 rebar has 1 and 1, and the
  // column totals 641 + 24 = 665 equal the number of sets VersionHistories expects in the sets
  // test.
  int curves, singles;
  // Compared with EXPECT_EQ and so without a tolerance; the literal has to be the very number the
  // class sets, such as 1798.15 for A283C (S235). A row with 0 requires getTliq() to return 0.
  double liquidus;
};

// Copied into rows() at three places. The 49 rows are therefore 46 materials and 3 separators, and
// a separator takes an index in the array just as a material does.
const Row SEPARATOR = {-1, "-----", {}, "", "", 0, 0, 0};

// The position in this table is the position in the array, counted from the first record of
// zDefineFeAlloysP026. A record added to a class needs its row at the same place here, and also
// new numbers further down: the class's entry in EachClassAdvancesTheIndexByItsRecords, the curve
// and single totals, and the family's 147, 140 and offset of 49.
const std::vector<Row>& rows() {
  static const std::vector<Row> r = {
      // zDefineFeAlloysP026
      {1166, "A302 Grade B", {}, "", "bal. Fe, (0.20-0.25) C, (1.15-1.50) Mn, (0.15-0.30) Si, (0.45-0.60) Mo, 0.035 P max, 0.04 S max (wt %)", 14, 0, 0},
      {16258, "A283C (S235)", {}, "", "bal. Fe, 0.22 C, 1.6 Mn, 0.05 Si, 0.05 P max, 0.05 S max (wt %)", 13, 0, 1798.15},
      {1167, "A333 Grade 6", {}, "", "bal. Fe, 0.30 C max, (0.29-1.06) Mn, 0.025 P max, 0.025 S max, 0.10 Si min (wt %)", 13, 0, 0},
      {18890, "E235", {{2, "10305-1"}, {1, "1.0308"}}, "", "bal. Fe, 0.17 C max, 1.2 Mn max, 0.35 Si max, 0.025 P max, 0.025 S max (wt %)", 16, 3, 0},
      {1168, "A441", {{0, "K12211"}, {4, "A441"}}, "", "bal. Fe, 0.22 C max, 0.2 Cu min, (0.85-1.25) Mn, 0.3 Si min, 0.02 V min, 0.04 P max, 0.05 S max (wt %)", 16, 0, 0},
      {6115, "A500 Grade A", {}, "", "bal. Fe, 0.26 C max, 1.35 Mn, 0.035 P max, 0.035 S max, 0.2 Cu max (wt %)", 20, 0, 0},
      // zDefineFeAlloysP027
      {1169, "A508 Cl.3", {}, "", "bal. Fe, 0.25 C, (1.2-1.5) Mn, 0.025 P, 0.025 S, (0.15-0.40) Si, (0.40-1.00) Ni, 0.25 Cr, (0.45-0.60) Mo, 0.05 V (wt %)", 13, 0, 0},
      {12270, "A508 Gr.1A", {}, "", "bal. Fe, 0.3 C max, (0.7-1.35) Mn, 0.4 Si max, 0.4 Ni max, 0.25 Cr max, 0.1 Mo max, 0.05 V max, 0.2 Cu max, 0.003 B max, 0.025 Al max (wt %)", 21, 0, 0},
      {1170, "A514", {{0, "K11872"}, {8, "A-G3T"}, {4, "G4A"}, {3, "ADC6"}}, "GD-ALMg3Cu GS40 LM5", "bal. Fe, (0.15-0.21) C, 0.7 Cr, 0.95 Mn, 0.5 Mo, 0.7 Si, 0.08 Zr, 0.0025 B max (wt %)", 12, 0, 0},
      {6101, "A529", {{1, "1.0044"}, {4, "A529"}, {3, "SS400"}, {8, "E28-2"}, {9, "Q225A / Q275Z"}}, "S275JR ST44-4 A283D", "bal. Fe, 0.08 C, 0.57 Mn, 0.22 Si, 0.14 Ni, 0.1 Cr, 0.02 Mo, 0.5 Cu, 0.002 Al, 0.025 P, 0.017 S (wt %)", 20, 0, 0},
      // zDefineFeAlloysP028
      {1171, "A537 Gr 1 & 2 (S185)", {{0, "K02400"}, {4, "A537"}}, "", "bal. Fe, 0.24 C max, (0.7-1.6) Mn, (0.15-0.3) Si, 0.035 P max, 0.04 S max (wt %)", 29, 0, 0},
      {1172, "A533 Grade B", {{1, "1.7703"}, {2, "13CrMoV9-10"}}, "SFVCMF22V 14CrMoV9-10", "bal. Fe, 0.17 C, (1.15-1.5) Mn, (0.45-0.6) Mo, (0.15-0.43) Si, 0.58 Ni, 0.06 Cr, 0.03 Cu, 0.02 V, 0.015 Al, 0.03 P max, 0.03 S max (wt %)", 19, 0, 0},
      // zDefineFeAlloysP029
      {1173, "A572 Grade 50", {{1, "1.0045"}, {4, "A572"}, {3, "SM490A / SS490"}, {8, "E36-2"}, {9, "Q345B / Q345C"}}, "S355JR S355JO St52-3 Fe510B", "bal. Fe, 1.35 Mn, 0.23 C max, (0.005-0.05) Nb, (0.01-0.15) V, 0.015 N max, 0.04 P max, 0.05 S max, 0.4 Si max (wt %)", 58, 0, 0},
      {8975, "A572 Grade 65", {}, "", "bal. Fe, 1.4 Mn max, 0.3 C max, (0.005-0.05) Nb, (0.01-0.11) V, 0.015 N max, 0.05 P max, 0.06 S max, 0.35 Si max (wt %)", 10, 0, 0},
      // zDefineFeAlloysP030
      {6119, "A992", {{0, "K12000"}}, "", "bal. Fe, 0.23 C max, (0.5-1.5) Mn, 0.6 Cu max, 0.4 Si max, 0.45 Ni max, 0.15 Mo max, 0.11 V max, 0.05 Nb max, 0.035 P max, 0.045 S max (wt %)", 13, 0, 0},
      {1174, "A633 Grade C", {{0, "K12000"}}, "", "bal. Fe, 0.2 C, 1.32 Mn, 0.32 Si, 0.03 Nb (wt %)", 11, 0, 0},
      {1175, "ASTM A723", {{0, "K25550"}}, "", "bal. Fe, 0.35 C max, (1.5-2.25) Ni, (0.8-2) Cr, (0.2-0.4) Mo, 0.2 V max, 0.9 Mn max, 0.35 Si max, 0.015 P max, 0.015 S max (wt %)", 10, 0, 0},
      SEPARATOR,
      {6100, "500C rebar", {}, "rebar 1992:1-1 TEMPCORE", "bal. Fe, 0.18 C, 0.16 Si, 0.7 Mn, 0.028 P, 0.036 S, 0.16 Cr, 0.12 Ni, 0.02 Mo, 0.45 Cu, 0.008 N, 0.02 Sn max (wt %)", 10, 0, 0},
      {1177, "BS 460B (steel reinforcing bar)", {}, "rebar", "bal. Fe, 0.25 C max, 0.05 P max, 0.05 S max, 0.012 N max (wt %)", 12, 0, 0},
      {1178, "BS B500B (steel reinforcing bar)", {}, "rebar", "bal. Fe, 0.25 C max, 0.05 P max, 0.05 S max, 0.012 N max (wt %)", 12, 0, 0},
      {16257, "B500SP (steel reinforcing bar)", {}, "rebar", "bal. Fe, 0.253 C, 0.792 Mn, 0.235 Cu, 0.171 Si, 0.03 S, 0.019 P (wt %)", 15, 0, 1781.15},
      // zDefineFeAlloysP031
      {8979, "A881/A881M rebar", {}, "rebar wire", "", 10, 0, 0},
      {8982, "Grade 60 (420 MPa) rebar", {{4, "A615 / A615M"}}, "rebar wire", "bal. Fe, 0.06 P max (wt %)", 1, 1, 0},
      {8983, "Grade 550 rebar", {{4, "A615 / A615M"}}, "rebar wire", "", 1, 1, 0},
      {8984, "Grade 650 rebar", {{4, "A615 / A615M"}}, "rebar wire", "", 1, 1, 0},
      {8985, "Grade 700 rebar", {{4, "A615 / A615M"}}, "rebar wire", "", 1, 1, 0},
      SEPARATOR,
      {6118, "P690Q", {{1, "1.8879"}}, "", "bal. Fe, 0.14 C, 0.83 Mn, 0.31 Si, 0.61 Cr, 0.42 Mo, 1.01 Ni, 0.04 Al, 0.27 Cu, 0.05 V, 0.003 B (wt %)", 14, 0, 0},
      {12778, "10GN2MFA", {}, "", "bal. Fe, 0.1 C, 1.9 Ni, 0.23 Cr, 0.48 Mo, 0.03 V, 0.84 Mn, 0.27 Si, 0.06 Cu, 0.011 P, 0.008 S (wt %)", 19, 12, 0},
      {1176, "JIS G4053-SMn443", {{3, "G 4053 SMn443"}}, "", "bal. Fe, (0.4-0.6) C, (0.15-0.35) Si, (1.35-1.65) Mn, 0.03 P max, 0.03 S max, 0.25 Ni max, 0.35 Cr max, 0.3 Cu max (wt %)", 11, 0, 0},
      // zDefineFeAlloysP032
      {6116, "P500QL2", {{1, "1.8865"}}, "", "bal. Fe, 0.18 C max, 1.7 Mn max, 1.5 Ni max, 1 Cr max, 0.7 Mo max, 0.6 Si max, 0.3 Cu max, 0.15 Zr max, 0.08 V max, 0.05 Nb max, 0.015 N max, 0.005 B max, 0.02 P max, 0.008 S max (wt %)", 12, 0, 0},
      {6117, "DIROS 500 S", {}, "", "bal. Fe, 0.11 C max, (1-1.6) Mn, 1 Ni, 0.6 Cr max, 0.4 Si max, 0.6 Mo max, 0.3 Cu max, 0.01 N max, 0.015 Al max, 0.01 N max, 0.012 P max, 0.002 S max (wt %)", 11, 0, 0},
      {18893, "20MnMoNi5-5", {{2, "20MnMoNi5-5"}, {6, "5120"}, {1, "1.6310"}, {0, "K12042"}, {4, "A508"}}, "", "bal. Fe, (1.2-1.5) Mn, (0.17-0.23) C, (0.45-0.6) Mo, (0.5-0.8) Ni, 0.6 Si max, 0.02 P max, 0.015 S max (wt %)", 6, 0, 0},
      {10304, "Fe - 2 Mn - 1.3 Si - 0.7 Cr - 0.4 C (wt %)", {}, "", "bal. Fe, 2 Mn, 1.3 Si, 0.7 Cr, 0.4 C (wt %)", 51, 0, 0},
      // zDefineFeAlloysP033
      {12794, "Strenx 700", {}, "", "bal. Fe, 0.08 C, 1.67 Mn, 0.35 Si, 0.015 Al, 0.06 Nb, 0.014 V, 0.015 Ti, 0.018 P, 0.0037 S (wt %)", 10, 0, 0},
      {9469, "Strenx 960 Plus", {}, "10025-6 S960QL", "bal. Fe, 0.18 C max, 1.7 Mn max, 0.5 Si max, 0.018 Al max, 0.02 P max, 0.01 S max (wt %)", 13, 0, 0},
      {15088, "Docol S355", {}, "", "bal. Fe, 0.1 C, 0.03 Si, 1.58 Mn, 0.025 P, 0.01 S, 0.03 Cr, 0.34 Ni, 0.004 N, 0.2 V, 0.02 Nb (wt %)", 11, 0, 0},
      {3144, "D38MSV5S", {}, "", "bal. Fe, 5.67 Si, 1.23 Mn, 0.38 C, 0.063 Ni, 0.063 Cu, 0.018 Mo, 0.089 V, 0.025 Al, 0.012 P, 0.064 S (wt %)", 1, 1, 0},
      SEPARATOR,
      {11631, "1 Cr - 0.25 Mo (wt %)", {{1, "1.7335"}, {2, "15CrMo5"}}, "SIQUAL 7262 Ravne 16CD4", "bal. Fe, 0.16 C, 1.1 Cr, 0.73 Mn, 0.25 Mo, 0.4 Si max, 0.3 Ni max (wt %)", 8, 0, 0},
      {1181, "1 Cr - 0.5 Mo (wt %)", {{0, "K11562"}, {2, "13CrMo44"}}, "", "bal. Fe, 0.15 C max, (0.5-1.25) Cr, (0.3-0.61) Mn, (0.44-0.65) Mo, 0.5 Si max, 0.045 P max, 0.045 S max (wt %)", 11, 0, 0},
      {1182, "1 Cr - 1 Mo - 0.1 V (wt %) (AISI 604)", {}, "", "bal. Fe, 0.2 C max, 1 Cr, 0.5 Mn, 1 Mo, 0.75 Si max, 0.1 V (wt %)", 14, 0, 0},
      {1183, "1 Cr - 1 Mo - 0.25 V (wt %)", {}, "", "bal. Fe, 1.29 Cr, 1.24 Mo, 0.25 V, 0.29 C, 0.01 Si, 0.74 Mn, 0.004 S, 0.007 P, 0.06 Ni, 0.0047 Sn (wt %)", 12, 0, 0},
      // zDefineFeAlloysP034
      {8950, "Temper Tough alloy", {{0, "K63835"}, {7, "6482"}}, "", "bal. Fe, 3.8 Ni, 1.5 Si, 1.25 Cr, 0.85 Mn, 0.5 Mo, 0.5 Cu, 0.4 C, 0.3 V (wt %)", 10, 0, 0},
      {8951, "PremoMet alloy", {{0, "K63835"}, {7, "6482"}}, "", "bal. Fe, 3.8 Ni, 1.5 Si, 1.25 Cr, 0.9 Mn, 0.5 Mo, 0.5 Cu, 0.4 C, 0.3 V (wt %)", 11, 0, 0},
      {1184, "JIS G4105 SCM435", {{3, "G4105 SCM435"}}, "", "bal. Fe, (0.33-0.38) C, (0.15-0.35) Si, (0.6-0.9) Mn, (0.9-1.2) Cr, (0.15-0.3) Mo, 0.03 P max, 0.03 S max, 0.3 Cu max, 0.25 Ni max (wt %)", 10, 0, 0},
      {1185, "28CrMoV5-8", {{2, "28CrMoV5-8"}}, "56A", "bal. Fe, 0.28 C, 1.5 Cr, 0.7 Mo, 0.3 V (wt %)", 15, 4, 0},
      {12795, "34CrNi3MoV", {{9, "34CrNi3MoV"}}, "", "bal. Fe, (0.31-0.35) C, (3-3.3) Ni, (1.2-1.5) Cr, (0.5-0.8) Mn, (0.35-0.45) Mo, (0.15-0.4) Si, (0.1-0.2) V (wt %)", 20, 0, 0},
  };
  return r;
}

}  // namespace

TEST(FeAlloysP026_P034, AppendTheRecordsInOrder) {
  // Fatal on purpose: the loop below runs to steels.records() and indexes rows() with the
  // unchecked operator[], so with more records than rows it would read past the end of the table.
  ASSERT_EQ(rows().size(), (size_t)steels.records());
  int curves = 0, singles = 0;
  for (int i = 0; i < steels.records(); ++i) {
    const Row& r = rows()[i];
    const Material& rec = steels.record(i);
    SCOPED_TRACE(r.name);
    expectIdentity(rec, r.uid, r.name, r.otherNames, r.composition);  // the family "Fe" for separators too
    EXPECT_EQ(rec.getTliq(), r.liquidus);
    // Covers the absence of a note as well: 28CrMoV5-8 (1185) is the one record with a material
    // note, and the other 48 entries, separators included, must return an empty text.
    EXPECT_EQ(str(rec.getMaterialNote()), r.uid == 1185 ? "Ac1 = $$780C$$, Ac3 = $$880C$$" : "");
    expectDesignations(rec, r.designations);
    // Counted from the loaded record and compared per row, so that a missing or surplus set is
    // reported under the name in the trace. The sums add up the loaded counts, not the table's,
    // which keeps the two totals after the loop independent of the rows.
    const SetCounts n = countSets(rec);
    EXPECT_EQ(n.curves, r.curves);
    EXPECT_EQ(n.singles, r.singles);
    curves += n.curves;
    singles += n.singles;
  }
  EXPECT_EQ(curves, 641);
  EXPECT_EQ(singles, 24);
  // Index 49 is one past the last entry. The ID alone would not prove the slot unused, since a
  // separator has -1 too; the empty full name tells an untouched entry from a separator, whose
  // name is "-----".
  const Material& past = steels.record(steels.records());
  EXPECT_EQ(past.getUniqueID(), -1);  // nothing written past the last record
  EXPECT_EQ(past.getFullName().length(), 0);
}

// Takes the classes one at a time, so that a wrong record count is pinned to its class; in the
// joint load above, a surplus record in one class would only show as shifted rows in the ones that
// follow.
TEST(FeAlloysP026_P034, EachClassAdvancesTheIndexByItsRecords) {
  const struct {
    int part;
    // separatorAt is the zero-based position inside the class, not in the whole table. Class 30
    // has its separator at 3, which is row 17 of rows() because classes 26 to 29 append 6 + 4 + 2
    // + 2 = 14 entries before it. With -1 no value of i matches, so the class must have no
    // separator.
    long records, firstId, separatorAt;
  } cases[] = {{26, 6, 1166, -1}, {27, 4, 1169, -1}, {28, 2, 1171, -1}, {29, 2, 1173, -1}, {30, 8, 6119, 3},
               {31, 9, 8979, 5},  {32, 4, 6116, -1}, {33, 9, 12794, 4}, {34, 5, 8950, -1}};
  for (const auto& c : cases)
    expectAppends({c.part, c.records, c.firstId}, 40, 60, [&](const FXArray<Material>& m) {
      // The 40 has to stay equal to the start index handed to expectAppends(). For class 31 the
      // loop reads entries 40 to 48 and expects the separator at 45.
      for (long i = 0; i < c.records; ++i) {
        const Material& rec = m[(FXint)(40 + i)];
        const bool separator = i == c.separatorAt;
        // Comparing two truth values checks both directions: a separator that is missing where it
        // belongs, and one that turns up where a material should be.
        EXPECT_EQ(rec.getFullName() == Material::BREAK_STRING, separator) << c.part << " entry " << i;
        if (separator) {
          EXPECT_EQ(rec.getUniqueID(), -1);
          EXPECT_EQ(DataTest::countDataSets(rec), 0);
          EXPECT_EQ(rec.getComposition().length(), 0);
        }
      }
    });
}

// The identifier is made of record ID, property, phase and orientation, joined by "|". It must
// hold the unique ID and not the array index, because the index depends on how many records were
// loaded before; a set without an orientation ends in -1, as in "1166|0|0|-1".
TEST(FeAlloysP026_P034, DataSetIdentifiersTakeTheRecordsUniqueId) {
  const struct {
    long uid;
    int property, phase, orientation;
    const char* id;
  } cases[] = {{1166, 0, 0, -1, "1166|0|0|-1"}, {12270, 4, 4, 1, "12270|4|4|1"}, {6101, 5, 0, -1, "6101|5|0|-1"},
               {1171, 5, 1, 2, "1171|5|1|2"},    {1172, 5, 0, -1, "1172|5|0|-1"},  {8950, 8, 0, 2, "8950|8|0|2"},
               {8950, 24, 0, -1, "8950|24|0|-1"}, {8951, 6, 0, 0, "8951|6|0|0"},    {12795, 12, 3, 4, "12795|12|3|4"}};
  for (const auto& c : cases)
    EXPECT_EQ(str(steels.at(c.uid, c.property, c.phase, c.orientation).getDatasetUniqueIdentifierStr()), c.id);
}

// The 35 classes of the first iron and steel family are written by several
// people at once; the family count holds once all of them are compiled in.
TEST(FeAlloysP000_P034, TogetherAppend147EntriesOf140Materials) {
  // Gives 35 names, P000 to P034. The first one that is not registered ends the test as skipped,
  // before anything is loaded, so a partial family is not reported as a wrong count.
  const std::vector<std::string> family = classNames(0, 34);
  for (const std::string& c : family)
    if (!DataTest::isRegistered(c)) GTEST_SKIP() << c << " is not compiled in yet";
  FXArray<Material> m;
  const long end = DataTest::load(m, family, 200, 400);
  // Fatal because end is used below as a loop bound and as the base of an index. Starting at 200,
  // the 147 entries occupy 200 to 346 and end is 347.
  ASSERT_EQ(end, 200 + 147);
  int materials = 0, separators = 0;
  countEntries(m, 200, end, materials, separators);
  EXPECT_EQ(materials, 140);
  EXPECT_EQ(separators, 7);
  // With end at 347 this reads index 298, the first of the 49 entries of classes 26 to 34. The 26
  // classes before them therefore account for 98 entries: 94 materials and 4 separators.
  EXPECT_EQ(m[(FXint)(end - 49)].getUniqueID(), 1166);  // this part's records close the family
}
