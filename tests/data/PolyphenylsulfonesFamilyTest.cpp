// The polyphenylsulfone classes: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table; the loader files them
// in the list box "PPSU/PPSF (polyphenyl sulfone)" (65), which the last
// class, P02, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PolyphenylsulfonesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolyphenylsulfonesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 4, 1, 70, 3086},
    {1, 3, 0, 49, 3089},
    {2, 2, 1, 51, -1},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolyphenylsulfonesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a PPSU of no melting point and no molecular weight, of a filler
// content from 0 to 100 wt %, its glass transition, where one is given,
// 220 C (in kelvin, 493.1, for the BASF grade).
TEST(PolyphenylsulfonesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PPSU_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(0.0, r.getTmp());
                                              EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                              EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              if (r.getTg() > 0) {
                                                EXPECT_NEAR(tg(), r.getTg(), 0.06);
                                              }
                                            });
}

// The list box "PPSU/PPSF (polyphenyl sulfone)" (65) is complete with
// every class from P00 to the last, P02: 7 materials and 2 separators.
const FamilyCountTable::ListBoxTotals PPSU_BOX = {65, 2, 7, 2};

TEST(PolyphenylsulfonesFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PPSU_BOX);
}

}  // namespace
