// The polyethersulfone classes: each appends its records in load order, materials and separators as counted here, and
// no further class of the family is registered without a row in this table; the loader files them in the list box
// "PES/PESU (polyether sulfone)" (63), which the last class, P08, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolyethersulfonesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 9, 1, 65, 3087},
    {1, 5, 1, 37, 3085},
    {2, 1, 0, 68, 3204},
    {3, 3, 1, 30, -1},
    {4, 3, 0, 73, 3207},
    {5, 9, 1, 72, -1},
    {6, 8, 2, 76, 12892},
    {7, 6, 0, 80, 3180},
    {8, 5, 1, 54, 12898},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolyethersulfonesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a PESU of no melting point and no molecular weight, of a filler
// content from 0 to 100 wt %, its glass transition, where one is given,
// between 180 and 240 C.
TEST(PolyethersulfonesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PESU_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(0.0, r.getTmp());
                                              EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                              EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              if (r.getTg() > 0) {
                                                EXPECT_GE(r.getTg(), TempConversion::convertCtoK(180));
                                                EXPECT_LE(r.getTg(), TempConversion::convertCtoK(240));
                                              }
                                            });
}

// The list box "PES/PESU (polyether sulfone)" (63) is complete with every
// class from P00 to the last, P08: 42 materials and 7 separators.
const FamilyCountTable::ListBoxTotals PES_BOX = {63, 8, 42, 7};

TEST(PolyethersulfonesFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PES_BOX);
}

}  // namespace
