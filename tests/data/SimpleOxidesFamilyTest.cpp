// The simple-oxide classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/SimpleOxidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SimpleOxidesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
struct ClassRow {
  int part;
  long records, separators;
  int dataSets;
  long firstId;
};
const ClassRow LANDED[] = {
    {0, 2, 1, 6, 2646},
    {1, 1, 0, 118, 2648},
    {2, 13, 4, 87, 2649},
    {3, 8, 4, 77, -1},
};
constexpr int NUM_LANDED = sizeof LANDED / sizeof LANDED[0];

TEST(SimpleOxidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  for (int i = 0; i < NUM_LANDED; ++i) EXPECT_TRUE(DataTest::isRegistered(classNames(LANDED[i].part, LANDED[i].part)[0]));
  EXPECT_FALSE(DataTest::isRegistered(classNames(NUM_LANDED, NUM_LANDED)[0])) << "add the class to LANDED";
}

TEST(SimpleOxidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  const long start = 25;
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(0, NUM_LANDED - 1), start, start + 400, atomicWeights());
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
      EXPECT_EQ(separator, r.getUniqueID() == -1);
      EXPECT_FALSE(str(r.getElementFamily()).empty()) << "record " << i - start;
      if (!separator) {
        EXPECT_TRUE(ids.insert(r.getUniqueID()).second) << "unique ID " << r.getUniqueID() << " twice";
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

// Every material of the family has a composition; where it states a
// molecular weight the record holds that weight, and none otherwise.
TEST(SimpleOxidesFamily, MaterialsCarryTheMolecularWeightTheirCompositionStates) {
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(0, NUM_LANDED - 1), 0, 400, atomicWeights());
  for (long i = 0; i < end; ++i) {
    const Material& r = m[(FXint)i];
    if (r.getFullName() == Material::BREAK_STRING) continue;
    const std::string composition = str(r.getComposition());
    EXPECT_FALSE(composition.empty()) << str(r.getFullName());
    if (composition.find("MW =") != std::string::npos) {
      EXPECT_GT(r.getMolecularWeight(), 1.0) << str(r.getFullName());
    } else {
      EXPECT_EQ(0.0, r.getMolecularWeight()) << str(r.getFullName());
    }
  }
}

}  // namespace
