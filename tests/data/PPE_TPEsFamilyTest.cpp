// The PPE/TPE blend classes landed so far: each appends its records in
// load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table; the
// loader files them in the list box "PPE/TPE, TPV, && SEBS" (56), which the
// last class, P01, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PPE_TPEsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PPE_TPEsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 9, 1, 79, 12638},
    {1, 10, 1, 69, 13170},
};
// clang-format on

TEST(PPE_TPEsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a PPE/TPE blend (type 75) or a vulcanizate of no type, of no filler,
// melting point, glass transition or molecular weight.
TEST(PPE_TPEsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              const int type = (int)r.getGenericPolymerType();
                                              EXPECT_TRUE(type == PPE_TPE_TYPE || type == 0) << type;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(0.0, r.getTmp());
                                              EXPECT_EQ(0.0, r.getTg());
                                              EXPECT_EQ(0.0, r.getFillerContentWtPct());
                                            });
}

// The list box "PPE/TPE, TPV, && SEBS" (56) is complete with every class
// from P00 to the last, P01: 17 materials and 2 separators.
const FamilyCountTable::ListBoxTotals PPE_TPE_BOX = {56, 1, 17, 2};

TEST(PPE_TPEsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PPE_TPE_BOX);
}

}  // namespace
