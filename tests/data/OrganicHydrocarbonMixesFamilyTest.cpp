// The organic mixture classes: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const std::vector<FamilyCountTable::ClassRow> LANDED = {
    // P00 and later
    {0, 6, 1, 128, 17025},
    {1, 2, 1, 70, -1},
    {2, 3, 1, 134, 17271},
    {3, 2, 0, 140, 17146},
    {4, 7, 3, 156, 17148},

    // P05 and later
    {5, 2, 1, 103, -1},  // n-octane/n-dodecane
    {6, 2, 1, 73, -1},   // cyclohexane/n-dodecane from 20 mol %
    {7, 2, 0, 145, 17150},
    {8, 3, 1, 150, 17152},  // and cyclohexane/n-hexadecane from 20 mol %
    {9, 2, 0, 150, 17154},

    // P10 and later
    {10, 3, 1, 133, 17156},
    {11, 2, 0, 120, 17117},
    {12, 12, 3, 142, -1},
    {13, 2, 0, 140, 17676},
    {14, 7, 1, 115, 17678},
    {15, 6, 1, 25, -1},

    // P16 and later
    {16, 2, 1, 109, -1},
    {17, 2, 1, 102, -1},
    {18, 2, 1, 110, -1},
    {19, 1, 0, 110, 17694},
    {20, 1, 0, 110, 17695},
    {21, 31, 6, 112, -1},

    // P22 and later
    {22, 18, 2, 141, 17100},  // water with ethanol (the group's end), 1-propanol and 2-propanol (its start)
    {23, 23, 5, 138, 17057},  // water with 2-propanol (the group's end) and tert-butanol; alcohols with alkanes
    {24, 4, 1, 132, -1},      // ethanol with iso-octane
    {25, 4, 1, 132, -1},      // 2-butanol with iso-octane

    // P26 and later
    {26, 9, 3, 116, -1},
    {27, 3, 1, 106, 17576},
    {28, 11, 3, 150, 17250},
    {29, 1, 0, 94, 17159},
    {30, 1, 0, 82, 17158},

    // P31 and later
    {31, 6, 2, 93, -1},
    {32, 3, 1, 85, -1},
    {33, 2, 0, 90, 17275},
    {34, 5, 1, 108, 17281},
    {35, 4, 0, 36, 17285},

    // P36 and later
    {36, 2, 1, 75, -1},

    // P37 and later
    {37, 1, 0, 75, 17635},
    {38, 1, 0, 75, 17636},
    {39, 1, 0, 75, 17637},
    {40, 1, 0, 75, 17638},
    {41, 3, 1, 110, -1},
    {42, 4, 1, 120, 17652},

    // P43 and later
    {43, 5, 1, 105, 17685},
    {44, 4, 1, 120, 17689},

    // P45 and later
    {45, 3, 1, 115, 17791},
    {46, 2, 0, 120, 17793},
    {47, 1, 0, 60, 17795},
    {48, 3, 1, 132, -1},

    // P49 and later
    {49, 3, 1, 132, 17806},
    {50, 2, 0, 132, 17805},
    {51, 3, 1, 132, -1},

    // P52 and later
    {52, 3, 1, 77, 17807},
    {53, 2, 0, 110, 17811},
    {54, 3, 1, 110, 17815},
    {55, 3, 1, 110, 17818},

    // P56 and later
    {56, 5, 1, 36, -1},
    {57, 3, 1, 132, -1},
    {58, 1, 0, 66, 17835},
    {59, 9, 2, 96, 17836},

    // P60 and later
    {60, 22, 8, 144, -1},
    {61, 1, 0, 64, 17877},
    {62, 2, 1, 98, -1},
    {63, 1, 0, 108, 17879},
    {64, 3, 1, 128, -1},

    // P65 and later
    {65, 5, 2, 102, -1},
    {66, 2, 0, 74, 17990},
    {67, 3, 1, 127, -1},
    {68, 1, 0, 93, 17290},
    {69, 1, 0, 85, 17291},
    {70, 1, 0, 95, 17292},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(OrganicHydrocarbonMixesFamily, TheLandedClassesAreTheRegisteredOnes) {
  if (LANDED.empty()) GTEST_SKIP() << "no class of the family has landed yet";
  FamilyCountTable::expectLandedAreRegistered(LANDED, className);
}

// Each class's own test holds its records' identity; here the classes load
// together, one after the other.
TEST(OrganicHydrocarbonMixesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  if (LANDED.empty()) GTEST_SKIP() << "no class of the family has landed yet";
  FamilyCountTable::expectAppendInLoadOrder(LANDED, className, ElementTest::atomicWeights());
}

// The family's classes P00 to P70, loaded together on their own, append 306
// entries, 73 of them separators: 233 materials.
TEST(OrganicHydrocarbonMixesFamily, TheClassesAppendTheirEntries) {
  ASSERT_TRUE(DataTest::isRegistered(className(70)));
  const Mixtures loaded(classNames(0, 70), 25, 310);
  EXPECT_EQ(306, loaded.end() - loaded.start());
  EXPECT_EQ(73, loaded.separators());
}

}  // namespace
