// The copper alloy classes compiled in so far, in load order: what each
// appends alone and what they append together to the list box "Copper alloys".
#include <gtest/gtest.h>

#include <string>

#include "data/CuAlloysTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

using namespace CuAlloysTest;

namespace {

// The classes landed: part, records, of them separators, data sets (-1: not
// counted), first unique ID.
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 1, 0, -1, 734},
    {1, 1, 0, -1, 735},
    {2, 2, 0, -1, 736},
    {3, 3, 0, -1, 738},
    {4, 1, 0, -1, 741},
    {5, 2, 0, -1, 742},
    {6, 4, 1, -1, -1},
    {7, 7, 1, -1, 747},
    {8, 2, 1, -1, -1},
    {9, 5, 0, -1, 753},
    {10, 4, 0, -1, 757},
    {11, 3, 1, -1, -1},
    {12, 3, 0, -1, 9745},
    {13, 3, 1, -1, 9667},
    {14, 2, 0, -1, 764},
    {15, 3, 1, -1, -1},
    {16, 5, 0, -1, 9753},
    {17, 6, 1, -1, -1},
    {18, 1, 0, -1, 769},
    {19, 4, 0, 90, 9746},
    {20, 5, 1, 94, -1},
    {21, 4, 0, 126, 12437},
    {22, 5, 0, 114, 9675},
    {23, 5, 2, 104, 12438},
    {24, 4, 1, 111, 9680},
    {25, 4, 1, 205, -1},
    {26, 4, 1, 127, 9756},
    {27, 8, 2, 127, 12448},
    {28, 10, 3, 181, -1},
    {29, 7, 2, 172, -1},
    {30, 8, 1, 146, 9697},
    {31, 8, 3, 191, -1},
    {32, 6, 2, 165, -1},
    {33, 5, 1, 82, 9710},
    {34, 7, 2, 152, -1},
    {35, 6, 3, 112, -1},
    {36, 2, 0, 86, 782},
    {37, 10, 4, 163, -1},
    {38, 6, 1, 150, 786},
    {39, 2, 0, 47, 9722},
    {40, 1, 0, 150, 789},
    {41, 4, 0, 113, 16373},
    {42, 4, 1, 113, -1},
    {43, 6, 2, 170, -1},
    {44, 5, 1, 93, 12440},
    {45, 5, 2, 111, -1},
    {46, 5, 1, 120, 9733},
    {47, 5, 1, 85, 16214},
    {48, 4, 1, 108, 797},
    {49, 5, 1, 177, 9737},
    {50, 6, 1, 138, 9739},
    {51, 5, 2, 112, 12449},
    {52, 9, 3, 87, -1},
    {53, 6, 1, 107, -1},
    {54, 4, 1, 45, 12384},
    {55, 2, 0, 66, 799},
    {56, 9, 2, 91, -1},
    {57, 8, 1, 90, 12394},
    {58, 9, 3, 81, -1},
    {59, 5, 1, 78, 12403},
    {60, 9, 2, 92, 12406},
    {61, 8, 1, 91, 12412},
    {62, 7, 1, 145, 12418},
    {63, 7, 1, 99, 808},
    {64, 8, 1, 92, 12427},
    {65, 9, 3, 114, -1},
    {66, 4, 0, 101, 12352},
    {67, 5, 0, 107, 12356},
    {68, 7, 2, 98, 12362},
    {69, 7, 2, 89, 12366},
    {70, 2, 0, 21, 813},
    {71, 2, 1, 139, -1},
    {72, 1, 0, 212, 815},
    {73, 2, 1, 120, -1},
    {74, 12, 0, 78, 16249},
    {75, 11, 1, 71, -1},
    {76, 24, 3, 103, 15349},
    {77, 24, 6, 60, -1},
    {78, 20, 2, 125, -1},
    {79, 17, 1, 64, -1},
    {80, 38, 5, 118, -1},
    {81, 24, 2, 60, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

}  // namespace

TEST(CuAlloysFamily, EveryRegisteredClassHasItsRow) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(CuAlloysFamily, EachClassAppendsItsRecords) {
  for (const FamilyCountTable::ClassRow& c : LANDED) expectAppends({c.part, c.records, c.separators, c.firstId}, 30);
}

// Loaded one after the other, the classes append their records without gaps
// and with unique IDs of their own; every material names copper in its
// element family ("Cu", or with its partner as "Al Cu", "Cu Bi", "Co Cu",
// "Cu Co" or "Cu Ni") but the bismuth-rich 25 Cu - 75 Bi alloy, filed under
// bismuth.
TEST(CuAlloysFamily, TogetherTheyAppendTheirSum) {
  const long BISMUTH_RICH = 12273;
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, nullptr, [&](const Material& r, bool separator) {
        if (separator) return;
        const std::string family = str(r.getElementFamily());
        if (r.getUniqueID() == BISMUTH_RICH) {
          EXPECT_EQ("Bi", family);
        } else {
          EXPECT_TRUE(family == "Cu" || family == "Al Cu" || family == "Cu Bi" || family == "Co Cu" ||
                      family == "Cu Co" || family == "Cu Ni")
              << r.getUniqueID() << ": " << family;
        }
      });
}
