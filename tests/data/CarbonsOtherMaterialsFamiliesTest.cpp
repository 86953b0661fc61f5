// The carbon, insulator, coating, mineral, wood, foam, food, acid,
// composite and mould material classes, family by family:
// what each class appends (one row per class; a class registered without a
// row fails), each family's classes loaded together in load order, and the
// list box the loader files each family in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/SubsystemListBoxes.h"
#include "data/WeightedClassRun.h"

namespace {

// Each family: prefix, last part, list box, and its rows {class part,
// records, of which separators, data sets, first record's unique ID (-1
// for a separator)}, in load order.
// clang-format off
const FamilyCountTable::PrefixRows FAMILIES[] = {
    {"zDefineCarbonsP", 7, 15, {
        // Carbons P00 and later
        {0, 9, 1, 149, 226},
        {1, 1, 0, 160, 10330},
        {2, 7, 0, 97, 232},
        {3, 11, 0, 105, 236},

        // Carbons P04 and later
        {4, 5, 0, 103, 14577},
        {5, 5, 0, 107, 244},
        {6, 10, 2, 91, 14575},
        {7, 19, 6, 51, -1},
    }},
    {"zDefineThermalInsulatorsP", 1, 16, {
        // ThermalInsulators P00 and later
        {0, 15, 1, 81, 10952},
        {1, 28, 6, 67, 2808},
    }},
    {"zDefineThermalBarrierCoatingsP", 0, 20, {
        // ThermalBarrierCoatings P00 and later
        {0, 32, 2, 77, 14931},
    }},
    {"zDefineMineralsRocksSoilsP", 4, 42, {
        // MineralsRocksSoils P00 and later
        {0, 14, 6, 46, 1719},
        {1, 9, 4, 50, -1},
        {2, 20, 5, 82, -1},

        // MineralsRocksSoils P03 and later
        {3, 21, 6, 100, -1},
        {4, 17, 2, 32, -1},
    }},
    {"zDefineWoodsP", 2, 43, {
        // Woods P00 and later
        {0, 15, 2, 116, 12287},
        {1, 3, 0, 91, 2940},
        {2, 10, 2, 16, -1},
    }},
    {"zDefineStructuralFoamsP", 4, 48, {
        // StructuralFoams P00 and later
        {0, 5, 1, 87, 15044},
        {1, 4, 0, 65, 15038},
        {2, 8, 1, 132, 15042},
        {3, 8, 2, 107, -1},
        {4, 2, 1, 27, -1},
    }},
    {"zDefineFoodsP", 7, 73, {
        // Foods P00 and later
        {0, 4, 0, 42, 3411},
        {1, 7, 0, 32, 17504},
        {2, 3, 0, 19, 2143},
        {3, 4, 0, 36, 3412},
        {4, 12, 2, 42, 3415},

        // Foods P05 and later
        {5, 9, 1, 104, 9245},
        {6, 11, 3, 49, -1},
        {7, 2, 1, 220, -1},
    }},
    {"zDefineAcidsP", 2, 98, {
        // Acids P00 and later
        {0, 17, 0, 130, 3431},
        {1, 16, 1, 135, 16192},
        {2, 1, 0, 34, 18490},
    }},
    {"zDefineOtherMatsP", 2, 74, {
        // OtherMats P00 and later
        {0, 1, 0, 81, 2151},
        {1, 4, 2, 50, -1},
        {2, 2, 1, 10, -1},
    }},
    {"zDefineMetalMatrixCompositesP", 2, 79, {
        // MetalMatrixComposites P00 and later
        {0, 8, 1, 84, 1659},
        {1, 8, 1, 76, 1665},
        {2, 29, 6, 77, 15087},
    }},
    {"zDefineCeramicMatrixCompositesP", 4, 80, {
        // CeramicMatrixComposites P00 and later
        {0, 15, 2, 65, 385},
        {1, 19, 4, 71, -1},
        {2, 17, 4, 72, 413},
        {3, 14, 0, 75, 423},
        {4, 12, 0, 72, 437},
    }},
    {"zDefineMoldMatsP", 0, 99, {
        // MoldMats P00 and later
        {0, 17, 2, 85, 1821},
    }},
};
// clang-format on

}  // namespace

TEST(CarbonsOtherMaterialsFamilies, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectEachFamilyRegistered(FAMILIES);
}

TEST(CarbonsOtherMaterialsFamilies, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectEachFamilyAppends(FAMILIES, ElementTest::atomicWeights());
}

// The loader names each family's classes from part 0 to its last and files
// them in the family's list box.
TEST(CarbonsOtherMaterialsFamilies, EachFamilyFillsItsListBox) {
  FamilyCountTable::expectEachFamilyInLoadOrder(FAMILIES);
}

// The whole subsystem, every class the load order names compiled in: 510
// entries, 429 materials and 81 separators, each family filling its own
// list box of the loaded database.
TEST(CarbonsOtherMaterialsFamilies, TheSubsystemFillsItsListBoxes) {
  const SubsystemListBoxes::Totals t =
      SubsystemListBoxes::expectOwnBoxesFilled({{15, "zDefineCarbonsP", 8, 67, 58},
                                                {16, "zDefineThermalInsulatorsP", 2, 43, 36},
                                                {20, "zDefineThermalBarrierCoatingsP", 1, 32, 30},
                                                {42, "zDefineMineralsRocksSoilsP", 5, 81, 58},
                                                {43, "zDefineWoodsP", 3, 28, 24},
                                                {48, "zDefineStructuralFoamsP", 5, 27, 22},
                                                {73, "zDefineFoodsP", 8, 52, 45},
                                                {98, "zDefineAcidsP", 3, 34, 33},
                                                {74, "zDefineOtherMatsP", 3, 7, 4},
                                                {79, "zDefineMetalMatrixCompositesP", 3, 45, 37},
                                                {80, "zDefineCeramicMatrixCompositesP", 5, 77, 67},
                                                {99, "zDefineMoldMatsP", 1, 17, 15}});
  EXPECT_EQ(510, t.entries);
  EXPECT_EQ(429, t.materials);
}
