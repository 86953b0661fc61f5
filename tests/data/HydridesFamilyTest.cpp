// The hydride classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table; the loader files
// them in the list box "Hydrides" (12).
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/HydridesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace HydridesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 21, 0, 143, 15821},
};

constexpr int HYDRIDES_BOX = 12;

std::string className(int part) { return classNames(part, part)[0]; }

TEST(HydridesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every compound has its formula weight from the atomic weights, except the
// vanadium-hydrogen phase, described by its atom per cent alone.
TEST(HydridesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, atomicWeights(), [](const Material& r, bool separator) {
        EXPECT_FALSE(separator) << str(r.getFullName());
        const bool formula = r.getUniqueID() != 16559;
        EXPECT_EQ(formula, str(r.getComposition()).find("MW =") != std::string::npos) << str(r.getFullName());
        EXPECT_EQ(formula, r.getMolecularWeight() > 2.0) << str(r.getFullName());
      });
}

// The whole database's list box 12 holds exactly the landed hydrides, in
// their order, as hydrides.
TEST(HydridesFamily, TheLandedClassesFillTheHydridesListBox) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[HYDRIDES_BOX];
  const Hydrides landed(0, 0, 25, 21);
  ASSERT_EQ(landed.count(), box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(21, box.count);
  EXPECT_EQ(MaterialTypes::HYDRIDES, box.type);
  for (long i = 0; i < landed.count(); ++i) {
    const Material& m = db.materials[(FXint)(box.firstIndex + i)];
    EXPECT_EQ(landed.record(i).getUniqueID(), m.getUniqueID()) << i;
    EXPECT_EQ(str(landed.record(i).getComposition()), str(m.getComposition())) << i;
    EXPECT_EQ(HYDRIDES_BOX, m.getListBoxIndex()) << i;
    EXPECT_EQ(MaterialTypes::HYDRIDES, m.getMaterialType()) << i;
  }
}

}  // namespace
