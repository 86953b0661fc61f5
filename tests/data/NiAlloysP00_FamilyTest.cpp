// The nickel-alloy classes together: what each class appends (a table of
// counts), the whole run loaded in load order, right after the last iron
// alloy class and into list box 2, and the separators between the groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"
#include "loader/LoadOrder.h"

using namespace NiAlloysTest;

namespace {

/// What a class appends: records, materials and separators among them, and
/// its curve and single-value data sets.
struct ClassCounts {
  int part;
  int records, materials, separators, curves, singles;
};

const ClassCounts CLASSES[] = {
    {0, 3, 3, 0, 76, 0},
    {1, 3, 3, 0, 37, 13},
    {2, 2, 1, 1, 66, 0},
    {3, 4, 3, 1, 87, 5},
    {4, 2, 2, 0, 15, 0},
    {5, 1, 1, 0, 113, 0},
    {6, 3, 2, 1, 22, 6},
    {7, 1, 1, 0, 77, 15},
    {8, 5, 5, 0, 53, 26},
    {9, 3, 3, 0, 53, 0},
    {10, 2, 1, 1, 75, 3},
    {11, 1, 1, 0, 134, 0},
    {12, 1, 1, 0, 154, 0},
    {13, 2, 2, 0, 79, 2},
    {14, 1, 1, 0, 229, 78},
    {15, 3, 3, 0, 73, 0},
    {16, 1, 1, 0, 17, 5},
    {17, 1, 1, 0, 72, 0},
    {18, 1, 1, 0, 109, 0},
    {19, 1, 1, 0, 62, 0},
    {20, 1, 1, 0, 75, 0},
    {21, 1, 1, 0, 32, 0},
    {22, 1, 1, 0, 273, 4},
    {23, 3, 3, 0, 83, 23},
    {24, 1, 1, 0, 307, 0},
    {25, 1, 1, 0, 20, 8},
    {26, 1, 1, 0, 81, 2},
    {27, 1, 1, 0, 11, 2},
    {28, 1, 1, 0, 357, 0},
    {29, 2, 2, 0, 100, 1},
    {30, 5, 4, 1, 70, 1},
    {31, 4, 3, 1, 83, 1},
    {32, 8, 7, 1, 86, 2},
    {33, 3, 3, 0, 81, 1},
    {34, 3, 3, 0, 96, 2},
    {35, 6, 5, 1, 84, 6},
    {36, 5, 5, 0, 56, 61},
    {37, 2, 1, 1, 36, 2},
    {38, 1, 1, 0, 232, 0},
    {39, 2, 2, 0, 43, 0},
    {40, 1, 1, 0, 180, 0},
    {41, 4, 4, 0, 17, 3},
    {42, 1, 1, 0, 268, 0},
    {43, 1, 1, 0, 135, 0},
    {44, 5, 4, 1, 51, 2},
    {45, 6, 4, 2, 85, 2},
    {46, 6, 6, 0, 97, 1},
    {47, 1, 1, 0, 84, 0},
    {48, 1, 1, 0, 15, 4},
    {49, 1, 1, 0, 235, 2},
    {50, 1, 1, 0, 97, 2},
    {51, 5, 5, 0, 80, 0},
    {52, 2, 2, 0, 43, 3},
    {53, 1, 1, 0, 82, 0},
    {54, 1, 1, 0, 230, 2},
    {55, 3, 2, 1, 24, 0},
    {56, 1, 1, 0, 162, 0},
    {57, 1, 1, 0, 425, 0},
    {58, 3, 3, 0, 62, 0},
    {59, 1, 1, 0, 110, 0},
    {60, 1, 1, 0, 7, 0},
    {61, 1, 1, 0, 249, 24},
    {62, 2, 2, 0, 47, 0},
    {63, 1, 1, 0, 111, 33},
    {64, 1, 1, 0, 40, 0},
    {65, 1, 1, 0, 104, 0},
    {66, 2, 1, 1, 109, 2},
    {67, 1, 1, 0, 8, 0},
    {68, 1, 1, 0, 197, 0},
    {69, 3, 3, 0, 56, 0},
    {70, 7, 5, 2, 73, 24},
    {71, 1, 1, 0, 190, 0},
    {72, 3, 3, 0, 75, 2},
    {73, 4, 4, 0, 83, 1},
    {74, 2, 1, 1, 72, 0},
    {75, 4, 4, 0, 30, 5},
    {76, 4, 4, 0, 51, 1},
    {77, 2, 2, 0, 9, 1},
    {78, 1, 1, 0, 60, 0},
    {79, 3, 3, 0, 57, 0},
    {80, 6, 6, 0, 64, 3},
    {81, 1, 1, 0, 51, 0},
    {82, 1, 1, 0, 139, 0},
};

constexpr int LANDED = sizeof CLASSES / sizeof CLASSES[0];

const Alloys& landed() {
  static const Alloys a(0, LANDED - 1);
  return a;
}

}  // namespace

