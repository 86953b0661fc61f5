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
