// The records of the line-pipe, welding-wire and 3140 to 4140 steel classes:
// their order, identity, designations, compositions and data-set counts.
#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "catalog/MaterialStandardsEnums.h"

namespace {

using namespace FeAlloysTest;
typedef DefinePropNames P;

// Bound once for the whole file, so the tests here read the same loaded steels through a const
// reference and depend on no order among themselves.
const Steels& steels = linePipeSteels();

// One expected record. The position of a row counts as much as its content, because
// RecordsInAppendOrder pairs row i with steels.record(i).
struct RecordCase {
  // Key for steels.byId. The tests that look records up by ID pass over rows with -1, since two
  // separators share that value.
  long uid;
  const char* name;
  const char* otherNames;
  const char* composition;
  // Total over the properties, phases and orientations of the record. A separator has 0. The sum
  // of this column is checked again in DataSetIdentifiers.
  int dataSets;
};

// In append order; uid -1 marks a separator record.
const RecordCase APPENDED[] = {
    {9343, "FMDP pipeline steel", "",
     "bal. Fe, 0.046 C, 1.5 Mn, 0.18 Ni, 0.16 Mo, 0.14 Cr, 0.12 Si, 0.056 Nb, 0.009 Ti, 0.011 P, 0.001 S (wt %)", 11},
    {18899, "API X52 pipeline steel", "API 5L X52 L360",
     "bal. Fe, 0.28 C max, 1.4 Mn max, 0.5 Cu max, 0.5 Ni max, 0.15 Mo max, 0.03 P max, 0.03 S max (wt %) 0.15 [Nb + V + Ti] max",
     23},
    {3291, "API X60 pipeline steel", "L415M X60M",
     "bal. Fe, 0.12 C max, 1.6 Mn max, 0.45 Si max, 0.025 P max, 0.015 S max, 0.5 Cu max, 0.5 Cr max, 0.5 Ni max, 0.5 Mo max (wt %) 0.15 [Nb + V + Ti] max",
     15},
    {15082, "API X65 pipeline steel", "",
     "bal. Fe, 0.12 C max, 1.6 Mn max, 0.45 Si max, 0.025 P max, 0.015 S max, 0.5 Cu max, 0.5 Ni max, 0.5 Mo max (wt %)", 12},
    {9358, "API X70 pipeline steel", "L485M X70M",
     "bal. Fe, 0.12 C max, 1.7 Mn max, 0.45 Si max, 0.025 P max, 0.015 S max, 0.5 Cu max, 0.5 Cr max, 0.5 Ni max, 0.5 Mo max (wt %) 0.15 [Nb + V + Ti] max",
     11},
    {3279, "API X80 pipeline steel", "L555M X80M",
     "bal. Fe, 0.12 C max, 1.85 Mn max, 0.45 Si max, 0.025 P max, 0.015 S max, 0.5 Cu max, 0.5 Cr max, 1 Ni max, 0.5 Mo max (wt %) 0.15 [Nb + V + Ti] max",
     22},
    {12762, "API X90 pipeline steel", "L625M X90M",
     "bal. Fe, 0.1 C max, 2.1 Mn max, 0.55 Si max, 0.02 P max, 0.01 S max, 0.5 Cu max, 0.5 Cr max, 1 Ni max, 0.5 Mo max (wt %) 0.15 [Nb + V + Ti] max",
     17},
    {10311, "API X100 pipeline steel", "L690M X100M",
     "bal. Fe, 0.1 C max, 2.1 Mn max, 0.55 Si max, 0.02 P max, 0.01 S max, 0.5 Cu max, 0.5 Cr max, 1 Ni max, 0.5 Mo max (wt %) 0.15 [Nb + V + Ti] max",
     15},
    {15099, "X100Q offshore riser steel", "",
     "bal. Fe, 0.14 C, 0.21 Si, 1.17 Mn, 0.008 P, 0.001 S, 0.084 Al, 0.0025 B, 0.32 Cr, 0.01 Cu, 0.3 Mo, 0.004 N, 0.027 Nb, 0.02 Ni, 0.005 Ti (wt %)",
     25},
    {12271, "standard pearlitic rail steel", "", "bal. Fe, 0.73 C, 1.03 Mn, 0.17 Cr, 0.14 Si (wt %)", 29},
    {-1, "-----", "", "", 0},
    {15125, "ER70S-6", "welding wire filler wire AWS A5.32 ER49S-6",
     "bal. Fe, (0.6-0.15) C, (1.4-1.85) Mn, (0.8-1.15) Si, 0.15 Ni, 0.15 Cr, 0.15 Mo, 0.03 V, 0.5 Cu, 0.025 P, 0.035 S (wt %)", 36},
    {15126, "ER100S-1 welding wire", "filler wire AWS 5.25",
     "bal. Fe, 0.06 C, 1.4 Mn, 0.45 Si, 1.7 Ni, 0.2 Cr, 0.3 Mo, 0.15 Cu, 0.04 V, 0.01 Ti, 0.01 Zr, 0.01 Al, 0.005 P, 0.005 S (wt %)",
     10},
    {15121, "ER110S-G welding wire", "filler wire AWS A5.28 ER110S-G",
     "bal. Fe, 0.1 C, 1.7 Mn, 0.7 Si, 2 Ni, 0.3 Cr, 0.5 Mo (wt %)", 13},
    {10312, "NiCrMo 2.5-IG filler wire", "welding wire", "bal. Fe, 0.08 C, 0.6 Si, 2.5 Ni, 1.4 Mn, 0.4 Mo, 0.3 Cr (wt %)", 2},
    {-1, "-----", "", "", 0},
    {995, "3140", "", "bal. Fe, 1.25 Ni, 0.4 C, 0.65 Cr, 0.8 Mn, 0.25 Si (wt %)", 8},
    {1101, "4037", "",
     "bal. Fe, (0.35-0.4) C, (0.7-0.9) Mn, (0.15-0.3) Si, (0.2-0.3) Mo, 0.035 P max, 0.04 S max (wt %)", 7},
    {18898, "4120", "",
     "bal. Fe, (0.18-0.28) C, (0.8-1.2) Cr, (0.75-0.95) Mn, (0.2-0.35) Si, (0.1-0.3) Mo, 0.035 P max, 0.04 S max (wt %)", 17},
    {1102, "4130", "708M20", "bal. Fe, 1 Cr, 0.3 C, 0.5 Mn, 0.2 Mo, 0.25 Si (wt %)", 277},
    {6146, "4135", "35CrMo4 34CrMo4 35KHM 35KHML 34CrMo4 2234",
     "bal. Fe, (0.33-0.38) C, (0.7-0.9) Mn, (0.8-1.1) Cr, (0.15-0.25) Mo, (0.2-0.35) Si, 0.04 P max, 0.04 S max (wt %)", 25},
    {1103, "4140", "EN19 EN19C 709M40", "bal. Fe, 1 Cr, 0.4 C, 1 Mn, 0.25 Si (wt %)", 81},
};

// Checks the boundaries of the run: which class adds how many records, what stands just before the
// first one and that nothing follows the last one.
TEST(FeAlloysP012, EachClassAppendsItsRecords) {
  // Class, number of records and ID of the first record. The counts 7 + 3 + 9 + 1 + 1 + 1 give the
  // 22 rows of APPENDED. The third class starts with a separator, hence its -1. Moving a steel to
  // another class changes two counts here even if the overall order stays the same.
  const ClassRun grows[] = {{12, 7, 9343}, {13, 3, 10311}, {14, 9, -1}, {15, 1, 1102}, {16, 1, 6146}, {17, 1, 1103}};
  for (const ClassRun& c : grows) expectAppends(c, 40, 60);
  FXArray<Material> all;
  const long start = steels.start(), records = steels.records();
  // The last argument leaves ten slots more than the records need, so the result start + records
  // shows that loading stopped by itself and not at the limit.
  EXPECT_EQ(start + records, DataTest::load(all, steels.classes(), start, start + records + 10));
  // The record in front of the run must be a separator, which is why APPENDED itself begins with a
  // steel and not with a -1 row.
  EXPECT_EQ(-1, all[(FXint)(start - 1)].getUniqueID());
  // First slot after the run. It can be read because of the ten spare slots, and an empty name
  // shows that no further record was written there.
  EXPECT_TRUE(all[(FXint)(start + records)].getFullName().empty());
}

// The loop bound comes from the loaded steels while the expectations come from APPENDED, so a
// record added to the classes needs a row at the same position here.
TEST(FeAlloysP012, RecordsInAppendOrder) {
  for (int i = 0; i < steels.records(); ++i) {
    const RecordCase& c = APPENDED[i];
    const Material& r = steels.record(i);
    // expectIdentity gets several values at once, so the trace puts the steel's name next to
    // whichever of them differs.
    SCOPED_TRACE(c.name);
    expectIdentity(r, c.uid, c.name, c.otherNames, c.composition);
    EXPECT_EQ(c.dataSets, DataTest::countDataSets(r));
  }
}

// One designation of one steel, found by the pair of ID and slot number. A steel takes as many
// rows as it has filled slots.
struct StandardCase {
  long uid;
  // Slot number, cast to MaterialStandardsTypes when it is looked up. The table uses 0 to 9, and
  // the test walks 0 to 12.
  int type;
  const char* text;
};

// The order of the rows is free, since the test scans the whole table for each slot. Leaving a row
// out is itself an expectation: 995 has a row for slot 0 alone, so its slots 1 to 12 must be
// empty.
const StandardCase STANDARDS[] = {
    {15125, 0, "K11140"},
    {995, 0, "G31400"},
    {1101, 0, "G40370"}, {1101, 1, "1.5432"}, {1101, 2, "42MnMo7"}, {1101, 5, "4037"},
    {1101, 4, "A322 / A331 / A519 / A547"}, {1101, 7, "6300"}, {1101, 6, "J404 / J412 / J770"},
    {18898, 0, "G41200"}, {18898, 5, "4120"}, {18898, 3, "SCM420H"},
    {1102, 0, "G41300"}, {1102, 1, "1.7218"}, {1102, 2, "25CrMo4 / G26CrMo4"}, {1102, 5, "4130"},
    {1102, 4, "A322 / A331 / A505 / A513"}, {1102, 6, "J404 / J412 / J770"}, {1102, 7, "6350 / 6356 / 6360"},
    {1102, 8, "25CD4"}, {1102, 3, "SCM420 / SCM430"}, {1102, 9, "30CrMo / ZG20CrMo"},
    {6146, 0, "G41350"}, {6146, 1, "1.7220"}, {6146, 2, "34CrMo4 / 35CrMo4"}, {6146, 5, "4135"},
    {6146, 4, "A355 / A519 / A711 / A519 / A29 / A829 / A331"}, {6146, 6, "J404 / J412 / J770 / J1397"},
    {6146, 7, "6352 / 6365 / 6372 / 6372C / 6372D"}, {6146, 3, "SCM435H"}, {6146, 8, "34CD4 / 35CD4"},
    {6146, 9, "35CrMo / ZG35CrMo"},
    {1103, 0, "G41400"}, {1103, 1, "1.3563 / 1.7223 / 1.7225 / 1.7227"}, {1103, 2, "40Cr4Mo3 / 42CrMo4 / 42CrMoS4"},
    {1103, 5, "4140"},
    {1103, 4, "A193 / A194 / A29 / A320 / A322 / A331 / A505 / A506 / A513 / A519 / A547 / A646 / A711 / A752 / A829"},
    {1103, 6, "J404 / J412 / J770"}, {1103, 7, "6349 / 6381 / 6382 / 6390 / 6395 / 6529"},
    {1103, 3, "SCM440 / SCM440H"}, {1103, 8, "42CD4"}, {1103, 9, "42CrMo"},
};

// Every designation of the table is stored in its slot, and every slot the
// table does not name is empty (the line-pipe grades have none at all).
TEST(FeAlloysP012, DesignationsAndNoOthers) {
  for (const RecordCase& c : APPENDED) {
    // Separators have no ID of their own to look up; SeparatorsAndMaterialNote reaches them by
    // position instead.
    if (c.uid < 0) continue;
    for (int type = 0; type <= 12; ++type) {
      // Stays empty unless a row matches, which turns an unlisted slot into a check for an empty
      // string. If two rows named the same ID and slot, the later one would win.
      const char* expected = "";
      for (const StandardCase& sc : STANDARDS)
        if (sc.uid == c.uid && sc.type == type) expected = sc.text;
      EXPECT_EQ(expected, str(steels.byId(c.uid).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)type)))
          << c.name << " standard " << type;
    }
  }
}

