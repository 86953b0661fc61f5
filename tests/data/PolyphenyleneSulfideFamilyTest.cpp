// The polyphenylene sulfide classes: each appends its records in load order, materials and separators as counted here,
// and no further class of the family is registered without a row in this table; the loader files them in the list box
// "PPS (polyphenylene sulfide)" (64).
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PolyphenyleneSulfideTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolyphenyleneSulfideTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    // The Celstran composites and the first Fortron compounds.
    {0, 3, 0, 29, 13386},
    {1, 4, 1, 70, -1},
    {2, 5, 1, 67, 13275},
    {3, 3, 0, 59, 13279},
    {4, 1, 0, 81, 13282},
    {5, 1, 0, 81, 13283},
    {6, 1, 0, 81, 13314},
    {7, 4, 0, 83, 13284},
    {8, 4, 1, 66, 13288},
    // The later Fortron compounds, Kyton P002CQ and the first Ryton grades.
    {9, 1, 0, 60, 13291},
    {10, 1, 0, 60, 13292},
    {11, 5, 1, 79, 13296},
    {12, 1, 0, 25, 13297},
    {13, 1, 0, 57, 13298},
    {14, 7, 1, 84, 13299},
    {15, 4, 0, 77, 13305},
    {16, 4, 1, 78, 13309},
    {17, 7, 2, 104, 13312},
    {18, 9, 1, 106, 12319},
    {19, 8, 1, 91, 12850},

    // P20 and later
    // The Ryton grades.
    {20, 4, 0, 109, 12315},
    {21, 4, 0, 108, 12322},
    {22, 4, 0, 94, 12326},
    {23, 4, 0, 66, 12330},
    {24, 4, 1, 93, -1},
    {25, 5, 0, 107, 12335},
    {26, 6, 1, 113, 12858},
    {27, 4, 0, 76, 12341},
    // The last classes: Ryton XK2340 and Xencor PPS LGF-3045, each after a separator.
    {28, 4, 2, 38, -1},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolyphenyleneSulfideFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a PPS of no molecular weight, of a filler content from 0 to 100 wt %
// (or not given, -1), its glass transition, where one is given, between 80
// and 100 C and its melting point, where one is given, between 270 and 290 C.
TEST(PolyphenyleneSulfideFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PPS_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              const double filler = r.getFillerContentWtPct();
                                              if (filler != Material::UNDEFINED_FILLER_CONTENT_WT_PCT) {
                                                EXPECT_GE(filler, 0.0);
                                                EXPECT_LE(filler, 100.0);
                                              }
                                              if (r.getTg() > 0) {
                                                EXPECT_GE(r.getTg(), TempConversion::convertCtoK(80));
                                                EXPECT_LE(r.getTg(), TempConversion::convertCtoK(100));
                                              }
                                              if (r.getTmp() > 0) {
                                                EXPECT_GE(r.getTmp(), TempConversion::convertCtoK(270));
                                                EXPECT_LE(r.getTmp(), TempConversion::convertCtoK(290));
                                              }
                                            });
}

}  // namespace
