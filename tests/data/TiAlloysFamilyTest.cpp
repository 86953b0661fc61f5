// The titanium classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/TiAlloysTestSupport.h"
#include "model/Material.h"

namespace {

using namespace TiAlloysTest;

// Class part, records, of which separators, and the first record's unique ID.
struct ClassRow {
  int part;
  long records, separators, firstId;
};
const ClassRow LANDED[] = {
    {0, 1, 0, 2831},
    {1, 1, 0, 2832},
    {2, 1, 0, 2833},
    {3, 1, 0, 2834},
};
constexpr int NUM_LANDED = sizeof LANDED / sizeof LANDED[0];

TEST(TiAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  for (int i = 0; i < NUM_LANDED; ++i) EXPECT_TRUE(DataTest::isRegistered(classNames(LANDED[i].part, LANDED[i].part)[0]));
  EXPECT_FALSE(DataTest::isRegistered(classNames(NUM_LANDED, NUM_LANDED)[0])) << "add the class to LANDED";
}

TEST(TiAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  const long start = 25;
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(0, NUM_LANDED - 1), start, start + 200, atomicWeights());
  long at = start, materials = 0, separators = 0;
  for (const ClassRow& c : LANDED) {
    SCOPED_TRACE(testing::Message() << "class " << c.part);
    EXPECT_EQ(c.firstId, m[(FXint)at].getUniqueID());
    for (long i = at; i < at + c.records; ++i) {
      const bool separator = m[(FXint)i].getFullName() == Material::BREAK_STRING;
      (separator ? separators : materials)++;
      EXPECT_EQ("Ti", str(m[(FXint)i].getElementFamily()));
      EXPECT_EQ(separator, m[(FXint)i].getUniqueID() == -1);
    }
    at += c.records;
  }
  EXPECT_EQ(at, end);
  long expectedSeparators = 0;
  for (const ClassRow& c : LANDED) expectedSeparators += c.separators;
  EXPECT_EQ(expectedSeparators, separators);
  EXPECT_EQ(end - start - expectedSeparators, materials);
  EXPECT_EQ(-1, m[(FXint)end].getUniqueID());
}

}  // namespace
