// The PMMA and acrylic classes landed so far: each appends its records in
// load order, materials and separators as counted here, no further class of
// the family is registered without a row in this table, and the last class
// closes the list box.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PMMA_AcrylicsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PMMA_AcrylicsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 12, 1, 118, 1808},
    {1, 14, 3, 94, 14810},
    {2, 13, 2, 100, 14890},
    {3, 10, 1, 95, 14864},
    {4, 11, 1, 96, 14838},
    {5, 11, 1, 93, 14876},
    {6, 11, 0, 89, 14853},
    {7, 12, 3, 97, 14882},
    {8, 6, 0, 73, 14821},
    {9, 10, 2, 64, -1},
    {10, 1, 0, 45, 9470},
};
// clang-format on

// The list box "PMMA, PMMI, & Acrylics" (41) is complete with P00 to P10:
// 97 materials and 14 separators.
const FamilyCountTable::ListBoxTotals ACRYLICS_BOX = {41, 10, 97, 14};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PMMA_AcrylicsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(PMMA_AcrylicsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, ACRYLICS_BOX);
}

// Every material is carbon-based and, but for the acrylate glazing sheet, a
// PMMA (or PMMI) of the generic type 64.
TEST(PMMA_AcrylicsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (separator) return;
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (r.getUniqueID() != 9470) {
                                                EXPECT_EQ(PMMA_TYPE, (int)r.getGenericPolymerType());
                                              }
                                            });
}

}  // namespace