TEST(FeAlloysP012, SeparatorsAndMaterialNote) {
  // Positions of the two -1 rows in APPENDED. Inserting a steel before either of them shifts these
  // numbers.
  for (int i : {10, 15}) {
    const Material& r = steels.record(i);
    EXPECT_EQ(-1, r.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(r.getFullName()));
    // A separator still carries the element family of the steels around it, although it has no
    // composition and no data.
    EXPECT_EQ("Fe", str(r.getElementFamily()));
    EXPECT_EQ(0, DataTest::countDataSets(r));
  }
  // The rail steel is the one record of the run with a material note; the loop below expects an
  // empty note on the other steels.
  EXPECT_EQ("A1 = $$728C$$, Acm = $$753C$$, Ms = $$196C$$, Bs = $$528C$$", str(steels.byId(12271).getMaterialNote()));
  for (const RecordCase& c : APPENDED) {
    if (c.uid > 0 && c.uid != 12271) {
      EXPECT_TRUE(steels.byId(c.uid).getMaterialNote().empty()) << c.name;
    }
  }
}

// Every data set carries its record's unique ID, property, phase and
// orientation (-1 at phase level) in its identifier.
TEST(FeAlloysP012, DataSetIdentifiers) {
  // Counts the callbacks, because the comparisons inside the lambda would also pass if it were
  // never called.
  int checked = 0;
  for (const RecordCase& c : APPENDED) {
    if (c.uid < 0) continue;
    DataTest::forEachDataSet(steels.byId(c.uid), [&](int p, int ph, int o, const BlockOfData& d) {
      FXString id;
      // The order is ID, property, phase, orientation. For example, the percent elongation of 4130
      // in phase 0, orientation 15 is stored as 1102|29|0|15, and a set held directly by a phase
      // ends in |-1.
      id.format("%ld|%d|%d|%d", c.uid, p, ph, o);
      EXPECT_EQ(str(id), str(d.getDatasetUniqueIdentifierStr()));
      ++checked;
    });
  }
  // The terms are the dataSets column of APPENDED in order, without the two separators, and add up
  // to 656. A change to a count in that column has to be made here too.
  EXPECT_EQ(11 + 23 + 15 + 12 + 11 + 22 + 17 + 15 + 25 + 29 + 36 + 10 + 13 + 2 + 8 + 7 + 17 + 277 + 25 + 81, checked);
}

