// The aluminium alloy classes compiled in so far, loaded together in load
// order: what each appends (records, separators, materials) and the totals
// of the family's list box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AlAlloysTestSupport.h"
#include "model/Material.h"

namespace {

struct ClassFigures {
  int part;
  long records, separators;
  long firstId;  // -1: the class opens with a separator
};

// Every aluminium class that has landed, in load order; a class that lands
// adds its row here.
const ClassFigures LANDED[] = {
    {0, 3, 0, 21},
    {1, 2, 1, -1},
    {2, 2, 0, 24},
    {3, 2, 1, -1},
};

}  // namespace

TEST(AlAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  const std::vector<std::string> all = AlAlloysTest::classNames(0, 83);
  size_t registered = 0;
  for (const std::string& c : all) registered += DataTest::isRegistered(c);
  EXPECT_EQ(sizeof(LANDED) / sizeof(LANDED[0]), registered);
  for (const ClassFigures& c : LANDED)
    EXPECT_TRUE(DataTest::isRegistered(AlAlloysTest::classNames(c.part, c.part)[0])) << c.part;
}

TEST(AlAlloysFamily, EachClassAppendsItsRecordsWithoutGaps) {
  std::vector<std::string> classes;
  for (const ClassFigures& c : LANDED) classes.push_back(AlAlloysTest::classNames(c.part, c.part)[0]);
  const long start = 1093;  // where the nickel alloys end in the whole database
  long expectedEnd = start, materials = 0, separators = 0;
  for (const ClassFigures& c : LANDED) expectedEnd += c.records;
  FXArray<Material> m;
  ASSERT_EQ(expectedEnd, DataTest::load(m, classes, start, expectedEnd + 10));
  long at = start;
  for (const ClassFigures& c : LANDED) {
    SCOPED_TRACE(testing::Message() << "class " << c.part);
    EXPECT_EQ(c.firstId, m[(FXint)at].getUniqueID());
    long seps = 0;
    for (long i = at; i < at + c.records; ++i) {
      const Material& r = m[(FXint)i];
      if (r.getFullName() == Material::BREAK_STRING) {
        ++seps;
        EXPECT_EQ(-1, r.getUniqueID());
        EXPECT_EQ(0, DataTest::countDataSets(r));
      } else {
        EXPECT_GT(r.getUniqueID(), 0);
        EXPECT_GT(DataTest::countDataSets(r), 0);
        EXPECT_EQ("Al", AlAlloysTest::str(r.getElementFamily()));
      }
    }
    EXPECT_EQ(c.separators, seps);
    separators += seps;
    materials += c.records - seps;
    at += c.records;
  }
  EXPECT_EQ(-1, m[(FXint)at].getUniqueID());
  EXPECT_EQ(7, materials);
  EXPECT_EQ(2, separators);
}
