// The records the creep-resisting Cr-Mo steel classes append (the second
// iron and steel family from zDefineFeAlloysP035 on): order, unique IDs,
// names, designations, compositions, separators and the number of data sets
// of each record.
#include <gtest/gtest.h>

#include <set>

#include "data/FeAlloysP035_P045Support.h"

using namespace FeAlloysTest;

namespace {

// Compares what the steel classes append with a hand-kept table, then with totals that do not
// depend on that table. One shared Steels object supplies the records to the first and third
// tests, which read it by list position. The second test works class by class, letting
// expectAppends run a single class at a starting index of its own. A record added, dropped or
// moved therefore has to be changed in three places: the row table, the per-class case list, and
// the closing totals with their two fixed indices.
const Steels& steels = creepSteels();

// Rows stand in append order, because the test below pairs row i with record i. A row holds the
// ID, name, numbered designations, keywords, composition and two counts. The first count covers
// all data sets and the second the single values among them, so the second is contained in the
// first. For D6a/D6ac, 38 and 2 mean 36 curves and 2 single values. Summed over the table this
// gives 868 sets with 64 single values, hence the 804 curves expected in the last test.
const std::vector<RecordRow>& rows() {
  // Being a function-local static, the table is built once on the first call, and the returned
  // reference stays valid for the rest of the run. Calling rows() inside the loop thus copies
  // nothing.
  static const std::vector<RecordRow> r = {
      // zDefineFeAlloysP035
      {1186, "2.25 Cr - 1 Mo (ASTM A542)",
       {{0, "K21590"}, {1, "1.7383"}, {2, "11CrMo9-10"},
        {4, "A182 / A199 / A200 / A213 / A234 / A335 / A336 / A369 / A387 / A541 / A542"}},
       "grade 22 SA387 SA336",
       "bal. Fe, (0.05-0.15) C, (1.9-2.6) Cr, (0.3-0.6) Mn, (0.87-1.13) Mo, 0.5 Si max, 0.03 P max, 0.03 S max (wt %)",
       110, 0},
      // zDefineFeAlloysP036
      {1187, "17-22A", {{0, "K14675"}, {5, "601"}, {7, "6304"}}, "",
       "bal. Fe, 0.46 C, 1 Cr, 0.6 Mn, 0.5 Mo, 0.26 Si max, 0.3 V (wt %)", 17, 0},
      {1188, "17-22AS", {{0, "K23015"}, {5, "602"}, {7, "6302 / 6385 / 6458"}}, "",
       "bal. Fe, 0.3 C, 1.25 Cr, 0.55 Mn, 0.5 Mo, 0.65 Si max, 0.25 V (wt %)", 47, 0},
      {1189, "17-22AV", {{0, "K22770"}, {5, "603"}, {7, "6303 / 6436"}}, "",
       "bal. Fe, 0.27 C, 1.25 Cr, 0.75 Mn, 0.5 Mo, 0.65 Si max, 0.85 V (wt %)", 17, 0},
      // zDefineFeAlloysP037
      {1190, "D6a/D6ac", {{0, "K24728"}, {4, "A355 / A579"}, {7, "5027 / 5028 / 6431 / 6438 / 6439"}}, "",
       "bal. Fe, (0.9-1.2) Cr, (0.45-0.5) C max, (0.6-0.9) Mn, (0.9-1.1) Mo, (0.4-0.7) Ni, 0.01 P max, (0.05-0.1) V, "
       "(0.15-0.3) Si (wt %)",
       38, 2},
      {11704, "SIQUAL 5122", {{1, "1.5122"}, {2, "37MnSi5"}}, "Ravne VMS135", "bal. Fe, 0.37 C, 1.25 Si, 1.25 Mn (wt %)", 6,
       2},
      {11655, "SIQUAL 5752", {{1, "1.5752"}, {2, "14NiCr14 / 15NiCr13"}, {5, "3310 / 3415"}, {6, "3310 / 3415"}},
       "Ravne ECN35", "bal. Fe, 0.17 C, 3.25 Ni, 0.75 Cr, 0.55 Mn, 0.4 Si max (wt %)", 10, 6},
      {11656, "SIQUAL 5919", {{1, "1.5919"}, {2, "15CrNi6"}, {5, "3115"}, {6, "3115"}}, "Ravne ECN150",
       "bal. Fe, 0.16 C, 1.55 Ni, 1.55 Cr, 0.5 Mn, 0.28 Si (wt %)", 5, 1},
      // zDefineFeAlloysP038
      {11650, "SIQUAL 6587",
       {{1, "1.6587"}, {2, "17CrNiMo6 / 17CrNiMo7 / 18CrNiMo7-6"}, {6, "4820"}, {9, "17Cr2Ni2Mo"}}, "Ravne CT781",
       "bal. Fe, 0.18 C, 1.65 Cr, 1.55 Ni, 0.7 Mn, 0.4 Si max, 0.3 Mo (wt %)", 31, 5},
      {11651, "SIQUAL 7016", {{1, "1.7016"}, {2, "17Cr3"}, {6, "4615 / 5117"}}, "Ravne EC60",
       "bal. Fe, 0.17 C, 0.85 Cr, 0.55 Mn, 0.4 Si max (wt %)", 13, 5},
      {11652, "SIQUAL 7131",
       {{1, "1.7131"}, {2, "16MnCr5 / 17Mn1Cr95"}, {6, "5115 / 5117"}, {8, "16MC5"}, {9, "15CrMn / 16MnCr"}}, "Ravne EC80",
       "bal. Fe, 0.16 C, 1.15 Mn, 0.95 Cr, 0.4 Si max (wt %)", 13, 5},
      {11653, "SIQUAL 7147",
       {{1, "1.7147"}, {2, "20MnCr5"}, {6, "4820"}, {8, "20MC5"}, {3, "SMnC420H"}, {9, "20CrMn / 20CrMnTi / 20MnCr"}},
       "Ravne EC100", "bal. Fe, 0.19 C, 1.25 Mn, 1.15 Cr, 0.4 Si max (wt %)", 13, 5},
      {11654, "SIQUAL 7264", {{1, "1.7264"}, {2, "20MnCr5"}}, "Ravne ECMO100",
       "bal. Fe, 0.21 C, 1.25 Cr, 1.05 Mn, 0.25 Mo, 0.25 Si (wt %)", 8, 0},
      {11640, "SIQUAL 8509", {{1, "1.8509"}, {2, "41CrAlMo7 / 41CrAlMo7-10"}}, "Ravne PO733",
       "bal. Fe, 0.41 C, 1.65 Cr, 1 Al, 0.65 Mn, 0.33 Mo, 0.4 Si max (wt %)", 8, 0},
      // zDefineFeAlloysP039
      {11641, "SIQUAL 8519", {{1, "1.8519"}, {2, "31CrMoV9"}}, "Ravne PO735",
       "bal. Fe, 0.3 C, 2.5 Cr, 0.55 Mn, 0.2 Mo, 0.4 Si max, 0.15 V (wt %)", 8, 0},
      {11639, "SIQUAL 8550", {{1, "1.8550"}, {2, "34CrAlNi7 / 34CrAlNi7-10"}}, "Ravne PO731",
       "bal. Fe, 0.34 C, 1.65 Cr, 1 Ni, 1 Al, 0.55 Mn, 0.2 Mo, 0.4 Si max (wt %)", 8, 0},
      {8976, "HY-80", {}, "MIL-S 16216-K",
       "bal. Fe, (3-3.5) Ni, (1.5-1.9) Cr, (0.1-0.4) Mn, (0.13-0.18) C, (0.5-0.65) Mo, 0.25 Cu max, 0.03 V max, 0.02 Ti max, "
       "(0.15-0.38) Si, 0.015 P max, 0.008 S max, 0.025 Sb max, 0.025 As max, 0.03 Sn max (wt %)",
       15, 5},
      {1191, "HY-100", {{0, "K32045"}}, "MIL-S 16216-K",
       "bal. Fe, (3-3.5) Ni, (1.5-1.9) Cr, (0.1-0.4) Mn, (0.14-0.2) C, (0.5-0.65) Mo, 0.25 Cu max, 0.03 V max, 0.02 Ti max, "
       "(0.15-0.38) Si, 0.015 P max, 0.008 S max, 0.025 Sb max, 0.025 As max, 0.03 Sn max (wt %)",
       14, 4},
      {8977, "HY-130", {}, "", "bal. Fe, 5 Ni, 0.55 Cr, 0.7 Mn, 0.5 Mo, 0.22 Si, 0.08 V, 0.1 C, 0.01 P, 0.01 S (wt %)", 25, 0},
      {10209, "30Cr1Mo1V", {}, "", "bal. Fe, (0.25-0.36) C, (1-1.4) Cr, (1-1.32) Mo, (0.2-0.3) V, (0.66-1.04) Mn, 0.53 Ni max (wt %)",
       4, 1},
      // zDefineFeAlloysP040
      {10208, "30Cr2Ni4MoV", {}, "",
       "bal. Fe, 0.28 C, 3.63 Ni, 1.72 Cr, 0.41 Mo, 0.11 V, 0.02 Mn, 0.01 Si, 0.003 P, 0.003 S (wt %)", 52, 1},
      {1192, "ASME Grade P23/T23", {{0, "K41650"}, {2, "7CrWVMoNb9-6"}}, "HCM2S KA-STBA PA24J1 CC2199",
       "bal. Fe, (1.9-2.6) Cr, (1.45-1.75) W, (0.2-0.3) V, (0.05-0.3) Mo, (0.02-0.08) Nb, (0.1-0.6) Mn, (0.04-0.1) C, "
       "(0.0005-0.006) B, 0.5 Si max, 0.03 N max, 0.03 Al max, 0.03 P max, 0.01 S max (wt %)",
       5, 1},
      {1193, "ASME Grade T23", {{3, "STBA24J1 / STPA24J1"}, {2, "7CrWVMoNb9-6"}}, "",
       "bal. Fe, (1.9-2.6) Cr, (0.05-0.3) Mo, (1.45-1.75) W, (0.2-0.3) V, (0.02-0.08) Nb, (0.1-0.6) Mn, (0.04-0.1) C, "
       "(0.0005-0.006) B, 0.03 P max, 0.5 Si max, 0.03 N max, 0.03 Al max (wt %)",
       9, 1},
      // zDefineFeAlloysP041
      {-1, "-----", {}, "", "", 0, 0},
      {1194, "P9 (9 Cr - 1 Mo (wt %))", {{0, "S50400"}, {1, "1.7386"}, {4, "A387 / A335"}}, "",
       "bal. Fe, (8-10) Cr, (0.9-1.1) Mo, (0.3-0.6) Mn, (0.25-1) Si, 0.15 C max, 0.025 P max, 0.025 S max (wt %)", 39, 0},
      {1195, "P91 (9 Cr - 1 Mo (wt %))", {{0, "K91560 / K90901"}, {1, "1.4903"}, {2, "X10CrMoVNb9-1"}}, "",
       "bal. Fe, (8-9.5) Cr, (0.85-1.05) Mo, (0.3-0.6) Mn, (0.2-0.5) Si, (0.18-0.25) V, (0.06-0.1) Nb, (0.03-0.07) N, "
       "(0.08-0.12) C, 0.4 Ni max, 0.04 Al max, 0.02 P max, 0.01 S max (wt %)",
       45, 3},
      // zDefineFeAlloysP042
      {1200, "GP91", {{2, "GX12CrMoVNbN9-1"}}, "", "bal. Fe, 8.22 Cr, 0.9 Mo, 0.31 Si, 0.12 V, 0.07 Nb, 0.12 C, 0.04 N (wt %)", 2, 1},
      {1196, "ASME P92 (9 Cr - 0.5 Mo - 2 W (wt %))", {{0, "K92460"}, {2, "X10CrWMoVNb9-2"}, {4, "A182"}}, "NF616 F92 ",
       "bal. Fe, (0.07-0.13) C, (8.5-9.5) Cr, (1.5-2) W, (0.3-0.6) Mo, (0.3-0.6) Mn, (0.15-0.25) V, (0.04-0.09) Nb, "
       "(0.03-0.07) N, 0.4 Ni max, 0.04 Al max, (0.001-0.006) B, 0.02 P max, 0.01 S max (wt %)",
       70, 0},
      {1197, "ASTM A213 / SA-387 (9 Cr - 1 Mo (wt %) or G91)", {{4, "A213"}}, "",
       "bal. Fe, 9 Cr, 1 Mo, 0.52 Mn, 0.46 Si, 0.14 C, 0.024 N (wt %)", 18, 0},
      // zDefineFeAlloysP043
      {1198, "Modified 9 Cr - 1 Mo (wt %) (Gr. 91)", {{0, "K91560"}}, "Gr. 91 P91",
       "bal. Fe, (8-9.5) Cr, (0.85-1.05) Mo, (0.3-0.6) Mn, (0.2-0.5) Si, (0.08-0.12) C, (0.18-0.25) V, (0.06-0.1) Nb, "
       "0.04 Al max, (0.03-0.07) N, 0.02 P max, 0.01 S max (wt %)",
       44, 0},
      {3390, "9 Cr - 1 Mo - V - Nb (wt %) (T91)", {}, "SA-213",
       "bal. Fe, (8-9.5) Cr, (0.85-1.05) Mo, (0.3-0.6) Mn, (0.2-0.5) Si, (0.07-0.14) C, (0.18-0.25) V, (0.06-0.1) Nb, "
       "(0.03-0.07) N, 0.04 Al max (wt %)",
       18, 1},
      {3266, "E911 (9 Cr - 1 Mo - 1 W (wt %))", {{2, "X11CrMoWVNb9-1-1"}, {1, "1.4905"}, {4, "E911"}}, "",
       "bal. Fe, (8.5-9.5) Cr, (0.9-1.1) Mo, (0.9-1.1) W, (0.18-0.25) V, (0.3-0.6) Mn, (0.1-0.5) Si, (0.1-0.4) Ni, "
       "(0.09-0.13) C, (0.06-0.1) Nb, (0.05-0.09) N, (0.0005-0.005) B, 0.02 P max, 0.01 S max, 0.04 Al max (wt %)",
       9, 0},
      // zDefineFeAlloysP044
      {11643, "SINOXX 4903", {{1, "1.4903"}, {2, "X10CrMoVNb9-1"}, {4, "A213"}}, "Ravne PT950 P91 martensite martensitic",
       "bal. Fe, 0.1 C, 8.5 Cr, 0.45 Mn, 0.95 Mo, 0.4 Ni max, 0.22 V, 0.35 Si, Nb = 0.53, Al = 0.04 max, N = 0.05 (wt %)", 18, 3},
      {1199, "ASTM A289", {{2, "18Mn18Cr"}}, "",
       "bal. Fe, 17.5 Cr, 17.5 Mn, 0.6 Si max, 0.13 C max, 0.033 P, 0.001 S, 0.73 N (wt %)", 3, 1},
      {10204, "9Cr2W", {}, "",
       "bal. Fe, 9.3 Cr, 3.1 Co, 2 W, 0.44 Mo, 0.2 V, 0.2 Mn, 0.12 C, 0.06 Nb, 0.005 B, 0.05 N, 0.08 Si (wt %)", 4, 1},
      {10205, "9Cr3W", {}, "",
       "bal. Fe, 9.5 Cr, 3.2 Co, 3.1 W, 0.45 Mo, 0.2 V, 0.2 Mn, 0.12 C, 0.06 Nb, 0.005 B, 0.05 N, 0.06 Si (wt %)", 4, 1},
      {1201, "P122 steel", {}, "KA-SUS410J3TP CC2180",
       "bal. Fe, 10.3 Cr, 0.4 Mo, 1.9 W, 0.34 Ni, 0.7 Cu, 0.2 V, 0.12 C, 0.15 Si, 0.63 Mn, 0.055 Nb, 0.06 N, 0.02 Al, 0.002 B, "
       "0.014 P, 0.001 S (wt %)",
       6, 1},
      {1202, "9 Cr - 2 Mo (wt %)", {}, "", "bal. Fe, 9 Cr, 2 Mo, 0.56 Mn, 0.33 Si, 0.05 C, 0.02 P, 0.017 S (wt %)", 4, 1},
      {1203, "9 Cr - 3 Mo (wt %)", {}, "", "bal. Fe, 9 Cr, 3 Mo, 0.65 Mn, 0.36 Si, 0.063 C, 0.017 P, 0.017 S, 0.019 N (wt %)", 4, 1},
      {3220, "RAFM steel (9 Cr - 1 W (wt %))", {}, "INRAFM",
       "bal. Fe, 9.05 Cr, 1 W, 0.56 Mn, 0.09 C, 0.23 V, 0.004 Mo, 0.05 Si, 0.004 Al, 0.004 Co, 0.005 Cu, 0.02 N, 0.0024 Ti, "
       "0.004 Nb, 0.06 Ta (wt %)",
       26, 0},
      // zDefineFeAlloysP045
      {3103, "S65007", {{0, "S65007"}, {2, "X45CrSi93"}}, "Carpenter SIL No. 1 Valve Steel SINOXX 4718 Ravne PK8",
       "bal. Fe, 8.5 Cr, 3.25 Si, 0.5 Mn, 0.45 C (wt %)", 13, 6},
      {1205, "VM12-SHC (ASME Code Case 2781)", {{1, "1.4915"}, {2, "X12CrCoWMoVNb12-2-2"}}, "560/2",
       "bal. Fe, (11-12) Cr, (1.4-1.8) Co, (1.3-1.7) W, (0.2-0.4) Mo, (0.2-0.3) V, (0.03-0.08) Nb, (0.1-0.14) C, (0.4-0.6) Si, "
       "(0.15-0.45) Mn, (0.003-0.006) B, (0.03-0.07) N, 0.25 Cu max, 0.02 Al max, 0.01 S max, 0.02 P max (wt %)",
       17, 0},
      {8990, "AFC-260 (Fe - 16 Cr - 13 Co - 5 Mo - 2 Ni (wt %))", {}, "precipitation hardening",
       "bal. Fe, 15.5 Cr, 13 Co, 4.5 Mo, 1.85 Ni, 0.07 C, 0.15 Nb, 0.03 N (wt %)", 43, 0},
      {3104, "UNS S65006",
       {{0, "S65006"}, {1, "1.4747"}, {2, "X80CrNiSi20"}, {3, "SUH4"}, {6, "HNV-6"}, {8, "Z80CSN20-02"}},
       "Carpenter C-XB Valve Steel 443S65 EN 59",
       "bal. Fe, (19-21) Cr, (1.71-2.6) Si, (1-1.7) Ni, (0.75-0.9) C, 0.8 Mn max, 0.04 P max, 0.04 S max (wt %)", 5, 0},
  };
  return r;
}

}  // namespace

