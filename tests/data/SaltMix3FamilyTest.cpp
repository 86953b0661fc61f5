// The ternary salt mixture classes landed so far: what each appends (a table
// of counts, one row per class; a class registered without a row fails),
// loaded together in load order, and the list box "Salts (ternary
// mixtures)" (89) they fill once the last has landed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/SaltMix3TestSupport.h"
#include "data/SubsystemListBoxes.h"
#include "loader/LoadOrder.h"

namespace {

using namespace SaltMix3Test;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const std::vector<FamilyCountTable::ClassRow> LANDED = {
    // P00 and later
    {0, 39, 2, 88, 6782},
    {1, 18, 0, 62, 3809},

    // P02 and later
    {2, 21, 3, 64, 3815},
    {3, 23, 5, 48, 3864},
    {4, 17, 2, 61, 4052},
    {5, 15, 1, 60, 4073},
    {6, 19, 3, 56, 4102},
    {7, 24, 7, 53, 4181},
    {8, 16, 1, 60, 4620},
    {9, 26, 4, 82, 4677},
    {10, 35, 2, 132, -1},

    // P11 and later
    {11, 26, 8, 75, -1},
    {12, 30, 3, 81, -1},
};
// clang-format on

// The whole list box: 309 entries, 268 materials and 41 separators in the
// thirteen classes P00 to P12.
const FamilyCountTable::ListBoxTotals TERNARY_BOX = {89, 12, 268, 41};

}  // namespace

TEST(SaltMix3Family, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(LANDED, ternaryClassName);
  EXPECT_EQ(FamilyCountTable::classesOf(LANDED, ternaryClassName),
            DataTest::registeredOnly(ternaryClassNames(0, 99)));
}

TEST(SaltMix3Family, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(LANDED, ternaryClassName, atomicWeights(), expectTernaryRecord);
}

TEST(SaltMix3Family, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(LANDED, ternaryClassName, TERNARY_BOX);
}

TEST(SaltMix3Family, TheListBoxIsCompleteOnceEveryClassHasLanded) {
  SubsystemListBoxes::expectFamilyBoxFilledOnceComplete(LANDED, "zDefine3SaltMixP", TERNARY_BOX);
}

// The last binary classes, 302 to 353, and the thirteen ternary ones loaded
// together in load order: 1,065 entries, 122 of them separators, 943
// materials.
TEST(SaltMix3Family, TheLastBinaryAndTheTernaryClassesAppendTheirEntries) {
  std::vector<std::string> classes = SaltMix2Test::classNames(302, 353);
  for (const std::string& c : ternaryClassNames(0, 12)) classes.push_back(c);
  ASSERT_EQ(classes, DataTest::registeredOnly(classes));
  const Mixtures run(classes, 40);
  long separators = 0;
  for (long i = 0; i < run.count(); ++i)
    if (isSeparator(run.record(i))) ++separators;
  EXPECT_EQ(1065, run.count());
  EXPECT_EQ(122, separators);
}

// The loader runs the ternary classes right after the last binary one,
// zDefine2SaltMixP353, and opens list box 89 with them.
TEST(SaltMix3Family, FollowsTheBinaryMixturesInListBox89) {
  int n = 0;
  const LoadOrderFamily* families = LoadOrder::families(n);
  int ternary = -1;
  for (int f = 0; f < n && ternary < 0; ++f)
    if (std::string(families[f].classPrefix) == "zDefine3SaltMixP") ternary = f;
  ASSERT_GT(ternary, 0);
  EXPECT_EQ(std::string("zDefine2SaltMixP"), families[ternary - 1].classPrefix);
  EXPECT_EQ(353, families[ternary - 1].lastPart);
  EXPECT_EQ(89, families[ternary].listBoxId);
  EXPECT_EQ(0, families[ternary].firstPart);
  EXPECT_EQ(12, families[ternary].lastPart);
  EXPECT_EQ(2, families[ternary].digits);
}
