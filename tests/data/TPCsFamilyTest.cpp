// The thermoplastic copolyester elastomer classes landed so far: each
// appends its records in load order, materials and separators as counted
// here, and no further class of the family is registered without a row in
// this table; the loader files them in the list box "TPC (thermoplastic
// copolyester elastomer)" (47), which the last class, P02, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/TPCsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace TPCsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 8, 0, 64, 13103},
    {1, 8, 1, 98, -1},
    {2, 4, 0, 48, 13117},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(TPCsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a TPC of no filler and no molecular weight, melting far above its
// glass transition.
TEST(TPCsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(TPC_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getFillerContentWtPct());
                                              EXPECT_GT(r.getTmp(), r.getTg());
                                            });
}

// The list box "TPC (thermoplastic copolyester elastomer)" (47) is
// complete with every class from P00 to the last, P02: 19 materials and 1
// separator.
const FamilyCountTable::ListBoxTotals TPC_BOX = {47, 2, 19, 1};

TEST(TPCsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, TPC_BOX);
}

}  // namespace
