// The PBT classes landed so far: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table; the loader files them in
// the list box "PBT (polybutylene terephthalate) && PBT/PET" (49).
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PBTsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PBTsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    // P00 and later

    {0, 8, 2, 108, 15095},
    {1, 6, 1, 84, -1},
    {2, 6, 2, 90, -1},
    {3, 4, 0, 80, 9862},
    {4, 3, 0, 78, 3357},
    {5, 6, 0, 95, 12978},
    {6, 4, 0, 75, 12985},
    {7, 6, 2, 68, 12988},
    {8, 1, 0, 39, 12991},
    {9, 1, 0, 65, 12992},
    {10, 1, 0, 65, 12993},
    {11, 4, 0, 85, 12994},
    {12, 2, 0, 65, 12998},
    // P13 and later
    {13, 4, 0, 78, 13000},
    {14, 6, 1, 75, -1},
    {15, 2, 0, 71, 13009},
    {16, 2, 1, 67, -1},
    {17, 8, 2, 85, 13011},
    {18, 5, 1, 80, -1},
    {19, 5, 1, 87, -1},
    {20, 4, 0, 86, 13022},
    {21, 4, 0, 82, 9880},
    {22, 5, 1, 83, 13027},

    // P23 and later
    {23, 6, 2, 74, 9873},
    {24, 6, 1, 77, -1},
    {25, 7, 2, 80, 13033},
    {26, 8, 2, 84, 13034},
    {27, 9, 4, 82, -1},
    {28, 10, 2, 86, -1},
    {29, 8, 3, 88, -1},
    {30, 9, 3, 88, -1},

    // P31 and later
    {31, 6, 2, 94, -1},
    {32, 4, 1, 70, 2193},
    {33, 4, 0, 73, 11855},
    {34, 3, 1, 67, -1},
    {35, 3, 0, 81, 2186},
    {36, 5, 1, 64, 2188},
    {37, 7, 2, 87, 2195},
    {38, 4, 1, 83, -1},
    {39, 5, 1, 90, 2197},
    {40, 5, 0, 90, 12659},

    // P41 and later
    {41, 1, 0, 88, 3349},
    {42, 7, 1, 108, 12663},
    {43, 8, 2, 114, 10029},

    {44, 1, 0, 96, 3318},

    {45, 7, 1, 108, 12649},
    {46, 7, 1, 108, 10038},
    {47, 8, 2, 108, 10045},

    // P48 and later
    {48, 7, 1, 103, 12650},
    {49, 7, 1, 107, 10050},
    {50, 7, 1, 108, 10054},
    {51, 8, 2, 108, 12658},
    {52, 8, 2, 86, 10059},
    {53, 7, 1, 94, 9794},
    {54, 2, 0, 73, 3195},
    {55, 10, 1, 114, 9835},
    {56, 12, 2, 100, 3199},

    // P57 and later
    {57, 11, 2, 98, -1},
    {58, 7, 2, 85, -1},
    {59, 5, 0, 97, 13068},

};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PBTsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade is
// a PBT (or a PBT/ASA blend) of no molecular weight and of a filler content
// from 0 to 100 wt %, whose melting point, where one is given, lies above its
// glass transition.
TEST(PBTsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              const int type = (int)r.getGenericPolymerType();
                                              EXPECT_TRUE(isFamilyType(type)) << type;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                              EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              if (r.getTmp() > 0) {
                                                EXPECT_GT(r.getTmp(), r.getTg());
                                              }
                                            });
}

// The list box "PBT (polybutylene terephthalate) && PBT/PET" (49) is
// complete with every class from P00 to the last, P59: 336 entries, 272
// materials and 64 separators.
const FamilyCountTable::ListBoxTotals PBT_BOX = {49, 59, 272, 64};

TEST(PBTsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PBT_BOX);
}

}  // namespace
