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

        // CircuitBoardsSubstrates P09 and later

        // CircuitBoardsSubstrates P45 and later
        {45, 3, 1, 68, -1},
        {46, 1, 0, 69, 10498},
        {47, 1, 0, 118, 10499},
        {48, 10, 2, 56, -1},
        {49, 7, 2, 87, -1},
        {50, 5, 1, 88, 10552},
        {51, 4, 1, 79, 10551},
    }},
    {"zDefinePolymerCompositesP", 1, 36, {
        // PolymerComposites P00 and later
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
