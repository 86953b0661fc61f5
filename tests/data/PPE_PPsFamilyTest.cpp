// The PPE/PP blend classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table; the loader files
// them in the list box "PPE/PP (polyphenylene ether/polyproplyene)" (55),
// which the last class, P01, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PPE_PPsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PPE_PPsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 6, 0, 92, 1796},
    {1, 5, 0, 91, 12462},
};
// clang-format on

TEST(PPE_PPsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C" and none is a separator.  A grade is a PPE or
// PPO blend of no melting point, glass transition or molecular weight, of
// no filler or a glass content from 0 to 100 wt %.
TEST(PPE_PPsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(), [](const Material& r, bool separator) {
        EXPECT_EQ("C", str(r.getElementFamily()));
        EXPECT_FALSE(separator);
        if (separator) return;
        const int type = (int)r.getGenericPolymerType();
        EXPECT_TRUE(type == PPE_TYPE || type == PPO_TYPE || type == PPO_PS_TYPE) << type;
        EXPECT_EQ(0.0, r.getMolecularWeight());
        EXPECT_EQ(0.0, r.getTmp());
        EXPECT_EQ(0.0, r.getTg());
        EXPECT_GE(r.getFillerContentWtPct(), 0.0);
        EXPECT_LE(r.getFillerContentWtPct(), 100.0);
      });
}

// The list box "PPE/PP (polyphenylene ether/polyproplyene)" (55) is
// complete with every class from P00 to the last, P01: 11 materials and no
// separator.
const FamilyCountTable::ListBoxTotals PPE_PP_BOX = {55, 1, 11, 0};

TEST(PPE_PPsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PPE_PP_BOX);
}

}  // namespace
