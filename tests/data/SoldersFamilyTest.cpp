// The solder and fusible-alloy classes landed so far: each appends its
// records in load order, materials and separators as counted here, every
// record with an element family, every material with a composition (its
// own or its sets' tested one) and its solidus not above its liquidus, and
// no further class of the family is registered without a row in this table.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/SoldersTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

namespace {

using namespace SoldersTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
struct ClassRow {
  int part;
  long records, separators;
  int dataSets;
  long firstId;
};
const ClassRow LANDED[] = {
    {0, 12, 0, 68, 2736},
    {1, 1, 0, 114, 2738},
    {2, 13, 0, 112, 2739},
    {3, 5, 1, 91, -1},
    {4, 6, 0, 70, 2747},
    {5, 10, 1, 105, 2750},
};
constexpr int NUM_LANDED = sizeof LANDED / sizeof LANDED[0];

TEST(SoldersFamily, TheLandedClassesAreTheRegisteredOnes) {
  for (int i = 0; i < NUM_LANDED; ++i) EXPECT_TRUE(DataTest::isRegistered(classNames(LANDED[i].part, LANDED[i].part)[0]));
  EXPECT_FALSE(DataTest::isRegistered(classNames(NUM_LANDED, NUM_LANDED)[0])) << "add the class to LANDED";
}

TEST(SoldersFamily, ClassesAppendTheirRecordsInLoadOrder) {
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
      EXPECT_EQ(separator, r.getUniqueID() == -1) << "record " << i - start;
      EXPECT_EQ(separator, DataTest::countDataSets(r) == 0) << "record " << i - start;
      if (!separator) {
        EXPECT_TRUE(ids.insert(r.getUniqueID()).second) << "unique ID " << r.getUniqueID() << " twice";
        EXPECT_FALSE(str(r.getElementFamily()).empty()) << str(r.getFullName());
        EXPECT_EQ(std::string::npos, str(r.getComposition()).find("error")) << str(r.getFullName());
        // A record without a composition of its own carries the tested
        // alloy's on each of its sets.
        if (str(r.getComposition()).empty()) {
          DataTest::forEachDataSet(r, [&](int p, int q, int o, const BlockOfData& d) {
            EXPECT_FALSE(str(d.getComposition()).empty()) << str(r.getFullName()) << " " << p << "|" << q << "|" << o;
          });
        }
        if (r.getTsol() > 0.1 && r.getTliq() > 0.1) {
          EXPECT_LE(r.getTsol(), r.getTliq()) << str(r.getFullName());
        }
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