TEST(FeAlloysP035_P045, AppendTheRecordsInOrder) {
  // A fatal check, since the loop indexes rows() by record number and would read past the table if
  // more records than rows existed.
  ASSERT_EQ(rows().size(), (size_t)steels.records());
  for (int i = 0; i < steels.records(); ++i) {
    // Pairing is by position, so one missing record shifts all later pairs and produces a long run
    // of failures. The first failing ID is the one to look at.
    expectRecord(steels.record(i), rows()[i]);
    const long uid = rows()[i].uid;
    // the 17-22A steels and the two valve steels state their melting range
    const double tsol = uid >= 1187 && uid <= 1189 ? 1813.15 : uid == 3103 ? 1728.15 : uid == 3104 ? 1698.15 : 0.0;
    // Both limits are kelvin values compared exactly. For the 17-22A steels 1813.15 and 1868.15
    // are 1540 C and 1595 C plus 273.15. A record outside IDs 1187 to 1189, 3103 and 3104 must
    // report 0.0 for both, which stands for no stated melting range. That includes the separator.
    const double tliq = uid >= 1187 && uid <= 1189 ? 1868.15 : uid == 3103 ? 1753.15 : uid == 3104 ? 1728.15 : 0.0;
    EXPECT_EQ(steels.record(i).getTsol(), tsol) << uid;
    EXPECT_EQ(steels.record(i).getTliq(), tliq) << uid;
  }
  // Reads the slot one beyond the last record. The ID alone would not prove it untouched, because
  // the separator also carries -1. The empty name does, as a separator is named "-----".
  const Material& past = steels.record(steels.records());
  EXPECT_EQ(past.getUniqueID(), -1);  // nothing written past the last record
  EXPECT_EQ(past.getFullName().length(), 0);
}

