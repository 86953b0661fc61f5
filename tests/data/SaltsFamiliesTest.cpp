// The single and complex salt classes landed so far, family by family (the
// bromides, chlorides, fluorides, iodides and sulfides of one anion, then
// the polyatomic salts): what each class appends (one row per class; a
// class registered without a row fails), each family's classes loaded
// together in load order, and where the loader files them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/SaltsTestSupport.h"
#include "data/SubsystemListBoxes.h"
#include "data/WeightedClassRun.h"
#include "loader/LoadOrder.h"

namespace {

// Each family: prefix, last part, list box, and its rows {class part,
// records, of which separators, data sets, first record's unique ID (-1
// for a separator)}.
// clang-format off
const FamilyCountTable::PrefixRows FAMILIES[] = {
    {"zDefineSaltsBromidesP", 4, 82, {
        // Bromides P00 and later
        {0, 6, 0, 69, 3463},
        {1, 10, 0, 90, 2439},
        {2, 5, 0, 93, 2440},
        {3, 10, 0, 95, 2442},
        {4, 5, 0, 51, 5967},
    }},
    {"zDefineSaltsChloridesP", 7, 82, {
        // Chlorides P00 and later
        {0, 10, 1, 117, -1},
        {1, 8, 0, 77, 2446},
        {2, 9, 0, 70, 3439},
        {3, 5, 0, 118, 2447},

        // Chlorides P04 and later
        {4, 12, 0, 141, 3458},
        {5, 8, 0, 75, 3446},
        {6, 13, 0, 105, 2451},
        {7, 1, 0, 10, 3454},
    }},
    {"zDefineSaltsFluoridesP", 4, 83, {
        // Fluorides P00 and later
        {0, 8, 0, 122, 9323},
        {1, 6, 0, 54, 7439},
        {2, 4, 0, 72, 2455},
        {3, 9, 0, 93, 2457},
        {4, 4, 0, 57, 2458},
    }},
    {"zDefineSaltsIodidesP", 3, 83, {
        // Iodides P00 and later
        {0, 11, 1, 104, -1},
        {1, 9, 0, 107, 3474},

        // Iodides P02 and later
        {2, 7, 0, 72, 3478},
        {3, 7, 0, 58, 2464},
    }},
    {"zDefineSaltsSulfidesP", 2, 84, {
        // Sulfides P00 and later
        {0, 28, 0, 132, 9325},
        {1, 42, 0, 139, 15791},
        {2, 40, 0, 139, 18258},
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
        {8, 10, 1, 88, 4950},
        {9, 15, 2, 106, 9318},
        {10, 14, 0, 83, 3495},
        {11, 15, 0, 80, 513},
        {12, 19, 1, 79, 610},
        {13, 16, 0, 79, 3545},
        {14, 14, 1, 72, 5637},
        {15, 19, 1, 134, 3535},

        // Multi P16 and later
        {16, 13, 0, 81, 3532},
        {17, 8, 0, 65, 16079},
    }},
};
// clang-format on

}  // namespace

TEST(SaltsFamilies, TheLandedClassesAreTheRegisteredOnes) { FamilyCountTable::expectEachFamilyRegistered(FAMILIES); }

TEST(SaltsFamilies, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectEachFamilyAppends(FAMILIES, ElementTest::atomicWeights());
}

// The bromides' and the first four chloride classes' records pass the salt
// record checks (aluminum bromide's expansion, whose mean coefficient is the
// compilation's own, and barium chloride's, whose notes keep the density's
// remark, are held by their class tests); the later classes' own tests
// hold theirs.
TEST(SaltsFamilies, TheBromidesAndFirstChloridesPassTheSaltRecordChecks) {
  FamilyCountTable::PrefixRows chlorides = FAMILIES[1];
  chlorides.rows.resize(4);
  ASSERT_EQ(3, chlorides.rows.back().part);
  for (const FamilyCountTable::PrefixRows& f : {FAMILIES[0], chlorides})
    FamilyCountTable::expectAppendInLoadOrder(f.rows, FamilyCountTable::classNameOf(f), ElementTest::atomicWeights(),
                                              [](const Material& r, bool) { SaltsTest::expectSaltRecord(r, {3463, 3436}); });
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
  for (const FamilyCountTable::PrefixRows& f : FAMILIES) {
    ASSERT_LT(at, n);
    EXPECT_EQ(std::string(f.prefix), families[at].classPrefix);
    EXPECT_EQ(f.listBox, families[at].listBoxId) << f.prefix;
    EXPECT_EQ(0, families[at].firstPart) << f.prefix;
    EXPECT_EQ(f.lastPart, families[at].lastPart) << f.prefix;
    ++at;
  }
}

// The whole subsystem, every class the load order names compiled in: 573
// entries, 546 materials, filling the list boxes "Salts (monatomic; Br &
// Cl)" (82), "Salts (monatomic; F & I)" (83), "Salts (monatomic; S)" (84)
// and "Salts (polyatomic)" (81) of the loaded database.
TEST(SaltsFamilies, TheSubsystemFillsItsListBoxes) {
  const SubsystemListBoxes::Totals t = SubsystemListBoxes::expectBoxesFilled({{82, "zDefineSaltsBromidesP", 5, 36, 36},
                                                                              {82, "zDefineSaltsChloridesP", 8, 66, 65},
                                                                              {83, "zDefineSaltsFluoridesP", 5, 31, 31},
                                                                              {83, "zDefineSaltsIodidesP", 4, 34, 33},
                                                                              {84, "zDefineSaltsSulfidesP", 3, 110, 110},
                                                                              {81, "zDefineSaltsMultiP", 18, 296, 271}});
  EXPECT_EQ(573, t.entries);
  EXPECT_EQ(546, t.materials);
  SubsystemListBoxes::expectLoadedBoxes({{82, 102, 101}, {83, 65, 64}, {84, 110, 110}, {81, 296, 271}});
}
