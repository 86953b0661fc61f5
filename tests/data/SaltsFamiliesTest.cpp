// The single and complex salt classes landed so far, family by family (the
// bromides, chlorides, fluorides, iodides and sulfides of one anion, then
// the polyatomic salts): what each class appends (one row per class; a
// class registered without a row fails), each family's classes loaded
// together in load order, and where the loader files them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/WeightedClassRun.h"
#include "loader/LoadOrder.h"

namespace {

/// A family's class prefix, its last part and its rows: class part,
/// records, of which separators, data sets, and the first record's unique
/// ID (-1 for a separator).
struct SaltFamily {
  const char* prefix;
  int lastPart;
  int listBox;
  std::vector<FamilyCountTable::ClassRow> rows;
};

// clang-format off
const SaltFamily FAMILIES[] = {
    {"zDefineSaltsBromidesP", 4, 82, {
        // Bromides P00 and later
    }},
    {"zDefineSaltsChloridesP", 7, 82, {
        // Chlorides P00 and later

        // Chlorides P04 and later
    }},
    {"zDefineSaltsFluoridesP", 4, 83, {
        // Fluorides P00 and later
    }},
    {"zDefineSaltsIodidesP", 3, 83, {
        // Iodides P00 and later

        // Iodides P02 and later
        {2, 7, 0, 72, 3478},
        {3, 7, 0, 58, 2464},
    }},
    {"zDefineSaltsSulfidesP", 2, 84, {
        // Sulfides P00 and later
    }},
    {"zDefineSaltsMultiP", 17, 81, {
        // Multi P00 and later
        {0, 23, 2, 103, 5854},
        {1, 16, 1, 99, -1},
        {2, 20, 0, 109, 5850},
        {3, 31, 6, 97, -1},
        {4, 10, 1, 95, -1},
        {5, 20, 3, 101, 15940},
        {6, 21, 5, 95, 15969},
        {7, 12, 1, 90, 3508},

        // Multi P08 and later

        // Multi P16 and later
    }},
};
// clang-format on

FamilyCountTable::ClassName classNameOf(const SaltFamily& f) {
  const std::string prefix = f.prefix;
  return [prefix](int part) { return DataTest::range(prefix, part, part, 2)[0]; };
}

}  // namespace

TEST(SaltsFamilies, TheLandedClassesAreTheRegisteredOnes) {
  for (const SaltFamily& f : FAMILIES) {
    SCOPED_TRACE(f.prefix);
    const FamilyCountTable::ClassName name = classNameOf(f);
    if (!f.rows.empty()) FamilyCountTable::expectLandedAreRegistered(f.rows, name);
    EXPECT_EQ(FamilyCountTable::classesOf(f.rows, name),
              DataTest::registeredOnly(DataTest::range(f.prefix, 0, 99, 2)))
        << "add the class to the family's rows";
  }
}

TEST(SaltsFamilies, ClassesAppendTheirRecordsInLoadOrder) {
  for (const SaltFamily& f : FAMILIES) {
    SCOPED_TRACE(f.prefix);
    if (!f.rows.empty())
      FamilyCountTable::expectAppendInLoadOrder(f.rows, classNameOf(f), ElementTest::atomicWeights());
  }
}

// The loader runs the six families in this order right after the ceramic
// matrix composites, each over its parts from 0, into its list box.
TEST(SaltsFamilies, FollowTheCeramicMatrixCompositesInTheirListBoxes) {
  int n = 0;
  const LoadOrderFamily* families = LoadOrder::families(n);
  int first = -1;
  for (int f = 0; f < n && first < 0; ++f)
    if (std::string(families[f].classPrefix) == FAMILIES[0].prefix) first = f;
  ASSERT_GT(first, 0);
  EXPECT_EQ(std::string("zDefineCeramicMatrixCompositesP"), families[first - 1].classPrefix);
  int at = first;
  for (const SaltFamily& f : FAMILIES) {
    ASSERT_LT(at, n);
    EXPECT_EQ(std::string(f.prefix), families[at].classPrefix);
    EXPECT_EQ(f.listBox, families[at].listBoxId) << f.prefix;
    EXPECT_EQ(0, families[at].firstPart) << f.prefix;
    EXPECT_EQ(f.lastPart, families[at].lastPart) << f.prefix;
    ++at;
  }
}
