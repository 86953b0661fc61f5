// The records the boiler-tube, duplex, cast stainless and ultra-high-strength
// steel classes append: order, unique IDs, names, designations, compositions,
// melting range, separators and the number of data sets of each, one table
// per class.
#include <gtest/gtest.h>

#include "data/FeAlloysP046_P056Support.h"

using namespace FeAlloysTest;
using FeAlloysP046_P056::steelClass;

namespace {

// Expected values of one record, filled by position from the braces in tables(). The member order
// is therefore part of the table format: moving or inserting a member shifts the meaning of the
// rows already written. The comparison takes place in EachClassAppendsItsRecordsInOrder, which
// sets row i against record i of the loaded class.
struct Row {
  long uid;  // -1: a separator
  const char* name;
  // Pairs of a slot number and the text expected in that slot, handed as they are to
  // expectDesignations(). The rows do not keep the numbers sorted: CF3 lists 0, 4, 1, 2, 7, 8, 9.
  // An empty list, as for Hardox 400, is valid.
  std::vector<Designation> designations;
  const char* otherNames;
  const char* composition;
  // Curves and single-point values are counted apart, as countSets() returns them. MN25R has 5
  // curves and 1 single value, six data sets in all.
  int curves, singles;
  // Expected results of getTsol() and getTliq(). A 0 is an expected value like the others and does
  // not switch the check off, so a record that gains a melting range fails until its row is
  // updated.
  double solidus, liquidus;
  // Last in the struct because of its default: a row that ends before it expects "Fe". CN7M is the
  // one row that spells it out, with "Fe Ni".
  const char* family = "Fe";
};

// The row that stands for each separator in the tables. Its zero counts leave the class totals
// unchanged. It holds a vector and is built at start-up; tables() copies it when first called from
// a running test, by which time it exists.
const Row SEPARATOR = {-1, "-----", {}, "", "", 0, 0, 0, 0};

// What one class has to append: its rows in the order of the records, and the sums over them. The
// sums repeat what the rows already say, so a count changed in one place alone is noticed. For
// class 54 they are 5 + 3 = 8 curves and 1 + 1 = 2 single values.
struct ClassTable {
  // The number in the class name, passed on to steelClass() and expectAppends().
  int part;
  std::vector<Row> rows;
  int curves, singles;  // the class's totals
};

// The expected contents of classes 46 to 56, built on the first call and shared by the three tests
// below. The order matters: TogetherAppend45EntriesOf42Materials walks the tables in step with the
// classes loaded by classNames(46, 56). A new record needs a row here, new class totals, and new
// values for the 45, 42 and 3 in that test.
const std::vector<ClassTable>& tables() {
  static const std::vector<ClassTable> t = {
      {46,
       {{3212, "ASME TP347HFG", {{0, "S34710"}, {4, "A213 / A213M"}, {2, "X8CrNiNb1811"}}, "547/2 SA213 SA213M TP347HFG",
         "bal. Fe, (17-19) Cr, (9-13) Ni, (0.5-1.1) Nb, (0.06-0.1) C, 2 Mn max, 1 Si max, 0.045 P max, 0.03 S max (wt %)", 13, 0, 0, 0},
        {3214, "XA704", {{0, "S34705"}, {4, "A213"}}, "KA-SUS347J1TB A213 TP347W 554/2",
         "bal. Fe, (17-20) Cr, (8-11) Ni, (1.5-2.6) W, (0.2-0.5) V, (0.25-0.5) Nb, (0.1-0.25) N, 0.05 C max, 2 Mn max, 1 Si max (wt %)", 13, 0, 0, 0},
        {3215, "Alloy 709 (NF 709)", {{0, "S31025"}, {2, "X6CrNiMo17132"}, {4, "A213"}}, "KA-SUS310J2TB A213 TP310MoCbN 563/2 austenitic",
         "bal. Fe, (19-23) Cr, (22-28) Ni, (1-2) Mo, (0.1-0.4) Nb, (0.002-0.01) B, (0.1-0.25) N, 0.1 C max, 0.2 Ti max, 2 Mn max, 1 Si max, 1.5 Mn max (wt %)", 59, 0, 0, 0},
        {3216, "HR3C", {{0, "S31042"}, {2, "X6CrNiNbN2520"}, {4, "A213"}}, "KA-SUS310J1TB A213 TP310HCbN 546",
         "bal. Fe, (24-26) Cr, (19-22) Ni, (0.2-0.6) Nb, (0.15-0.35) N, (0.04-0.1) C, 2 Mn max, 1.5 Si max (wt %)", 14, 0, 0, 0},
        {3217, "MN25R", {{0, "S30925"}, {4, "A213"}}, "KA-SUS309J3LTB SA213 TP309LMoN CC2639",
         "bal. Fe, (23-26) Cr, (13-16) Ni, (0.5-1.2) Mo, (0.25-0.4) N, 0.025 C max, 2 Mn max, 0.7 Si max, 0.04 P max, 0.03 S max (wt %)", 5, 1, 0, 0}},
       104, 1},
      {47,
       {{8963, "ATI 20-25+Nb", {{0, "S35140"}, {4, "A240"}}, "austenitic",
         "bal. Fe, (25-27) Ni, (20-22) Cr, (1-3) Mn, (1-2) Mo, (0.25-0.75) Nb, (0.08-0.2) N, 0.1 C max, 0.75 Si max, 0.045 P max, 0.03 S max (wt %)", 7, 0, 0, 0},
        {1854, "UNS N08354", {{0, "N08354"}}, "NAS 354N",
         "bal. Fe, (34-36) Ni, (22-24) Cr, (7-8) Mo, (0.17-0.24) N, 0.03 C max, 1 Si max, 1 Mn max (wt %)", 7, 6, 0, 0},
        {3107, "UNS K63017", {{0, "K63017"}}, "Carpenter 21-12 N Valve Steel", "bal. Fe, 21 Cr, 11.5 Ni, 1.75 Mn, 0.8 Si, 0.2 C, 0.2 N (wt %)", 8, 3,
         1643.15, 1673.15},
        {1204, "2101 duplex stainless", {{0, "S32101"}, {1, "1.4162"}}, "",
         "bal. Fe, (21-22) Cr, (1.25-1.7) Ni, (4-6) Mn, (0.1-0.8) Mo, (0.1-0.8) Cu, (0.2-0.25) N, 1 Si max, 0.04 P max (wt %)", 14, 3, 0, 0},
        SEPARATOR,
        {9632, "CA6NM", {{0, "J91540"}, {4, "A743 / A757 / A487 / A352"}}, "E3N A-182 F6NM 13Cr-4Ni ferromagnetic",
         "bal. Fe, (11.5-14) Cr, (3.5-4.5) Ni, (0.4-1) Mo, 0.06 C max, 1 Si max, 1 Mn max, 0.04 P max, 0.03 S max (wt %)", 23, 0, 0, 0}},
       59, 12},
      {48,
       {{9633, "CA15", {{0, "J91150"}, {4, "A217 / A426 / A743 / A487"}, {6, "60410"}, {7, "5351B"}}, "16993A 410",
         "bal. Fe, (11.5-14) Cr, 1 Ni max, 0.5 Mo max, 0.15 C max, 1.5 Si max, 1 Mn max, 0.04 P max, 0.04 S max (wt %)", 23, 0, 1753.15, 1803.15},
        {9634, "CA40", {{0, "J91153"}, {4, "A743"}, {6, "60420"}}, "420 ferromagnetic",
         "bal. Fe, (11.5-14) Cr, 1 Ni max, 0.5 Mo max, (0.2-0.4) C, 1.5 Si max, 1 Mn max, 0.04 P max, 0.04 S max (wt %)", 14, 0, 1753.15, 1803.15},
        {9635, "CB7Cu-1", {{0, "J92180"}, {4, "A747"}, {7, "5398B"}}, "17-4PH ferromagnetic",
         "bal. Fe, (15.5-17.7) Cr, (3.6-4.6) Ni, (2.5-3.2) Cu, (0.2-0.35) Nb, 0.7 C max, 1 Si max, 0.5 N max, 0.7 Mn max, 0.035 P max, 0.03 S max (wt %)", 21, 3, 0, 0},
        {9636, "CB7Cu-2", {{0, "J92110"}, {4, "A747"}, {7, "5398B"}}, "15-5PH ferromagnetic",
         "bal. Fe, (14-15.5) Cr, (4.5-5.5) Ni, (2.5-3.2) Cu, (0.2-0.35) Nb, 0.7 C max, 1 Si max, 0.5 N max, 0.7 Mn max, 0.035 P max, 0.03 S max (wt %)", 21, 3, 0, 0}},
       79, 6},
      {49,
       {{9637, "CB30", {{0, "J91803"}, {4, "A743"}, {6, "60442"}}, "422 ferromagnetic",
         "bal. Fe, (18-21) Cr, 2 Ni max, 0.3 C max, 1.5 Si max, 1 Mn max, 0.04 P max, 0.04 S max (wt %)", 9, 0, 0, 0},
        {9638, "CC50", {{0, "J92615"}, {4, "A743"}, {6, "60446"}}, "446 ferromagnetic",
         "bal. Fe, (26-30) Cr, 4 Ni max, 0.5 C max, 1.5 Si max, 1 Mn max, 0.04 P max, 0.04 S max (wt %)", 12, 0, 0, 0},
        {9639, "CD4MCu", {{0, "J93370"}, {4, "A890"}}, "S32550 duplex stainless ferromagnetic",
         "bal. Fe, (24.5-26.5) Cr, (4.75-6) Ni, (2.7-3.3) Cu, (1.75-2.25) Mo, 0.04 C max, 1 Si max, 1 Mn max, 0.04 P max, 0.04 S max (wt %)", 5, 0, 0, 0},
        {9640, "CE30", {{0, "J93423"}, {4, "A743"}}, "312",
         "bal. Fe, (26-30) Cr, (8-11) Ni, 0.3 C max, 2 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 5, 4, 0, 0},
        {9641, "CF3",
         {{0, "J92500"}, {4, "A351 / A451 / A743 / A744"}, {1, "1.4306 / 1.4307"}, {2, "X2CrNi18-9 / X2CrNi19-11"},
          {7, "5511 / 5639 / 5647 / 5697"}, {8, "Z2CN18-10 / Z3CN18-10 / Z3CN19-10M"}, {9, "00Cr19Ni10"}},
         "304L", "bal. Fe, (17-21) Cr, (8-12) Ni, 0.03 C max, 2 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 31, 2, 1673.15, 1723.15}},
       62, 6},
      {50,
       {{9642, "CF3M",
         {{0, "J92800"}, {4, "A351 / A451 / A743 / A744"}, {2, "X2CrNiMo17-12-2"}, {3, "SUS 316 / SUS 316L"}, {9, "00Cr17Ni14Mo2 / 0Cr18Ni12Mo2Ti"}},
         "316L", "bal. Fe, (17-21) Cr, (9-13) Ni, (2-3) Mo, 0.03 C max, 1.5 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 28, 4, 0, 0},
        {9643, "CF8", {{0, "J92600"}, {4, "A743 / A351 / A743 / A744 / A451"}, {6, "60304"}}, "MIL-S-867 304",
         "bal. Fe, (18-21) Cr, (8-11) Ni, 0.08 C max, 2 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 45, 2, 1673.15, 1723.15}},
       73, 6},
      {51,
       {{9644, "CF8C", {{0, "J92710"}, {4, "A351 / A743 / A744 / A451"}, {6, "60347"}, {7, "5363B"}}, "MIL-S-867 347",
         "bal. Fe, (18-21) Cr, (9-12) Ni, (0.6-1) Nb, 0.08 C max, 2 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 29, 2, 0, 0},
        {9645, "CF8M", {{0, "J92900"}, {4, "A351 / A743 / A744"}, {6, "60316"}}, "MIL-S-867 316",
         "bal. Fe, (18-21) Cr, (8-11) Ni, (2-3) Mo, 0.08 C max, 2 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 37, 2, 0, 0},
        {9646, "CF12M", {{4, "A451"}, {6, "60316"}}, "MIL-S-867 316",
         "bal. Fe, (18-21) Cr, (8-11) Ni, (2-3) Mo, 0.12 C max, 2 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 15, 2, 0, 0}},
       81, 6},
      {52,
       {{9647, "CF16F",
         {{0, "J92701"}, {4, "A743"}, {6, "60303 / 60303a"}, {1, "1.4305"}, {2, "X8CrNiS18-9"}, {8, "Z8CNF18-09 / Z10CNF18-09"}, {9, "Y1Cr18Ni9 / Y1Cr18Ni9"}},
         "303", "bal. Fe, (18-21) Cr, (9-12) Ni, 0.16 C max, 2 Si max, (0.2-0.35) Se, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 8, 4, 1673.15, 1693.15},
        {9648, "CF20", {{0, "J92602"}, {4, "A743"}, {6, "60302"}, {9, "1Cr18Ni9"}, {8, "Z10CN18.09"}}, "302",
         "bal. Fe, (18-21) Cr, (8-11) Ni, 0.2 C max, 2 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 20, 2, 0, 0},
        {9649, "CG8M", {{0, "J93000"}, {4, "A743 / A744"}, {9, "0Cr19Ni13Mo3"}, {8, "Z8CND18.10.3M"}}, "317",
         "bal. Fe, (18-21) Cr, (9-13) Ni, (3-4) Mo, 0.08 C max, 1.5 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 9, 0, 0, 0},
        {9650, "CH20", {{0, "J93402"}, {4, "A351 / A451"}, {6, "60309"}, {9, "0Cr23Ni13"}}, "309",
         "bal. Fe, (22-26) Cr, (12-15) Ni, 0.2 C max, 2 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 15, 4, 0, 0},
        {9651, "CK20", {{0, "J94202"}, {4, "A351 / A743 / A451"}, {7, "5365A"}, {6, "60310"}}, "",
         "bal. Fe, (22-26) Cr, (12-15) Ni, 0.2 C max, 2 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 21, 2, 1503.15, 1728.15},
        {9652, "CN7M", {{0, "N80020 / J95150 / N08007"}, {4, "A351 / A743 / A744"}}, "",
         "bal. Fe, (27.5-30.5) Ni, (19-22) Cr, (3-4) Cu, (2-3) Mo, 0.07 C max, 1.5 Si max, 1.5 Mn max, 0.04 P max, 0.04 S max (wt %)", 4, 5, 0, 0, "Fe Ni"}},
       77, 17},
      {53,
       {{9655, "HG10MnN", {{0, "J92604"}, {4, "A297"}}, "CF8C-Plus 19Cr-12Ni-4Mn",
         "bal. Fe, (18.5-20.5) Cr, (11.5-13.5) Ni, (3-5) Mn, (0.25-0.45) Mo, (0.2-1) Nb, (0.2-0.3) N, (0.07-0.11) C, 0.7 Si max, 0.5 Cu max, 0.04 P max, 0.03 S max (wt %)", 16, 0, 0, 0},
        SEPARATOR,
        {10196, "Hardox 400", {}, "10029 10051", "bal. Fe, 0.24 Cr, 1.6 Mn, 1.5 Ni, 0.7 Si, 0.32 C, 0.6 Mo, 0.004 B, 0.025 P, 0.01 S (wt %)", 9, 1, 0, 0},
        {10197, "Toolox 33", {}, "10029", "bal. Fe, (1-1.2) Cr, (0.6-1.1) Si, (0.22-0.24) C, 0.8 Mn, (0.1-0.11) V, 1 Ni max, 0.3 Mo, 0.01 P max, 0.002 S max (wt %)", 8, 0, 0, 0},
        {10198, "Toolox 40", {}, "10029", "bal. Fe, 1.22 Cr, (0.6-1.1) Si, 0.28 C, 0.6 Mn, 0.12 V, 1 Ni max, 0.5 Mo, 0.01 P max, 0.002 S max (wt %)", 3, 1, 0, 0},
        {10199, "Toolox 44", {}, "10029", "bal. Fe, 1.35 Cr, (0.6-1.1) Si, 0.32 C, 0.8 Mn, 0.14 V, 1 Ni max, 0.8 Mo, 0.01 P max, 0.002 S max (wt %)", 8, 0, 0, 0},
        {10200, "45CrNiMoVA", {}, "", "bal. Fe, (0.42-0.49) C, (1.3-1.8) Ni, (0.8-1.1) Cr, (0.5-0.8) Mn, (0.2-0.3) Mo, (0.17-0.37) Si, (0.1-0.2) V (wt %)", 14, 1, 0, 0},
        SEPARATOR,
        {1206, "HY-180", {{0, "K91970"}}, "", "bal. Fe, 10 Ni, 2 Cr, 1 Mo, 8 Co, 0.2 Mn, 0.1 C (wt %)", 4, 8, 0, 0}},
       62, 11},
      {54,
       {{1207, "HY-TUF", {{0, "K32550"}, {4, "A579"}, {7, "6418"}}, "",
         "bal. Fe, (0.23-0.28) C max, (0.2-0.4) Cr, (1.2-1.5) Mn, (1.3-1.7) Si, (0.35-0.45) Mo, (1.65-2) Ni, 0.025 P max, 0.025 S max (wt %)", 5, 1, 0, 0},
        {8927, "Super HY-TUF", {{0, "K32550"}, {4, "A322"}, {7, "2300 / 2301 / 2304 / 6418 / 6425 / S-7108"}}, "MIL-S-7180 DMS-1841 Grd A DMS-1841 Grd B",
         "bal. Fe, 0.41 C max, 1.26 Cr, 1.28 Mn, 1.77 Si, 0.33 Mo, 0.17 V, 0.014 P, 0.024 S (wt %)", 3, 1, 0, 0}},
       8, 2},
      {55,
       {{1208, "300M", {{0, "K44220"}, {4, "A579"}, {7, "6419"}}, "",
         "bal. Fe, (0.4-0.46) C max, (1.54-2) Ni, (1.45-1.8) Si, (0.7-0.95) Cr, (0.65-0.9) Mn, (0.3-0.45) Mo, 0.05 V min (wt %)", 80, 0, 0, 0}},
       80, 0},
      {56,
       {{1209, "AMS 5700", {{0, "K66009"}}, "CrNiW valve steel",
         "bal. Fe, (13-15) Cr, (13-15) Ni, (0.2-0.5) Mo, (1.75-3) W, (0.4-0.5) C, 0.7 Mn max, (0.3-0.8) Si, 0.03 P max, 0.03 S max (wt %)", 10, 0, 1673.15, 1698.15},
        {1210, "19-9 DL", {{0, "K63198"}, {5, "651"}, {4, "A453 / A457 / A458 / A477"}, {6, "J467"}, {7, "5720 / 5721 / 5722 / 5526 / 5527 / 5579"}}, "austenitic",
         "bal. Fe, (18-21) Cr, (9-11) Ni, (0.28-0.35) C, (0.75-1.5) Mn, (0.3-0.8) Si, (1-1.75) Mo, (0.25-0.6) Nb+Ta, (0.1-0.35) Ti, (1-1.75) W (wt %)", 14, 0, 1643.15, 1708.15}},
       24, 0},
  };
  return t;
}

}  // namespace

// Compares each record of a class with the row at the same position, so a swapped pair of records
// fails as surely as a wrong value. The data sets are only counted here.
TEST(FeAlloysP046_P056, EachClassAppendsItsRecordsInOrder) {
  for (const ClassTable& t : tables()) {
    SCOPED_TRACE(testing::Message() << "class " << t.part);
    const Steels& steels = steelClass(t.part);
    // The loop below indexes t.rows with the class's record count, so unequal sizes would read
    // past the vector. A failed ASSERT leaves the whole test, and the classes after this one are
    // then not checked.
    ASSERT_EQ(t.rows.size(), (size_t)steels.records());
    int curves = 0, singles = 0;
    for (int i = 0; i < steels.records(); ++i) {
      const Row& r = t.rows[i];
      const Material& rec = steels.record(i);
      SCOPED_TRACE(r.name);
      EXPECT_EQ(r.uid, rec.getUniqueID());
      EXPECT_EQ(r.name, str(rec.getFullName()));
      EXPECT_EQ(r.family, str(rec.getElementFamily()));  // "Fe" for separators too
      EXPECT_EQ(r.otherNames, str(rec.getOtherNames()));
      EXPECT_EQ(r.composition, str(rec.getComposition()));
      // Expected to be 0 for materials and separators alike, which is why the tables have no
      // column for it.
      EXPECT_EQ(0.0, rec.getMolecularWeight());
      expectDesignations(rec, r.designations);
      // Compared without a tolerance: the class must store the very number of the table, and 1753
      // in place of 1753.15 would fail.
      EXPECT_EQ(rec.getTsol(), r.solidus);
      EXPECT_EQ(rec.getTliq(), r.liquidus);
      // No record of these classes may carry a material note, so this too is a fixed expectation
      // without a column.
      EXPECT_EQ(str(rec.getMaterialNote()), "");
      const SetCounts n = countSets(rec);
      EXPECT_EQ(n.curves, r.curves);
      EXPECT_EQ(n.singles, r.singles);
      curves += n.curves;
      singles += n.singles;
    }
    // The sums come from the loaded records, not from the rows, and are checked against the class
    // totals of the table. Class 46 gives 13 + 13 + 59 + 14 + 5 = 104 curves.
    EXPECT_EQ(curves, t.curves);
    EXPECT_EQ(singles, t.singles);
  }
}

// Loaded alone at another index, a class moves the index by exactly its
// records, writes nothing past them, and its separators carry no identity
// and no data.
TEST(FeAlloysP046_P056, EachClassAdvancesTheIndexByItsRecords) {
  for (const ClassTable& t : tables()) {
    // The class is loaded from index 40, so row i is found at 40 + i. The longest table, class 53
    // with nine rows, ends at index 48, below the 60 passed here. No table begins with a
    // separator, so rows[0].uid is the ID of a real material.
    expectAppends({t.part, (long)t.rows.size(), t.rows[0].uid}, 40, 60, [&](const FXArray<Material>& m) {
      for (size_t i = 0; i < t.rows.size(); ++i) {
        const Material& rec = m[(FXint)(40 + i)];
        const bool separator = t.rows[i].uid == -1;
        // Comparing two booleans checks both directions: a separator must have the break name and
        // a material must not. In class 47 the result has to be true at entry 4 and false at
        // entries 0 to 3 and 5.
        EXPECT_EQ(rec.getFullName() == Material::BREAK_STRING, separator) << t.part << " entry " << i;
        if (separator) {
          EXPECT_EQ(rec.getUniqueID(), -1);
          // A separator still belongs to the "Fe" family, as the next check shows, but it must not
          // have picked up data sets from the record before it.
          EXPECT_EQ(DataTest::countDataSets(rec), 0);
          EXPECT_EQ(str(rec.getElementFamily()), "Fe");
        }
      }
    });
  }
}

// The eleven classes in their load order append 45 entries, 42 materials and
// 3 separators, one after the other.
TEST(FeAlloysP046_P056, TogetherAppend45EntriesOf42Materials) {
  const std::vector<std::string> classes = classNames(46, 56);
  FXArray<Material> m;
  const long end = DataTest::load(m, classes, 100, 160);
  // The returned index is the first one after the last entry, here 145. The test stops if it is
  // off, because the rows below would then be compared with the wrong entries.
  ASSERT_EQ(100 + 45, end);
  int materials = 0, separators = 0;
  // Runs through the joined entries, 100 to 144, without a restart between classes.
  long at = 100;
  for (const ClassTable& t : tables())
    for (const Row& r : t.rows) {
      const Material& rec = m[(FXint)at++];
      // The index has already been advanced when the message is built, hence the at - 1.
      EXPECT_EQ(r.uid, rec.getUniqueID()) << "entry " << at - 1;
      if (rec.getFullName() == Material::BREAK_STRING) ++separators;
      else ++materials;
    }
  EXPECT_EQ(42, materials);
  EXPECT_EQ(3, separators);
  // Index 145 must still have the ID of an entry that was never filled, so no material was written
  // behind the returned end.
  EXPECT_EQ(-1, m[(FXint)end].getUniqueID());
}
