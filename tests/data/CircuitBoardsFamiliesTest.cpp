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

        // CircuitBoardsSubstrates P36 and later
        // The MEGTRON 7 prepreg R-5680(N), then the MEGTRON GX laminates behind a separator.
        {36, 4, 1, 48, 10482},
        // The MEGTRON M laminate R-5735 behind a separator.
        {37, 2, 1, 111, -1},
        // The MEGTRON M prepreg R-5630.
        {38, 1, 0, 76, 10484},
        // The HIPER D laminate R-1755D and the HIPER E laminate R-1755E, each behind a separator.
        {39, 4, 2, 66, -1},
        // The HIPER E prepreg R-1650E.
        {40, 1, 0, 54, 10491},
        // The HIPER M laminate R-1755M behind a separator.
        {41, 2, 1, 110, -1},
        // The HIPER M prepreg R-1650M.
        {42, 1, 0, 58, 10489},
        // The HIPER V laminate R-1755V behind a separator.
        {43, 2, 1, 74, -1},
        // The HIPER V prepreg R-1650V.
        {44, 1, 0, 102, 10487},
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
