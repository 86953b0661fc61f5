// The glass classes landed so far: each appends its records in load order,
// materials and separators as counted here, every record in a glass family
// ("... GLASSES"), and no further class of the family is registered without
// a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/GlassesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace GlassesTest;

// Class number, records, of which separators, and the first record's unique ID.
struct ClassRow {
  int part;
  long records, separators, firstId;
};
const ClassRow LANDED[] = {
    {0, 11, 1, 1407},
    {1, 7, 0, 1412},
    {2, 16, 0, 10597},
    {3, 14, 0, 14971},
    {4, 7, 0, 1419},
    {5, 7, 1, 1405},
    {6, 18, 2, 14985},
    {7, 25, 1, 14995},
    {8, 5, 0, 1414},
    {9, 5, 1, -1},
    {10, 6, 1, -1},
    {11, 8, 0, 14090},
    {12, 10, 1, 14118},
    {13, 7, 0, 14109},
    {14, 6, 0, 14119},
    {15, 5, 0, 14115},
};
constexpr int NUM_LANDED = sizeof LANDED / sizeof LANDED[0];

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(GlassesFamily, TheLandedClassesAreTheRegisteredOnes) {
  for (int i = 0; i < NUM_LANDED; ++i) EXPECT_TRUE(DataTest::isRegistered(classNames(LANDED[i].part, LANDED[i].part)[0]));
  EXPECT_FALSE(DataTest::isRegistered(classNames(NUM_LANDED, NUM_LANDED)[0])) << "add the class to LANDED";
}

TEST(GlassesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  const long start = 25;
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(0, NUM_LANDED - 1), start, start + 400, atomicWeights());
  long at = start, materials = 0, separators = 0;
  for (const ClassRow& c : LANDED) {
    SCOPED_TRACE(testing::Message() << "class " << c.part);
    EXPECT_EQ(c.firstId, m[(FXint)at].getUniqueID());
    long classSeparators = 0;
    for (long i = at; i < at + c.records; ++i) {
      const bool separator = m[(FXint)i].getFullName() == Material::BREAK_STRING;
      (separator ? separators : materials)++;
      if (separator) ++classSeparators;
      // Some classes tag their separators with the bare "Si".
      const std::string family = str(m[(FXint)i].getElementFamily());
      EXPECT_TRUE(endsWith(family, " GLASSES") || (separator && family == "Si")) << i;
      EXPECT_EQ(separator, m[(FXint)i].getUniqueID() == -1) << i;
      EXPECT_EQ(separator, DataTest::countDataSets(m[(FXint)i]) == 0) << i;
    }
    EXPECT_EQ(c.separators, classSeparators);
    at += c.records;
  }
  EXPECT_EQ(at, end);
  EXPECT_EQ(end - start - separators, materials);
  EXPECT_EQ(-1, m[(FXint)end].getUniqueID());
}

// A unique ID names one record of the family only.
TEST(GlassesFamily, UniqueIdsAreUnique) {
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(0, NUM_LANDED - 1), 0, 400, atomicWeights());
  for (long i = 0; i < end; ++i)
    for (long j = i + 1; j < end; ++j)
      if (m[(FXint)i].getUniqueID() != -1) {
        EXPECT_NE(m[(FXint)i].getUniqueID(), m[(FXint)j].getUniqueID()) << i << " " << j;
      }
}

}  // namespace
