// The modified polyphenylene ether classes: each appends its records in
// load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table; the loader
// files them in the list box "m-PPE (modified polyphenylene ether)" (53),
// which the last class, P07, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/MPPEsTestSupport.h"
#include "data/SubsystemListBoxes.h"
#include "model/Material.h"

namespace {

using namespace MPPEsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 4, 0, 90, 12080},
    {1, 8, 2, 94, 12073},
    {2, 7, 2, 93, 12082},
    {3, 4, 1, 73, 12079},
    {4, 7, 2, 95, -1},
    {5, 8, 3, 78, 12078},
    {6, 5, 0, 88, 12064},
    {7, 8, 3, 88, -1},
};
// clang-format on

TEST(MPPEsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is an m-PPE of no melting point, glass transition or molecular weight,
// of a filler content from 0 to 100 wt %.
TEST(MPPEsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(MPPE_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(0.0, r.getTmp());
                                              EXPECT_EQ(0.0, r.getTg());
                                              EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                              EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                            });
}

// The list box "m-PPE (modified polyphenylene ether)" (53) is complete with
// every class from P00 to the last, P07: 38 materials and 13 separators.
const FamilyCountTable::ListBoxTotals MPPE_BOX = {53, 7, 38, 13};

// With every class's row above, the load order's classes fill the list box.
TEST(MPPEsFamily, TheListBoxIsCompleteOnceEveryClassHasLanded) {
  SubsystemListBoxes::expectFamilyBoxFilledOnceComplete(FamilyCountTable::rowsOf(LANDED), "zDefineMPPEsP", MPPE_BOX);
}

TEST(MPPEsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, MPPE_BOX);
}

}  // namespace
