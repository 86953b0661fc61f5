// The copper alloy classes compiled in so far, in load order: what each
// appends and what they append together to the list box "Copper alloys".
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/CuAlloysTestSupport.h"
#include "model/Material.h"

using namespace CuAlloysTest;

namespace {

// The classes landed: part, records, of them separators, first unique ID.
const ClassRun LANDED[] = {
    {0, 1, 0, 734},
    {1, 1, 0, 735},
    {2, 2, 0, 736},
    {3, 3, 0, 738},
    {4, 1, 0, 741},
    {5, 2, 0, 742},
    {6, 4, 1, -1},
    {7, 7, 1, 747},
    {8, 2, 1, -1},
    {9, 5, 0, 753},
    {10, 4, 0, 757},
    {11, 3, 1, -1},
    {12, 3, 0, 9745},
    {13, 3, 1, 9667},
    {14, 2, 0, 764},
    {15, 3, 1, -1},
    {16, 5, 0, 9753},
    {17, 6, 1, -1},
    {18, 1, 0, 769},
};
const int LANDED_CLASSES = sizeof LANDED / sizeof LANDED[0];

}  // namespace

// A class compiled in without its row here fails: up to the one after the
// last landed class, a class is registered exactly when it has a row.
TEST(CuAlloysFamily, EveryRegisteredClassHasItsRow) {
  const int last = LANDED[LANDED_CLASSES - 1].part;
  for (int part = 0; part <= last + 1; ++part) {
    bool listed = false;
    for (const ClassRun& c : LANDED) listed = listed || c.part == part;
    EXPECT_EQ(listed, DataTest::isRegistered(classNames(part, part)[0])) << part;
  }
}

TEST(CuAlloysFamily, EachClassAppendsItsRecords) {
  for (const ClassRun& c : LANDED) expectAppends(c, 30);
}

// Loaded one after the other, the classes append their records without gaps
// and with unique IDs of their own.
TEST(CuAlloysFamily, TogetherTheyAppendTheirSum) {
  long records = 0, separators = 0;
  for (const ClassRun& c : LANDED) {
    records += c.records;
    separators += c.separators;
  }
  // the landed classes by name: a class still missing between them leaves no gap
  std::vector<std::string> names;
  for (const ClassRun& c : LANDED) names.push_back(classNames(c.part, c.part)[0]);
  FXArray<Material> loaded;
  EXPECT_EQ(records, DataTest::load(loaded, names, 0, records + 5));
  long breaks = 0;
  std::set<long> ids;
  for (int i = 0; i < records; ++i) {
    const Material& m = loaded[(FXint)i];
    if (str(m.getFullName()) == Material::BREAK_STRING.text()) {
      ++breaks;
      EXPECT_EQ(0, DataTest::countDataSets(m)) << i;
    } else {
      EXPECT_TRUE(ids.insert(m.getUniqueID()).second) << "unique ID " << m.getUniqueID() << " twice";
      EXPECT_EQ("Cu", str(m.getElementFamily())) << i;
    }
  }
  EXPECT_EQ(separators, breaks);
  EXPECT_EQ(records - separators, (long)ids.size());
}
