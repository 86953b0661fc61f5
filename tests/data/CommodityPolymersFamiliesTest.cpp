// The commodity polymer classes, family by family (ABS, EVA,
// the miscellaneous polymers, parylenes and polyolefins, polyethylenes and
// polypropylenes): what each class appends (one row per class; a class
// registered without a row fails), each family's classes loaded together in
// load order, and the list box the loader files each family in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/SubsystemListBoxes.h"
#include "data/WeightedClassRun.h"

namespace {

// Each family: prefix, last part, list box, and its rows {class part,
// records, of which separators, data sets, first record's unique ID (-1
// for a separator)}.
// clang-format off
const FamilyCountTable::PrefixRows FAMILIES[] = {
    {"zDefineABSsP", 7, 58, {
        // ABSs P00 and later
        {0, 10, 1, 140, 15122},
        {1, 8, 0, 74, 9899},
        {2, 7, 0, 70, 9907},
        {3, 7, 0, 70, 9914},
        {4, 10, 2, 75, 9921},
        {5, 12, 3, 76, 9929},
        {6, 11, 2, 72, -1},
        {7, 2, 1, 18, -1},
    }},
    {"zDefineEVAsP", 1, 31, {
        // EVAs P00 and later
        {0, 18, 3, 66, 12957},
        {1, 13, 1, 53, 970},
    }},
    {"zDefineMiscPolymersP", 2, 34, {
        // MiscPolymers P00 and later
        {0, 15, 0, 62, 9801},
        {1, 4, 1, 39, -1},
        {2, 2, 0, 47, 14681},
    }},
    {"zDefineParylenesPolyolefinsP", 1, 35, {
        // ParylenesPolyolefins P00 and later
        {0, 7, 1, 95, 10585},
        {1, 6, 2, 16, -1},
    }},
    {"zDefinePolyethylenesP", 2, 52, {
        // Polyethylenes P00 and later
        {0, 14, 4, 99, 1797},
        // The five GUR grades, GUR 4120 with its creep data.
        {1, 5, 0, 85, 13055},

        // Polyethylenes P02 and later
        // GUR 4122-5 to GUR 4550 and GUR HOSTALLOY 731.
        {2, 6, 0, 54, 13060},
    }},
    {"zDefinePolypropylenesP", 26, 44, {
        // Polypropylenes P00 and later
        // The literature polypropylene, the Appryl grades, the Celstran tape and the PP-GF20 grades, each group behind a separator.
        {0, 15, 3, 74, 1795},
        // The impact-modified PP-GF20-0553 Black, then the PP-GF30 grades behind a separator.
        {1, 11, 1, 86, 13397},

        // Polypropylenes P02 and later
        // The Celstran PP-GF30 grades, the CN grades last though below the others' unique IDs.
        {2, 9, 0, 79, 13408},
        // The first Celstran PP-GF40 grades behind a separator.
        {3, 7, 1, 71, -1},

        // Polypropylenes P04 and later
        // The Celstran PP-GF40 grades.
        {4, 9, 0, 83, 13420},
        // The Celstran PP-GF50 grades behind a separator.
        {5, 7, 1, 74, -1},
        // The Celstran PP-GF60 grades behind a separator.
        {6, 6, 1, 44, -1},
        // The Litepol, Omnipro and Polifor grades, each trade name behind a separator.
        {7, 7, 3, 44, -1},
        // Polifor E11 TR/40 to L15 GF/30, then PPcompound S3615 and S3620 behind a separator.
        {8, 7, 1, 79, 13099},
        // PPcompound S3625, then the 15T and 19T talc grades behind separators.
        {9, 9, 2, 87, 12478},
        // PPcompound 19T1040 to 108CSF10 in five groups.
        {10, 13, 4, 81, 12484},
        // PPcompound 1030D to 2632/7, each group behind a separator.
        {11, 15, 6, 80, -1},
        // PPcompound 2632/8 to 5040 in six groups.
        {12, 15, 5, 80, 12503},
        // PPcompound 5310 to 7500, each group behind a separator.
        {13, 15, 7, 74, -1},
        // PPcompound 7510 to 7706 in three groups.
        {14, 12, 2, 79, 12521},

        // Polypropylenes P15 and later
        // PPcompound 7707 to 7985 in three groups.
        {15, 10, 2, 79, 12531},
        // PPcompound 7990E to 8520U in three groups.
        {16, 12, 2, 79, 12539},
        // PPcompound 8536B and 8578U, then 8609U to 8620A behind a separator.
        {17, 8, 1, 82, 12549},
        // PPcompound 8650U to 9110 in four groups.
        {18, 13, 3, 78, 12556},
        // PPcompound 9116 to 9310D in three groups.
        {19, 12, 2, 80, 12566},
        // PPcompound 9510E to G1120U in four groups, each behind a separator.
        {20, 12, 4, 76, -1},
        // The glass fibre grades G1520U to G3230X in two groups, each behind a separator.
        {21, 10, 2, 84, -1},
        // PPcompound G3240A to T5E-15T1020 in five groups and the resin Pro-fax 6823 behind a separator.
        {22, 13, 5, 79, 12592},

        // Polypropylenes P23 and later
        // The Talcoprene and the Tecnoprene 3K2 to A60K6 grades, each trade name behind a separator.
        {23, 10, 2, 95, -1},
        // The Tecnoprene AK6HI with its creep at 23, 90 and 120 C.
        {24, 1, 0, 48, 13076},

        // Polypropylenes P25 and later
        // The glass-fibre Tecnoprene grades, the HF GF/10 V0 out of uid order.
        {25, 6, 0, 86, 13077},
        // The last Tecnoprene grades, then the Tribocomp grade and the UltiMaker filament behind separators.
        {26, 9, 2, 100, 13082},
    }},
};
// clang-format on

}  // namespace

TEST(CommodityPolymersFamilies, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectEachFamilyRegistered(FAMILIES);
}

TEST(CommodityPolymersFamilies, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectEachFamilyAppends(FAMILIES, ElementTest::atomicWeights());
}

// The loader names each family's classes from part 0 to its last and files
// them in the family's list box.
TEST(CommodityPolymersFamilies, EachFamilyFillsItsListBox) { FamilyCountTable::expectEachFamilyInLoadOrder(FAMILIES); }

// The whole subsystem, every class the load order names compiled in: 430
// entries, 347 materials and 83 separators, each family filling its own
// list box of the loaded database.
TEST(CommodityPolymersFamilies, TheSubsystemFillsItsListBoxes) {
  const SubsystemListBoxes::Totals t =
      SubsystemListBoxes::expectOwnBoxesFilled({{58, "zDefineABSsP", 8, 67, 58},
                                                {31, "zDefineEVAsP", 2, 31, 27},
                                                {34, "zDefineMiscPolymersP", 3, 21, 20},
                                                {35, "zDefineParylenesPolyolefinsP", 2, 13, 10},
                                                {52, "zDefinePolyethylenesP", 3, 25, 21},
                                                {44, "zDefinePolypropylenesP", 27, 273, 211}});
  EXPECT_EQ(430, t.entries);
  EXPECT_EQ(347, t.materials);
}