TEST(NiAlloysFamily, EachClassAppendsItsCounts) {
  for (const ClassCounts& c : CLASSES) {
    SCOPED_TRACE(testing::Message() << "zDefineNiAlloysP" << c.part);
    const Alloys a(c.part, c.part);
    ASSERT_EQ(c.records, a.records());
    int materials = 0, separators = 0, curves = 0, singles = 0;
    for (long i = 0; i < a.records(); ++i) {
      const Material& m = a.record(i);
      const bool separator = m.getFullName() == "-----";
      ++(separator ? separators : materials);
      if (separator) {
        EXPECT_EQ(-1, m.getUniqueID());
        EXPECT_EQ(0, DataTest::countDataSets(m));
      }
      const SetCounts n = countSets(m);
      curves += n.curves;
      singles += n.singles;
    }
    EXPECT_EQ(c.materials, materials);
    EXPECT_EQ(c.separators, separators);
    EXPECT_EQ(c.curves, curves);
    EXPECT_EQ(c.singles, singles);
  }
}

// Loaded together the classes append their records one after the other, in
// part order, with no gap and nothing written past the last.
TEST(NiAlloysFamily, TheClassesLoadInOrder) {
  const Alloys& all = landed();
  long expected = 0;
  for (const ClassCounts& c : CLASSES) expected += c.records;
  ASSERT_EQ(expected, all.records());
  long at = 0;
  for (const ClassCounts& c : CLASSES) {
    const Alloys one(c.part, c.part);
    for (long i = 0; i < c.records; ++i) {
      EXPECT_EQ(one.record(i).getUniqueID(), all.record(at + i).getUniqueID()) << c.part << " " << i;
      EXPECT_EQ(str(one.record(i).getFullName()), str(all.record(at + i).getFullName()));
      EXPECT_EQ(DataTest::countDataSets(one.record(i)), DataTest::countDataSets(all.record(at + i)));
    }
    at += c.records;
  }
  EXPECT_EQ(-1, all.record(at).getUniqueID());
  EXPECT_EQ("", str(all.record(at).getFullName()));
}

TEST(NiAlloysFamily, UniqueIdsAreDistinctAndFamiliesNamed) {
  const Alloys& all = landed();
  std::vector<long> seen;
  for (long i = 0; i < all.records(); ++i) {
    const Material& m = all.record(i);
    const std::string family = str(m.getElementFamily());
    EXPECT_TRUE(family == "Ni" || family == "Ni Fe" || family == "Fe Ni" || family == "Fe")
        << str(m.getFullName()) << ": " << family;
    if (m.getUniqueID() < 0) continue;
    for (long s : seen) EXPECT_NE(s, m.getUniqueID());
    seen.push_back(m.getUniqueID());
    expectOwnIdentifiers(m);
  }
}

// The nickel-alloy subsystems landed whole, each a run of classes: P00 to
// P43 with 100 entries, 91 of them materials, the start of list box 2, P44
// to P61 with 41 entries, 37 of them materials, and P72 to P82 with 31
// entries, 30 of them materials.
TEST(NiAlloysFamily, TheSubsystemsHoldTheirEntries) {
  struct Subsystem {
    int first, last;
    long entries;
    int materials;
  };
  for (const Subsystem& s : {Subsystem{0, 43, 100, 91}, Subsystem{44, 61, 41, 37}, Subsystem{72, 82, 31, 30}}) {
    SCOPED_TRACE(testing::Message() << "P" << s.first << " to P" << s.last);
    const Alloys run(s.first, s.last);
    ASSERT_EQ(s.entries, run.records());
    int materials = 0;
    for (long i = 0; i < run.records(); ++i)
      if (run.record(i).getUniqueID() > 0) ++materials;
    EXPECT_EQ(s.materials, materials);
  }
}

// The loader runs the family right after the iron alloys and fills list box
// 2 with it; every landed class is registered under the name it expects.
TEST(NiAlloysFamily, FollowsTheIronAlloysInListBoxTwo) {
  int n = 0;
  const LoadOrderFamily* families = LoadOrder::families(n);
  int ni = -1;
  for (int f = 0; f < n; ++f)
    if (std::string(families[f].classPrefix) == "zDefineNiAlloysP") ni = f;
  ASSERT_GT(ni, 0);
  EXPECT_EQ(std::string("zDefineFeAlloysP"), families[ni - 1].classPrefix);
  EXPECT_EQ(162, families[ni - 1].lastPart);
  EXPECT_EQ(2, families[ni].listBoxId);
  EXPECT_EQ(0, families[ni].firstPart);
  for (const ClassCounts& c : CLASSES) {
    char name[LoadOrder::MAX_CLASS_NAME];
    LoadOrder::className(families[ni], c.part, name);
    EXPECT_EQ(classNames(c.part, c.part)[0], name);
    EXPECT_TRUE(DataTest::isRegistered(name)) << name;
  }
}
