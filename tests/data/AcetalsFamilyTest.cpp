// The acetal (POM) classes: each appends its records in load order, materials and separators as counted here, and no
// further class of the family is registered without a row in this table; the loader files them in the list box
// "Acetal/POM (polyoxymethylene)" (29).
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/AcetalsTestSupport.h"
#include "data/FamilyCountTable.h"
#include "data/SubsystemListBoxes.h"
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
    // Delrin 577 and 900.
    {20, 2, 0, 123, 16},
    // Delrin 900P, 911AL, 1700 and 1700P.
    {21, 4, 0, 63, 18},

    // P22 and later
    // Hostaform C 2521, 10/1570 and G behind a separator.
    {22, 4, 1, 66, -1},
    // Hostaform C 2521 LS and XAP.
    {23, 2, 0, 80, 13463},

    // P24 and later
    // Hostaform C 2521 XAP 2.
    {24, 1, 0, 43, 13466},
    // Hostaform C 9021 and 10/1570 behind a separator.
    {25, 3, 1, 73, -1},
    // Hostaform C 9021 10/9005 and AS.
    {26, 2, 0, 57, 13469},
    // Hostaform C 9021 AW and AW XAP 2 LS.
    {27, 2, 0, 56, 13471},
    // Hostaform C 9021 ECO-B, FC and FCT1.
    {28, 3, 0, 86, 13473},
    // Hostaform C 9021 G, then GV1/10 and GV1/20 behind a separator.
    {29, 4, 1, 83, 13479},

    // P30 and later
    // The glass-reinforced Hostaform grades.
    {30, 2, 0, 64, 13482},
    {31, 4, 1, 84, 13484},
    {32, 2, 0, 65, 13487},
    {33, 4, 1, 71, -1},
    {34, 3, 0, 61, 13492},
    {35, 2, 0, 73, 13495},
    // Hostaform C 9021 TF5, TF XAP 2 and XAP.
    {36, 3, 0, 69, 13497},
    // Hostaform C 9021 XAP C.
    {37, 1, 0, 50, 13500},
    // Hostaform C 9021 XAP LS colored and XAP 2.
    {38, 2, 0, 77, 13501},

    // P39 and later
    // Hostaform C 9021 XAP 2 ECO-B to C 9021 XLE, and C 13021 behind a separator.
    {39, 5, 1, 83, 13503},
    // Hostaform C 13021 10/1570, LS, LS 10/1570 and RM.
    {40, 4, 0, 84, 13474},
    // Hostaform C 13021 XAP, XAP 2 and XAP 2 LS.
    {41, 3, 0, 65, 13508},

    // P42 and later
    // Hostaform C 13031 and C 13031 K behind a separator.
    {42, 3, 1, 55, -1},
    // Hostaform C 13031 LS.
    {43, 1, 0, 42, 13513},
    // Hostaform C 13031 XAP.
    {44, 1, 0, 43, 13514},
    // Hostaform C 13031 XF.
    {45, 1, 0, 53, 13515},

    // P46 and later
    // Hostaform C 27021, C 27021 AS and C 27021 ECO-B behind a separator.
    {46, 4, 1, 72, -1},
    // Hostaform C 27021 GV3/30, LS colored, XAP and XAP 2.
    {47, 4, 0, 87, 13519},
    // Hostaform C 27021 XAP 2 LS and XAP C, then behind a separator each C 36021 and C 52021.
    {48, 6, 2, 82, 13523},

    // P49 and later
    // Hostaform C 52021 LS and XAP, then CP15X and EC140CF10 each behind a separator.
    {49, 6, 2, 92, 13527},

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
    {69, 6, 0, 102, 12665},

    // P70 and later
    // The Iupital grades, the last class ending with the first KEPITAL grades.
    {70, 5, 0, 82, 12052},
    {71, 10, 1, 132, 10068},
    {72, 4, 0, 55, 3325},
    {73, 12, 2, 184, -1},
    {74, 18, 4, 193, 12059},
    // The KEPITAL F10 and F15 grades.
    {75, 9, 1, 100, 13320},

    // P76 and later
    // KEPITAL F20-02 to F20-52 behind a separator.
    {76, 9, 1, 92, -1},
    // KEPITAL F20-52 LOF to F30-01, two separators among them.
    {77, 10, 2, 90, 13336},
    // KEPITAL F30-03 to F30-52G, then F40-03 and F40-34 behind a separator.
    {78, 8, 1, 75, 13344},
    // KEPITAL FC2010 to TE-21 LOF in four groups behind separators.
    {79, 13, 4, 101, -1},
    // KEPITAL TE-22 to TE-24 (FU2020) LOF2, no separator.
    {80, 9, 0, 105, 13360},

    // P81 and later
    // KEPITAL TE-24S to TE-25 LOF, then TS-22H to TS-25H behind a separator.
    {81, 10, 1, 108, 13369},
    // KEPITAL TS-25HN, then TX-11H LOF to TX-81DT behind a separator.
    {82, 8, 1, 86, 13378},
    // SABITAL 90GV10, 90GV20 and 90GV30 behind a separator.
    {83, 4, 1, 42, -1},
    // Ultraform H2320 004 AT to W2320 003 AT behind a separator.
    {84, 9, 1, 78, -1},
    // Ultraform Z2320 003 AT, the reinforced grades and the impact-modified ones behind separators.
    {85, 10, 2, 84, 10076},

    // P86 and later
    // Ultraform N2640 Z2 to N2644 Z9, then N2310 P to S1320 0021 behind a separator.
    {86, 11, 1, 100, 10083},
    // Ultraform N2320 003 LEV to W2320 U035 LEV, then N2320 and S2320 AQUA, each group behind a separator.
    {87, 12, 2, 100, -1},
    // Ultraform W2320 AQUA, then the PRO grades behind a separator.
    {88, 7, 1, 60, 10104},
};
// clang-format on

TEST(AcetalsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a POM of no molecular weight, of a filler content from 0 (none
// given) to 100 wt % or undefined (a filler of amount not given), with no
// glass transition and its melting point,
// where one is given, between 150 and 185 C.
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
                                                EXPECT_GE(r.getTmp(), TempConversion::convertCtoK(150));
                                                EXPECT_LE(r.getTmp(), TempConversion::convertCtoK(185));
                                              }
                                            });
}

// The list box "Acetal/POM (polyoxymethylene)" (29) is complete with every
// class from P00 to the last, P88: 467 entries, 403 materials and 64
// separators.
const FamilyCountTable::ListBoxTotals ACETAL_BOX = {29, 88, 403, 64};

TEST(AcetalsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, ACETAL_BOX);
}

// With every class's row above, the load order's classes fill the list box.
TEST(AcetalsFamily, TheListBoxIsCompleteOnceEveryClassHasLanded) {
  SubsystemListBoxes::expectFamilyBoxFilledOnceComplete(FamilyCountTable::rowsOf(LANDED), "zDefineAcetalsP", ACETAL_BOX);
}

}  // namespace
