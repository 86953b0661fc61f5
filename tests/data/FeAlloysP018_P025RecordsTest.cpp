// The low-alloy steel classes from 4142 to A201 Grade B: the records they
// append, in order, with their identity and the number of their data sets.
#include <gtest/gtest.h>

#include <set>

#include "data/FeAlloysTestSupport.h"

using namespace FeAlloysTest;

namespace {

// Compares one shared catalogue of loaded steels with tables of expected values. The reference is
// bound before main runs, so the test bodies find the records loaded and only read them. Records
// are reached in two ways: by position, which pins the order in which the classes append them, and
// by unique ID, which suits checks on a single steel. ROWS drives the positional comparison, and
// propertiesOf reduces a record to the property indices it fills.
const Steels& steels = lowAlloySteels();

// unique ID, full name, designations {index, text}, other names, composition,
// number of data sets, number of single values
const RecordRow ROWS[] = {
#include "data/FeAlloysP018_P025Records.inc"
};

// A property counts as present when its slot is not null. Returning a set lets a test compare with
// one equality, so an extra property fails just as a missing one does.
std::set<int> propertiesOf(const Material& m) {
  std::set<int> out;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    if (m.getProperty(p)) out.insert(p);
  return out;
}

}  // namespace

TEST(FeAlloysP018_P025, AppendTheRecordsInOrder) {
  // Must stop the test on a mismatch, because the loop below is bounded by the catalogue's count
  // and would otherwise read past the end of ROWS.
  ASSERT_EQ((int)(sizeof ROWS / sizeof ROWS[0]), steels.records());
  int sets = 0, singles = 0;
  for (int i = 0; i < steels.records(); ++i) {
    const RecordRow& r = ROWS[i];
    expectRecord(steels.record(i), r);
    sets += r.dataSets;
    singles += r.singleValues;
  }
  // Both totals add up the columns of ROWS, so a changed count in a row needs a changed total here
  // as well.
  EXPECT_EQ(660, sets);
  EXPECT_EQ(40, singles);
  EXPECT_EQ(-1, steels.record(steels.records()).getUniqueID());  // nothing written past the last record
}

TEST(FeAlloysP018_P025, EachClassAdvancesTheIndexByItsRecords) {
  // Class number, records appended, first unique ID. The counts add up to 40, and the separator is
  // one of them: classes 18 to 23 fill positions 0 to 31, so class 24 starts at 32 with 1161 and
  // its five records include position 34.
  const ClassRun cases[] = {{18, 7, 3271}, {19, 1, 1108}, {20, 6, 1109}, {21, 4, 1154},
                            {22, 7, 1156}, {23, 7, 1159}, {24, 5, 1161}, {25, 3, 1164}};
  for (const ClassRun& c : cases) expectAppends(c, 30, 50);
}

TEST(FeAlloysP018_P025, TheSeparatorOpensTheAstmGroup) {
  // The separator's ID of -1 does not identify it, so it is reached by position, and the IDs on
  // either side pin that position.
  const Material& sep = steels.record(34);
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  expectDesignations(sep, {});
  EXPECT_EQ(15079, steels.record(33).getUniqueID());
  EXPECT_EQ(1162, steels.record(35).getUniqueID());
}

TEST(FeAlloysP018_P025, MeltingRangesOfTheRecordsThatGiveThem) {
  for (long uid : {1106L, 1107L}) {
    // These are kelvins: 1723.15 is 1450 C and 1838.15 is 1565 C.
    EXPECT_DOUBLE_EQ(1723.15, steels.byId(uid).getTsol()) << uid;
    EXPECT_DOUBLE_EQ(1838.15, steels.byId(uid).getTliq()) << uid;
  }
  EXPECT_DOUBLE_EQ(1798, steels.byId(1160).getTliq());
  // A record that gives no liquidus reads exactly 0, so 0 must not be taken for a temperature.
  for (long uid : {3271L, 1104L, 1108L, 1155L, 1162L}) EXPECT_EQ(0.0, steels.byId(uid).getTliq()) << uid;
}

TEST(FeAlloysP018_P025, PropertiesOfEachRecord) {
  const struct {
    long uid;
    std::set<int> properties;
  } cases[] = {
      {3271, {3, 6, 11, 14, 19, 24, 27, 38}}, {3389, {3, 6, 11, 19, 24, 27}}, {10288, {3, 6, 11, 19, 24, 27}},
      {1104, {0, 3, 4, 8, 11, 12, 16, 19, 24, 27}}, {1105, {0, 3, 4, 8, 11, 12, 16, 19, 24, 27}},
      {1106, {0, 3, 4, 8, 12, 16, 24}}, {1107, {0, 3, 6, 8, 16, 24}},
      {1108, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 16, 19, 21, 22, 24, 25, 27, 30, 39, 51}},
      {1109, {0, 3, 4, 8, 11, 16, 19, 24, 27}}, {11572, {0, 1, 2, 3, 4, 5, 8, 9, 10, 13, 16, 24, 25, 29}},
      {1154, {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 16, 19, 24, 25, 27}}, {6249, {3, 6, 11, 19, 24, 27}}, {3388, {6, 24}},
      {1155, {0, 3, 4, 6, 8, 11, 12, 16, 19, 21, 24, 27}}, {1156, {0, 8, 16, 24}},
      {1159, {0, 3, 6, 8, 11, 16, 19, 24, 27}}, {6251, {1, 3, 4, 9, 11, 19, 24, 25, 27}},
      {1160, {1, 2, 6, 10, 12, 24, 25}}, {10210, {6, 24}}, {8924, {6, 24}}, {10211, {4, 5, 6, 13, 14, 24, 29}},
      {11657, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 13, 16, 24, 25}}, {1161, {14, 24}}, {15079, {12, 24}},
      {1162, {0, 1, 3, 4, 5, 6, 8, 9, 11, 13, 16, 19, 22, 24, 25, 27, 29, 30}},
      {1163, {0, 1, 3, 5, 8, 9, 11, 13, 14, 16, 19, 24, 25, 27, 29}},
      {1164, {0, 3, 8, 9, 11, 13, 14, 16, 19, 22, 24, 27, 30}}, {11630, {0, 3, 8, 9, 11, 13, 16, 19, 22, 24, 27, 30}},
      {1165, {0, 1, 3, 5, 8, 9, 11, 13, 16, 19, 24, 25, 27, 29}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.properties, propertiesOf(steels.byId(c.uid))) << c.uid;
}
