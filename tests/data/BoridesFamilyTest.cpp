// The boride classes landed so far: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/BoridesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace BoridesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
struct ClassRow {
  int part;
  long records, separators;
  int dataSets;
  long firstId;
};
const ClassRow LANDED[] = {
    {0, 30, 10, 96, 15819},
    {1, 13, 5, 65, -1},
    {2, 23, 7, 87, -1},
};
constexpr int NUM_LANDED = sizeof LANDED / sizeof LANDED[0];

TEST(BoridesFamily, TheLandedClassesAreTheRegisteredOnes) {
  for (int i = 0; i < NUM_LANDED; ++i) EXPECT_TRUE(DataTest::isRegistered(classNames(LANDED[i].part, LANDED[i].part)[0]));
  EXPECT_FALSE(DataTest::isRegistered(classNames(NUM_LANDED, NUM_LANDED)[0])) << "add the class to LANDED";
}

// Every separator is a bare divider with a family tag; every material has a
// unique ID of its own, a composition with its molecular weight, and data.
TEST(BoridesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  const long start = 25;
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(0, NUM_LANDED - 1), start, start + 600, atomicWeights());
  long at = start;
  std::set<long> ids;
  for (const ClassRow& c : LANDED) {
    SCOPED_TRACE(testing::Message() << "class " << c.part);
    EXPECT_EQ(c.firstId, m[(FXint)at].getUniqueID());
    long separators = 0;
    int sets = 0;
    for (long i = at; i < at + c.records; ++i) {
      const Material& r = m[(FXint)i];
      const bool separator = r.getFullName() == Material::BREAK_STRING;
      if (separator) ++separators;
      EXPECT_EQ(separator, r.getUniqueID() == -1) << i - start;
      EXPECT_EQ(separator, DataTest::countDataSets(r) == 0) << i - start;
      EXPECT_FALSE(str(r.getElementFamily()).empty()) << i - start;
      if (!separator) {
        EXPECT_TRUE(ids.insert(r.getUniqueID()).second) << "unique ID " << r.getUniqueID() << " twice";
        EXPECT_NE(std::string::npos, str(r.getComposition()).find("MW =")) << str(r.getFullName());
        EXPECT_GT(r.getMolecularWeight(), 1.0) << str(r.getFullName());
      }
      sets += DataTest::countDataSets(r);
    }
    EXPECT_EQ(c.separators, separators);
    EXPECT_EQ(c.dataSets, sets);
    at += c.records;
  }
  EXPECT_EQ(at, end);
  EXPECT_EQ(-1, m[(FXint)end].getUniqueID());
}

}  // namespace
