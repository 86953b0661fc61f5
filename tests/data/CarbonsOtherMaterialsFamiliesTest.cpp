// The carbon, insulator, coating, mineral, wood, foam, food, acid,
// composite and mould material classes landed so far, family by family:
// what each class appends (one row per class; a class registered without a
// row fails), each family's classes loaded together in load order, and the
// list box the loader files each family in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/WeightedClassRun.h"

namespace {

// Each family: prefix, last part, list box, and its rows {class part,
// records, of which separators, data sets, first record's unique ID (-1
// for a separator)}, in load order.
// clang-format off
const FamilyCountTable::PrefixRows FAMILIES[] = {
    {"zDefineCarbonsP", 7, 15, {
        // Carbons P00 and later

        // Carbons P04 and later
    }},
    {"zDefineThermalInsulatorsP", 1, 16, {
        // ThermalInsulators P00 and later
    }},
    {"zDefineThermalBarrierCoatingsP", 0, 20, {
        // ThermalBarrierCoatings P00 and later
    }},
    {"zDefineMineralsRocksSoilsP", 4, 42, {
        // MineralsRocksSoils P00 and later
        {0, 14, 6, 46, 1719},
        {1, 9, 4, 50, -1},
        {2, 20, 5, 82, -1},

        // MineralsRocksSoils P03 and later
    }},
    {"zDefineWoodsP", 2, 43, {
        // Woods P00 and later
    }},
    {"zDefineStructuralFoamsP", 4, 48, {
        // StructuralFoams P00 and later
    }},
    {"zDefineFoodsP", 7, 73, {
        // Foods P00 and later

        // Foods P05 and later
        {5, 9, 1, 104, 9245},
        {6, 11, 3, 49, -1},
        {7, 2, 1, 220, -1},
    }},
    {"zDefineAcidsP", 2, 98, {
        // Acids P00 and later
    }},
    {"zDefineOtherMatsP", 2, 74, {
        // OtherMats P00 and later
    }},
    {"zDefineMetalMatrixCompositesP", 2, 79, {
        // MetalMatrixComposites P00 and later
        {0, 8, 1, 84, 1659},
        {1, 8, 1, 76, 1665},
        {2, 29, 6, 77, 15087},
    }},
    {"zDefineCeramicMatrixCompositesP", 4, 80, {
        // CeramicMatrixComposites P00 and later
    }},
    {"zDefineMoldMatsP", 0, 99, {
        // MoldMats P00 and later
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
