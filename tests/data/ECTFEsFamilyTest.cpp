// The ECTFE classes landed so far: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table; the loader files them
// in the list box "ECTFE (polyethylene chlorotrifluoroethylene)" (50),
// which the last class, P03, closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ECTFEsTestSupport.h"
#include "data/FamilyCountTable.h"
#include "data/SubsystemListBoxes.h"
#include "loader/MaterialDatabase.h"
#include "model/Material.h"

namespace {

using namespace ECTFEsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 1, 0, 89, 9889},
    {1, 10, 3, 78, -1},
    {2, 10, 4, 78, -1},
    {3, 3, 1, 30, 12475},
};
// clang-format on

TEST(ECTFEsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade is
// an ECTFE with no molecular weight and no filler content, melting above
// its glass transition where the two are given.
TEST(ECTFEsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(0.0, r.getFillerContentWtPct());
                                              EXPECT_EQ(ECTFE_TYPE, (int)r.getGenericPolymerType());
                                              if (r.getTmp() > 0) {
                                                EXPECT_GT(r.getTmp(), r.getTg());
                                              }
                                            });
}

// The list box "ECTFE (polyethylene chlorotrifluoroethylene)" (50) is
// complete with every class from P00 to the last, P03: 16 materials and 8
// separators.
const FamilyCountTable::ListBoxTotals ECTFE_BOX = {50, 3, 16, 8};

// With every class's row above, the load order's classes fill the list box.
TEST(ECTFEsFamily, TheListBoxIsCompleteOnceEveryClassHasLanded) {
  SubsystemListBoxes::expectFamilyBoxFilledOnceComplete(FamilyCountTable::rowsOf(LANDED), "zDefineECTFEsP", ECTFE_BOX);
}

TEST(ECTFEsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, ECTFE_BOX);
}

}  // namespace
