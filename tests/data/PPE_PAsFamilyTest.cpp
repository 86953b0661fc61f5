// The PPE/polyamide blend classes: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table; the loader files them
// in the list box "PPE/PA (polyphenylene ether/polyamide)" (54), which the
// last class, P08, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PPE_PAsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PPE_PAsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 8, 1, 90, 12089},
    {1, 7, 2, 96, -1},
    {2, 8, 3, 76, -1},
    {3, 5, 0, 93, 12612},
    {4, 4, 0, 85, 12617},
    {5, 5, 1, 86, 12621},
    {6, 6, 2, 80, 12625},
    {7, 7, 3, 74, -1},
    {8, 5, 2, 58, -1},
};
// clang-format on

TEST(PPE_PAsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a PPE/PA blend filed as m-PPE (the NORYL GTX, PPE/PA6 or PPE/PA66
// type) of no melting point, glass transition or molecular weight, of a
// filler content from 0 to 100 wt % or the undefined -1.
TEST(PPE_PAsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              const int type = (int)r.getGenericPolymerType();
                                              EXPECT_GE(type, NORYL_PA_TYPE);
                                              EXPECT_LE(type, PA66_TYPE);
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(0.0, r.getTmp());
                                              EXPECT_EQ(0.0, r.getTg());
                                              if (!Material::fillerContentIsUndefined(r.getFillerContentWtPct())) {
                                                EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                                EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              }
                                            });
}

// The list box "PPE/PA (polyphenylene ether/polyamide)" (54) is complete
// with every class from P00 to the last, P08: 41 materials and 14
// separators.
const FamilyCountTable::ListBoxTotals PPE_PA_BOX = {54, 8, 41, 14};

TEST(PPE_PAsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PPE_PA_BOX);
}

}  // namespace
