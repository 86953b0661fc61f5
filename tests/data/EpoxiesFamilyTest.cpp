// The epoxy, adhesive and underfill classes landed so far: each appends its
// records in load order, materials and separators as counted here, and no
// further class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace EpoxiesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    // P00 to P09: the HYSOL and LOCTITE electronic materials.
    {0, 16, 3, 88, 11136},
    {1, 13, 0, 87, 11378},
    {2, 13, 0, 84, 11139},
    {3, 8, 0, 90, 10437},
    {4, 10, 0, 93, 10963},
    {5, 13, 2, 90, 10967},
    {6, 13, 0, 84, 11162},
    {7, 15, 0, 83, 10973},
    {8, 13, 0, 88, 11184},
    {9, 16, 0, 71, 11196},
    // P10 to P19: the LOCTITE ABLESTIK die-attach and assembly materials.
    {10, 16, 0, 81, 11207},
    {11, 13, 0, 86, 11222},
    {12, 12, 0, 96, 10982},
    {13, 18, 0, 84, 11016},
    {14, 14, 0, 78, 11243},
    {15, 17, 0, 68, 11256},
    {16, 15, 3, 85, 11273},
    {17, 15, 1, 77, -1},
    {18, 17, 4, 71, 11000},
    {19, 17, 4, 86, -1},

    // P20 and later
    {20, 20, 4, 76, 11306},
    {21, 18, 5, 82, 11321},
    {22, 17, 5, 83, 10401},
    {23, 15, 4, 82, -1},
    {24, 8, 0, 84, 11062},
    {25, 12, 1, 81, 11039},
    {26, 20, 6, 70, -1},
    {27, 17, 2, 88, -1},
    {28, 18, 4, 70, 11045},
    {29, 14, 1, 70, 11367},
    {30, 15, 5, 94, -1},
    {31, 10, 1, 72, 11097},
    {32, 10, 2, 69, -1},
    {33, 11, 1, 90, -1},
    {34, 9, 0, 85, 11411},

    // P35 and later
    {35, 9, 0, 81, 11428},
    {36, 9, 0, 80, 11419},
    {37, 9, 0, 85, 11438},
    {38, 10, 3, 74, 11446},
    {39, 10, 3, 85, 11456},

    // P40 and later
    {40, 7, 0, 85, 11463},
    {41, 8, 1, 76, 11470},
    {42, 12, 3, 90, -1},
    {43, 8, 0, 95, 11603},
    {44, 15, 5, 79, -1},

    // P45 and later
    {45, 17, 6, 82, -1},
    {46, 14, 3, 57, -1},
    {47, 10, 1, 50, 947},
    {48, 6, 1, 66, -1},
};
// clang-format on

// The list box "Epoxies, Adhesives, && Underfills" (40) of P00 to P48 holds
// 558 materials and 84 separators.
const FamilyCountTable::ListBoxTotals EPOXIES_BOX = {40, 48, 558, 84};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(EpoxiesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(EpoxiesFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, EPOXIES_BOX);
}

// Every record is carbon-based (some filled with silver, silica or gold);
// a material is an epoxy, an acrylic, an acrylate, a modified silane
// polymer, a bismaleimide (5 or 6) or a polyester (58), or names no type.
TEST(EpoxiesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, nullptr, [](const Material& r, bool separator) {
        const std::string family = str(r.getElementFamily());
        EXPECT_TRUE(family.empty() || family[0] == 'C') << r.getUniqueID();
        if (separator) return;
        const int type = (int)r.getGenericPolymerType();
        EXPECT_TRUE(type == EP_TYPE || type == ACRYLIC_TYPE || type == ACRYLATE_TYPE || type == MSP_TYPE || type == 5 ||
                    type == 6 || type == 58 || type == 0)
            << r.getUniqueID();
      });
}

}  // namespace
