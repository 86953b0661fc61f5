// The high-entropy and equiatomic alloy classes landed so far: each appends
// its records in load order, materials and separators as counted here, and
// no further class of the family is registered without a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/HighEntropyAlloysTestSupport.h"
#include "model/Material.h"

namespace {

using namespace HighEntropyAlloysTest;

// Class number, records, of which separators, and the first record's unique
// ID (-1: the class opens with a separator).
struct ClassRow {
  int part;
  long records, separators, firstId;
};
const ClassRow LANDED[] = {
    {0, 9, 1, 12280},
    {1, 12, 2, -1},
    {2, 12, 3, -1},
    {3, 11, 1, -1},
    {4, 13, 2, -1},
    {5, 5, 2, -1},
};
constexpr int NUM_LANDED = sizeof LANDED / sizeof LANDED[0];

TEST(HighEntropyAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  for (int i = 0; i < NUM_LANDED; ++i) EXPECT_TRUE(DataTest::isRegistered(classNames(LANDED[i].part, LANDED[i].part)[0]));
  EXPECT_FALSE(DataTest::isRegistered(classNames(NUM_LANDED, NUM_LANDED)[0])) << "add the class to LANDED";
  // The six classes of the family: 62 records, 11 of them separators.
  long records = 0, separators = 0;
  for (const ClassRow& c : LANDED) {
    records += c.records;
    separators += c.separators;
  }
  EXPECT_EQ(6, NUM_LANDED);
  EXPECT_EQ(62, records);
  EXPECT_EQ(11, separators);
}

// A separator has no unique ID and no data (some classes give it the
// element family of the group it opens); every alloy names its elements as
// its family and has data.
TEST(HighEntropyAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  const long start = 25;
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(0, NUM_LANDED - 1), start, start + 200, atomicWeights());
  long at = start, materials = 0, separators = 0;
  for (const ClassRow& c : LANDED) {
    SCOPED_TRACE(testing::Message() << "class " << c.part);
    EXPECT_EQ(c.firstId, m[(FXint)at].getUniqueID());
    long classSeparators = 0;
    for (long i = at; i < at + c.records; ++i) {
      const bool separator = m[(FXint)i].getFullName() == Material::BREAK_STRING;
      (separator ? separators : materials)++;
      if (separator) ++classSeparators;
      EXPECT_EQ(separator, m[(FXint)i].getUniqueID() == -1) << i;
      EXPECT_EQ(separator, DataTest::countDataSets(m[(FXint)i]) == 0) << i;
      if (!separator) {
        EXPECT_FALSE(m[(FXint)i].getElementFamily().empty()) << i;
      }
    }
    EXPECT_EQ(c.separators, classSeparators);
    at += c.records;
  }
  EXPECT_EQ(at, end);
  EXPECT_EQ(end - start - separators, materials);
  EXPECT_EQ(-1, m[(FXint)end].getUniqueID());
}

// A unique ID names one record of the family only.
TEST(HighEntropyAlloysFamily, UniqueIdsAreUnique) {
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(0, NUM_LANDED - 1), 0, 200, atomicWeights());
  for (long i = 0; i < end; ++i)
    for (long j = i + 1; j < end; ++j)
      if (m[(FXint)i].getUniqueID() != -1) {
        EXPECT_NE(m[(FXint)i].getUniqueID(), m[(FXint)j].getUniqueID()) << i << " " << j;
      }
}

}  // namespace
