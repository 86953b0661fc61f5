// The PPE/PS blend classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table; the loader files
// them in the list box "PPE/PS (polyphenylene ether/polystyrene)" (57),
// which the last class, P21, closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/PPE_PSsTestSupport.h"
#include "data/SubsystemListBoxes.h"
#include "loader/MaterialDatabase.h"
#include "model/Material.h"

namespace {

using namespace PPE_PSsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 6, 1, 77, 1798},
    {1, 7, 2, 78, 12134},
    {2, 10, 1, 89, 12138},
    {3, 7, 1, 77, 12603},
    {4, 5, 0, 78, 12152},
    {5, 6, 1, 81, -1},
    {6, 5, 0, 84, 12162},
    {7, 6, 1, 83, 12167},

    // P08 and later
    {8, 6, 1, 87, 12172},
    {9, 6, 1, 85, 12177},
    {10, 6, 0, 85, 12182},
    {11, 5, 0, 82, 12187},
    {12, 5, 0, 84, 12192},
    {13, 5, 0, 90, 12197},
    {14, 6, 1, 90, 12201},
    {15, 6, 0, 89, 12205},

    // P16 and later
    {16, 5, 0, 86, 12211},
    {17, 5, 0, 86, 12216},
    {18, 5, 0, 91, 12221},
    {19, 5, 1, 94, 12226},
    {20, 6, 2, 81, 12228},
    {21, 8, 2, 90, -1},
};
// clang-format on

TEST(PPE_PSsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  Polystyrene
// is the one record of a molecular weight (its repeat unit, from the atomic
// weights), melting above its glass transition; every other material is a
// PPE/PS blend with no molecular weight, no characteristic temperature and
// a filler content from 0 to 100 wt %.
TEST(PPE_PSsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              if ((int)r.getGenericPolymerType() == PS_TYPE) {
                                                EXPECT_NEAR(104.15, r.getMolecularWeight(), 1e-9);
                                                EXPECT_GT(r.getTmp(), r.getTg());
                                                return;
                                              }
                                              EXPECT_EQ(PPE_PS_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(0.0, r.getTmp());
                                              EXPECT_EQ(0.0, r.getTg());
                                              EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                              EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                            });
}

// The list box "PPE/PS (polyphenylene ether/polystyrene)" (57) is complete
// with every class from P00 to the last, P21: 116 materials and 15
// separators.
const FamilyCountTable::ListBoxTotals PPE_PS_BOX = {57, 21, 116, 15};

// With every class's row above, the load order's classes fill the list box.
TEST(PPE_PSsFamily, TheListBoxIsCompleteOnceEveryClassHasLanded) {
  SubsystemListBoxes::expectFamilyBoxFilledOnceComplete(FamilyCountTable::rowsOf(LANDED), "zDefinePPE_PSsP", PPE_PS_BOX);
}

TEST(PPE_PSsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PPE_PS_BOX);
}

}  // namespace
