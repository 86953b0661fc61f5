// The circuit board substrate, thermally conductive polymer and polymer
// composite classes landed so far, family by family: what each class
// appends (one row per class; a class registered without a row fails),
// each family's classes loaded together in load order, and the list box
// the loader files each family in.
#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/WeightedClassRun.h"

namespace {

// Each family: prefix, last part, list box, and its rows {class part,
// records, of which separators, data sets, first record's unique ID (-1
// for a separator)}, in load order.
// clang-format off
const FamilyCountTable::PrefixRows FAMILIES[] = {
    {"zDefineThermalCondPolymersP", 3, 59, {
        // ThermalCondPolymers P00 and later
    }},
    {"zDefineCircuitBoardsSubstratesP", 69, 37, {
        // CircuitBoardsSubstrates P00 and later
        {0, 5, 1, 72, 10379},
        {1, 2, 1, 63, -1},
        {2, 1, 0, 56, 10334},
        {3, 1, 0, 59, 10335},
        {4, 1, 0, 84, 10336},
        {5, 4, 1, 90, 10337},
        {6, 4, 1, 79, 10342},
        {7, 4, 0, 91, 10339},
        {8, 3, 0, 97, 10362},

        // CircuitBoardsSubstrates P09 and later
        {9, 8, 3, 79, 10338},
        {10, 13, 3, 93, -1},
        {11, 7, 2, 92, 10370},
        {12, 3, 1, 77, 10348},
        {13, 4, 1, 95, 10341},
        {14, 5, 1, 91, 10371},
        {15, 5, 1, 92, 10376},
        {16, 4, 0, 84, 10389},
        {17, 4, 0, 84, 10392},
        {18, 6, 2, 96, 10393},

        // CircuitBoardsSubstrates P19 and later
        {19, 4, 0, 88, 10448},
        {20, 4, 0, 80, 10452},
        {21, 5, 1, 92, 10471},
        {22, 5, 1, 98, 10460},
        {23, 5, 1, 93, 10464},
        {24, 6, 2, 83, -1},
        {25, 3, 0, 55, 10455},
        {26, 3, 1, 103, -1},
        {27, 2, 1, 161, -1},

        // CircuitBoardsSubstrates P28 and later
        {28, 1, 0, 82, 10486},
        {29, 1, 0, 111, 10475},
        {30, 3, 1, 69, 10485},
        {31, 2, 0, 72, 10492},
        {32, 1, 0, 50, 10494},
        {33, 2, 0, 38, 10495},
        {34, 2, 1, 53, -1},
        {35, 2, 0, 81, 10480},
    }},
    {"zDefinePolymerCompositesP", 1, 36, {
        // PolymerComposites P00 and later
        {0, 2, 0, 40, 2260},
        // Partial: the dental filling materials and the carbon-fibre epoxies
        // with their separators (records 1 to 7)
        {1, 7, 2, 26, -1},
    }},
};
// clang-format on

}  // namespace

TEST(CircuitBoardsFamilies, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectEachFamilyRegistered(FAMILIES);
}

TEST(CircuitBoardsFamilies, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectEachFamilyAppends(FAMILIES, ElementTest::atomicWeights());
}

// The loader names each family's classes from part 0 to its last and files
// them in the family's list box.
TEST(CircuitBoardsFamilies, EachFamilyFillsItsListBox) {
  FamilyCountTable::expectEachFamilyInLoadOrder(FAMILIES);
}