// Expected number of sets of one property in one record, taken over its phases and orientations.
struct CountCase {
  long uid;
  int property;
  int sets;
};

// Sets per property where a record holds many of one kind.
const CountCase COUNTS[] = {
    {1102, P::ULTIMATE_TENSILE_STRENGTH, 21}, {1102, P::YIELD_STRENGTH, 21}, {1102, P::PERCENT_ELONGATION, 16},
    {1102, P::TRUE_STRESS_TRUE_STRAIN, 69}, {1102, P::COMP_YIELD_STRENGTH, 1}, {1102, P::FATIGUE_S_N_CURVE, 26},
    {1102, P::STRESS_RUPTURE, 4}, {1102, P::CREEP_STRENGTH, 48}, {1102, P::ISOCHRONOUS_CREEP, 55}, {1102, P::CREEP_RATE, 3},
    {1103, P::COMP_TRUE_STRESS_STRAIN, 28}, {1103, P::TRUE_STRESS_TRUE_STRAIN, 9}, {1103, P::FATIGUE_S_N_CURVE, 20},
    {1103, P::FATIGUE_E_N_CURVE, 2}, {1103, P::ULTIMATE_TENSILE_STRENGTH, 5}, {1103, P::ELECTRICAL_RESISTIVITY, 2},
    {1103, P::ELECTRICAL_CONDUCTIVITY, 2}, {1103, P::THERMAL_DIFFUSIVITY, 2},
    {15125, P::FATIGUE_S_N_CURVE, 18}, {15125, P::FATIGUE_E_N_CURVE, 6}, {18899, P::FATIGUE_E_N_CURVE, 9},
    {18899, P::FATIGUE_S_N_CURVE, 9}, {3279, P::COMP_TRUE_STRESS_STRAIN, 7}, {15099, P::FATIGUE_E_N_CURVE, 10},
    {12271, P::ULTIMATE_TENSILE_STRENGTH, 7}, {12271, P::TRUE_STRESS_TRUE_STRAIN, 7}, {6146, P::COMP_TRUE_STRESS_STRAIN, 6},
    {6146, P::TRUE_STRESS_TRUE_STRAIN, 8},
};

// The table is a selection: its rows for 1102 add up to 264 of the 277 sets. A set stored under
// the wrong property can keep the record total right, and this test is where it shows.
TEST(FeAlloysP012, DataSetsPerProperty) {
  for (const CountCase& c : COUNTS)
    EXPECT_EQ(c.sets, countSets(steels.byId(c.uid), c.property).all()) << c.uid << " property " << c.property;
}

}  // namespace
