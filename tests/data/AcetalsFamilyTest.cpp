// The acetal (POM) classes: each appends its records in load order, materials and separators as counted here, and no
// further class of the family is registered without a row in this table; the loader files them in the list box
// "Acetal/POM (polyoxymethylene)" (29).
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/AcetalsTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace AcetalsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    // The generic copolymer and the Celcon grades.
    {0, 5, 1, 88, 1804},
    {1, 7, 2, 81, -1},
    {2, 2, 0, 57, 13232},
    {3, 6, 1, 67, 13234},
    {4, 5, 1, 60, 13239},
    {5, 3, 0, 58, 13243},
    {6, 1, 0, 63, 13260},
    {7, 2, 0, 74, 13246},
    {8, 5, 0, 79, 13248},
    {9, 2, 0, 35, 13253},
    {10, 5, 0, 80, 13255},
    {11, 5, 0, 84, 13261},
    {12, 5, 1, 83, -1},
    {13, 3, 1, 37, -1},
    // The Delrin grades.
    {14, 2, 1, 126, -1},
    {15, 4, 0, 81, 2},
    {16, 6, 0, 86, 9811},
    {17, 1, 0, 126, 7},
    {18, 5, 0, 138, 8},

    // P19 and later
    // Delrin 500T to 570.
    {19, 10, 0, 183, 11},

    // P22 and later

    // P24 and later
    // Hostaform C 2521 XAP 2.
    {24, 1, 0, 43, 13466},
    // Hostaform C 9021 and 10/1570 behind a separator.
    {25, 3, 1, 73, -1},
    // Hostaform C 9021 10/9005 and AS.
    {26, 2, 0, 57, 13469},
    // Hostaform C 9021 AW and AW XAP 2 LS.
    {27, 2, 0, 56, 13471},
    // Hostaform C 9021 ECO-B so far; C 9021 FC and FCT1, the class's second and third records, are to come.
    {28, 1, 0, 46, 13473},

    // P30 and later
    // The glass-reinforced Hostaform grades.
    {30, 2, 0, 64, 13482},
    {31, 4, 1, 84, 13484},
    {32, 2, 0, 65, 13487},
    {33, 4, 1, 71, -1},
    {34, 3, 0, 61, 13492},
    {35, 2, 0, 73, 13495},

    // P39 and later

    // P42 and later

    // P46 and later

    // P49 and later

    // P50 and later
    // The dissipative, conductive, UV-stabilized and unfilled Hostaform grades.
    {50, 7, 2, 84, 13531},

    // P51 and later
    // The Hostaform grades.
    {51, 9, 2, 75, 13536},
    {52, 6, 1, 83, -1},
    {53, 5, 1, 77, -1},
    {54, 4, 0, 70, 13552},
    {55, 8, 2, 81, -1},
    {56, 7, 0, 81, 13562},
    {57, 4, 0, 68, 13569},
    {58, 5, 0, 67, 13573},
    {59, 6, 1, 86, 13578},
    {60, 5, 0, 84, 13583},
    {61, 5, 0, 88, 13588},
    {62, 5, 0, 71, 13593},
    {63, 3, 1, 70, -1},
    {64, 9, 3, 68, -1},
    {65, 5, 1, 79, 13606},
    {66, 6, 1, 75, 13610},
    // The Iupital grades.
    {67, 7, 2, 90, -1},
    {68, 5, 1, 86, -1},
    {69, 6, 0, 102, 12665},  // complete: the six F20 grades, F20-05 to F20-73R2
};
// clang-format on

TEST(AcetalsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a POM of no molecular weight, of a filler content from 0 (none
// given) to 100 wt % or undefined (a filler of amount not given), with no
// glass transition and its melting point,
// where one is given, between 160 and 180 C.
TEST(AcetalsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              const int type = (int)r.getGenericPolymerType();
                                              EXPECT_TRUE(type == POM_TYPE || type == POM_TYPE_SILICONE) << type;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              const double filler = r.getFillerContentWtPct();
                                              const bool unset = filler == Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
                                              EXPECT_TRUE(filler >= 0.0 || unset) << filler;
                                              EXPECT_LE(filler, 100.0);
                                              EXPECT_EQ(0.0, r.getTg());
                                              if (r.getTmp() > 0) {
                                                EXPECT_GE(r.getTmp(), TempConversion::convertCtoK(160));
                                                EXPECT_LE(r.getTmp(), TempConversion::convertCtoK(180));
                                              }
                                            });
}

}  // namespace
