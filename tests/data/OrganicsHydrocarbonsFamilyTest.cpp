// The organic compound classes: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 1, 0, 460, 2102},
    {1, 1, 0, 413, 2105},
    // P002 and later
    {2, 1, 0, 405, 2107},
    {3, 2, 0, 20, 2106},
    {4, 1, 0, 392, 2108},
    {5, 1, 0, 401, 2109},
    {6, 1, 0, 191, 17588},
    {7, 1, 0, 63, 17140},

    // P008 and later
    {8, 1, 0, 219, 2110},
    {9, 1, 0, 222, 2117},
    {10, 1, 0, 193, 2111},

    // P011 and later
    {11, 1, 0, 263, 17729},
    {12, 1, 0, 144, 17730},
    {13, 4, 0, 107, 17583},
    {14, 2, 0, 122, 17983},

    // P015 and later
    {15, 1, 0, 118, 17116},
    {16, 18, 0, 120, 17721},
    {17, 1, 0, 172, 2114},
    {18, 7, 0, 84, 18465},
    {19, 7, 0, 149, 18498},

    // P020 and later
    {20, 10, 1, 142, 17011},
    {21, 14, 1, 125, 17568},
    {22, 12, 0, 90, 18461},

    // P023 and later
    {23, 3, 1, 106, -1},
    {24, 1, 0, 171, 3427},

    // P025 and later
    {25, 2, 0, 6, 17980},
    {26, 1, 0, 205, 17783},

    // P027 and later
    {27, 16, 0, 137, 17986},
    {28, 1, 0, 113, 17781},
    {29, 2, 0, 144, 17248},

    // P030 and later
    {30, 16, 0, 69, 17996},
    {31, 2, 0, 131, 17560},
    {32, 21, 0, 84, 17562},
    {33, 11, 1, 143, 17697},
    {34, 7, 0, 122, 18049},

    // P035 and later
    {35, 13, 0, 141, 17114},

    // P036 and later
    {36, 11, 1, 136, 18474},
    {37, 23, 2, 126, 2119},
    {38, 21, 2, 63, 18037},

    // P039 and later
    {39, 2, 1, 217, -1},

    // P040 and later
    {40, 7, 1, 68, 17616},
    {41, 1, 0, 89, 17591},

    // P042 and later
    {42, 23, 0, 53, 18074},
    {43, 2, 1, 256, -1},

    // P044 and later
    {44, 3, 0, 145, 2126},

    // P045 and later
    {45, 3, 1, 110, 17038},
    {46, 6, 1, 151, 17558},

    // P047 and later
    {47, 14, 2, 143, 17718},
    {48, 19, 1, 126, 18610},
    {49, 14, 1, 111, 18627},

    // P050 and later
    {50, 19, 0, 136, 18639},
    {51, 23, 1, 111, 18658},
    {52, 24, 2, 119, -1},

    // P053 and later
    {53, 26, 3, 122, -1},
    {54, 23, 2, 91, 18715},
    {55, 36, 4, 87, -1},

    // P056 and later
    {56, 41, 4, 110, 18196},
    {57, 25, 2, 129, 17743},

    // P058 and later
    {58, 19, 3, 87, 17643},

    // P059 and later
    {59, 12, 1, 87, 17933},

    // P060 and later
    {60, 30, 3, 123, -1},
    {61, 30, 7, 114, 17698},

    // P062 and later
    {62, 3, 1, 131, -1},

    // P063 and later
    {63, 10, 1, 138, 17853},

    // P064 and later
    {64, 16, 0, 93, 17276},

    // P065 and later
    {65, 3, 1, 98, -1},

    // P066 and later
    {66, 1, 0, 152, 17969},
    {67, 3, 0, 158, 17960},
    {68, 8, 1, 65, -1},
    {69, 1, 0, 186, 1732},
    {70, 22, 1, 125, 17917},

    // P071 and later
    {71, 20, 0, 126, 18132},

    // P072 and later
    {72, 25, 2, 80, 18148},

    // P073 and later
    {73, 1, 0, 223, 17734},

    // P074 and later
    {74, 31, 3, 81, 18171},
    {75, 13, 3, 39, -1},
    {76, 23, 1, 136, 17594},

    // P077 and later
    {77, 16, 1, 135, 17577},
    {78, 11, 1, 118, 17579},

    // P079 and later
    {79, 4, 1, 88, -1},
    {80, 1, 0, 123, 3007},

    // P081 and later
    {81, 1, 0, 425, 3008},

    // P082 and later
    {82, 12, 0, 138, 3420},

    // P083 and later
    {83, 26, 5, 131, -1},

    // P084 and later
    {84, 6, 0, 108, 16280},

    // P085 and later
    {85, 8, 0, 133, 16284},
    {86, 2, 0, 126, 3419},
    {87, 2, 0, 127, 17245},

    // P088 and later
    {88, 7, 1, 147, 17246},
    {89, 18, 1, 72, -1},

    // P090 and later
    {90, 35, 3, 100, 18413},

    // P091 and later
    {91, 40, 7, 143, -1},
    {92, 24, 2, 143, 17844},

    // P093 and later
    {93, 3, 1, 92, -1},
    {94, 14, 3, 98, -1},

    // P095 and later
    {95, 13, 3, 58, -1},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(OrganicsHydrocarbonsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Each class's own test holds its records' identity; here the classes load
// together, one after the other.
TEST(OrganicsHydrocarbonsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights());
}

// The classes P000 to P026, loaded on their own, append 97 entries, 3 of
// them separators: 94 materials.  With list box 70's 258 materials and 36
// separators (the semiconductor and optical materials) they are the 391
// entries, 352 materials, of these classes together.
TEST(OrganicsHydrocarbonsFamily, TheClassesToTrimethylbutaneAppendTheirEntries) {
  ASSERT_TRUE(DataTest::isRegistered(className(26)));
  const Fluids loaded(classNames(0, 26), 25, 120);
  EXPECT_EQ(97, loaded.end() - loaded.start());
  EXPECT_EQ(3, loaded.separators());
}

// The classes P027 to P049, loaded on their own, append 238 entries, 15 of
// them separators: 223 materials.
TEST(OrganicsHydrocarbonsFamily, TheClassesFromCyclooctatetraeneToOctanolAppendTheirEntries) {
  ASSERT_TRUE(DataTest::isRegistered(className(49)));
  const Fluids loaded(classNames(27, 49), 25, 260);
  EXPECT_EQ(238, loaded.end() - loaded.start());
  EXPECT_EQ(15, loaded.separators());
}

// The classes P050 to P073, loaded on their own, append 421 entries, 39 of
// them separators: 382 materials.
TEST(OrganicsHydrocarbonsFamily, TheClassesFromTheOctanolsToNitrobenzeneAppendTheirEntries) {
  ASSERT_TRUE(DataTest::isRegistered(className(73)));
  const Fluids loaded(classNames(50, 73), 25, 460);
  EXPECT_EQ(421, loaded.end() - loaded.start());
  EXPECT_EQ(39, loaded.separators());
}

// The classes P074 to P095, loaded on their own, append 310 entries, 36 of
// them separators: 274 materials.
TEST(OrganicsHydrocarbonsFamily, TheClassesFromTheNitroAromaticsToTheToothTissuesAppendTheirEntries) {
  ASSERT_TRUE(DataTest::isRegistered(className(95)));
  const Fluids loaded(classNames(74, 95), 25, 340);
  EXPECT_EQ(310, loaded.end() - loaded.start());
  EXPECT_EQ(36, loaded.separators());
}

}  // namespace
