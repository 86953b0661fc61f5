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
    // P057: the ketones from acetylacetone to 2-octanone and the methyl
    // alkyl ketones so far; the ethers from dimethyl ether to come.
    {57, 15, 1, 70, 17743},

    // P058 and later

    // P059 and later

    // P060 and later
    {60, 30, 3, 123, -1},
    // P061: the butanoates and propanoates so far (6 esters and a separator,
    // 17 sets); the fatty-acid esters to ethoxybenzene are to come.
    {61, 7, 1, 17, 17698},

    // P062 and later

    // P063 and later
    {63, 10, 1, 138, 17853},

    // P064 and later

    // P065 and later

    // P066 and later
    {66, 1, 0, 152, 17969},
    {67, 3, 0, 158, 17960},
    {68, 8, 1, 65, -1},
    {69, 1, 0, 186, 1732},
    // Indole, the separator and the three methylpyridines so far; the
    // amines, the ethylpyridines, the lutidines, N-methylaniline and the
    // toluidines are to come.
    {70, 5, 1, 40, 17917},

    // P071 and later
    {71, 20, 0, 126, 18132},

    // P072 and later

    // P073 and later

    // P074 and later

    // P077 and later

    // P079 and later

    // P081 and later

    // P082 and later
    {82, 12, 0, 138, 3420},

    // P085 and later

    // P088 and later

    // P091 and later

    // P095 and later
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

}  // namespace