TEST(FeAlloysP035_P045, EachClassAdvancesTheIndexByItsRecords) {
  // Each case gives the class number, how many entries it appends, the ID of its first entry and
  // the offset of its separator, with -1 for none. Class 41 opens with the separator, so its first
  // ID is -1 and its offset 0. The counts add up to 44, and those of classes 35 to 40 to 23, which
  // is why the separator sits at index 23 of the full list.
  const struct {
    int part;
    long records, firstId, separatorAt;
  } cases[] = {{35, 1, 1186, -1}, {36, 3, 1187, -1}, {37, 4, 1190, -1}, {38, 6, 11650, -1}, {39, 6, 11641, -1}, {40, 3, 10208, -1}, {41, 3, -1, 0}, {42, 3, 1200, -1}, {43, 3, 1198, -1}, {44, 8, 11643, -1}, {45, 4, 3103, -1}};
  for (const auto& c : cases) {
    // Cases above lastCreepSteelClass are passed over, so the list may name classes beyond that
    // limit without failing.
    if (c.part > lastCreepSteelClass) continue;
    // The class starts writing at index 40 instead of 0, as the callback reads entry i from 40 +
    // i. A class that ignored the incoming index and wrote to a fixed place would be caught here.
    expectAppends({c.part, c.records, c.firstId}, 40, 60, [&](const FXArray<Material>& m) {
      for (long i = 0; i < c.records; ++i) {
        const Material& rec = m[(FXint)(40 + i)];
        const bool separator = i == c.separatorAt;
        // Comparing two booleans checks both directions: a separator missing at its offset fails,
        // and so does one that turns up at another entry.
        EXPECT_EQ(rec.getFullName() == Material::BREAK_STRING, separator) << c.part << " entry " << i;
        if (separator) {
          EXPECT_EQ(rec.getUniqueID(), -1);
          EXPECT_EQ(DataTest::countDataSets(rec), 0);
        }
      }
    });
  }
}

