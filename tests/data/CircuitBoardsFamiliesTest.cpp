// The circuit board substrate, thermally conductive polymer and polymer
// composite classes, family by family: what each class
// appends (one row per class; a class registered without a row fails),
// each family's classes loaded together in load order, and the list box
// the loader files each family in.
#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/SubsystemListBoxes.h"
#include "data/WeightedClassRun.h"

namespace {

// Each family: prefix, last part, list box, and its rows {class part,
// records, of which separators, data sets, first record's unique ID (-1
// for a separator)}, in load order.
// clang-format off
const FamilyCountTable::PrefixRows FAMILIES[] = {
    {"zDefineThermalCondPolymersP", 3, 59, {
        // ThermalCondPolymers P00 and later
        {0, 5, 0, 91, 13125},
        // A separator, then the CoolPoly E grades.
        {1, 5, 1, 93, -1},

        // ThermalCondPolymers P02 and later
        {2, 6, 1, 96, 13134},
        {3, 1, 0, 21, 13914},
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

        // CircuitBoardsSubstrates P45 and later
        {45, 3, 1, 68, -1},
        {46, 1, 0, 69, 10498},
        {47, 1, 0, 118, 10499},
        {48, 10, 2, 56, -1},
        {49, 7, 2, 87, -1},
        {50, 5, 1, 88, 10552},
        {51, 4, 1, 79, 10551},
        {52, 5, 1, 91, 10513},
        {53, 6, 1, 86, 10517},

        // CircuitBoardsSubstrates P54 and later
        {54, 7, 3, 82, -1},
        {55, 5, 1, 79, -1},
        {56, 6, 1, 92, 10531},
        {57, 6, 1, 91, 10537},
        {58, 2, 1, 13, -1},
        {59, 1, 0, 100, 10559},
        {60, 7, 2, 68, 10558},
        {61, 4, 1, 55, 10564},
        {62, 1, 0, 78, 10566},
        {63, 6, 2, 87, -1},

        // CircuitBoardsSubstrates P64 and later
        {64, 4, 0, 93, 10571},
        {65, 5, 2, 82, 10575},
        {66, 5, 1, 92, 10544},
        {67, 6, 1, 85, 10578},
        {68, 11, 2, 86, 10534},
        {69, 7, 0, 31, 2256},
    }},
    {"zDefinePolymerCompositesP", 1, 36, {
        // PolymerComposites P00 and later
        {0, 2, 0, 40, 2260},
        {1, 20, 4, 61, -1},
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

// The whole subsystem, every class the load order names compiled in: 317
// entries, 251 materials and 66 separators, each family filling its own
// list box of the loaded database.
TEST(CircuitBoardsFamilies, TheSubsystemFillsItsListBoxes) {
  const SubsystemListBoxes::Totals t =
      SubsystemListBoxes::expectOwnBoxesFilled({{59, "zDefineThermalCondPolymersP", 4, 17, 15},
                                                {37, "zDefineCircuitBoardsSubstratesP", 70, 278, 218},
                                                {36, "zDefinePolymerCompositesP", 2, 22, 18}});
  EXPECT_EQ(317, t.entries);
  EXPECT_EQ(251, t.materials);
}
