// The PCT classes: each appends its records in load order, materials as
// counted here, and no further class of the family is registered without a
// row in this table; the loader files them in the list box "PCT
// (polycyclohexylenedimethylene terephthalate)" (46), which the last class,
// P01, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PCTsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PCTsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 3, 0, 67, 13085},
    {1, 3, 0, 51, 13088},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PCTsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is a glass fibre or otherwise reinforced PCT tagged "C", of
// no molecular weight, melting at 283 to 285 C, above its glass transition
// where one is given.
TEST(PCTsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_FALSE(separator);
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              EXPECT_EQ(PCT_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_GE(r.getFillerContentWtPct(), 20.0);
                                              EXPECT_LE(r.getFillerContentWtPct(), 40.0);
                                              EXPECT_GE(r.getTmp(), TempConversion::convertCtoK(283));
                                              EXPECT_LE(r.getTmp(), TempConversion::convertCtoK(285));
                                              EXPECT_GT(r.getTmp(), r.getTg());
                                            });
}

// The list box "PCT (polycyclohexylenedimethylene terephthalate)" (46) is
// complete with P00 and P01: 6 materials and no separator.
const FamilyCountTable::ListBoxTotals PCT_BOX = {46, 1, 6, 0};

TEST(PCTsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PCT_BOX);
}

}  // namespace