// Together the classes append 44 entries: 43 materials and one separator,
// with 804 curves and 64 single values.
TEST(FeAlloysP035_P045, TogetherAppend44EntriesOf43Materials) {
  int materials = 0, separators = 0, curves = 0, singles = 0;
  // Collects the IDs seen so far. insert() reports false in its second member for a value already
  // present, which is how a duplicate shows up.
  std::set<long> ids;
  for (int i = 0; i < steels.records(); ++i) {
    const Material& m = steels.record(i);
    EXPECT_EQ(str(m.getElementFamily()), "Fe") << i;
    // Separators leave the loop before the ID check. They have the ID -1 and no data, so they
    // belong neither in the set of unique IDs nor in the data totals.
    if (m.getFullName() == Material::BREAK_STRING) {
      ++separators;
      continue;
    }
    ++materials;
    EXPECT_TRUE(ids.insert(m.getUniqueID()).second) << "unique ID " << m.getUniqueID() << " twice";
    const SetCounts n = countSets(m);
    curves += n.curves;
    singles += n.singles;
  }
  EXPECT_EQ(materials, 43);
  EXPECT_EQ(separators, 1);
  // Curves and single values are counted apart. Turning a curve into a single value leaves the sum
  // at 868 but moves both totals, so such a change is noticed.
  EXPECT_EQ(curves, 804);
  EXPECT_EQ(singles, 64);
  EXPECT_EQ(str(steels.record(23).getFullName()), "-----");  // just before P9
  // Index 24 follows the 23 entries of classes 35 to 40 and the separator. An entry inserted
  // earlier shifts this index and the one above it.
  EXPECT_EQ(steels.record(24).getUniqueID(), 1194);
}
