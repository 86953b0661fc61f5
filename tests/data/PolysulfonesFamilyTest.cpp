// The polysulfone classes: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table; the loader files them
// in the list box "PSU (polysulfone)" (62), which the last class, P03,
// closes.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/FamilyCountTable.h"
#include "data/PolysulfonesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolysulfonesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 4, 0, 85, 3068},
    {1, 6, 1, 94, 12644},
    {2, 4, 1, 79, 3070},
    {3, 5, 1, 78, 3205},
};
// clang-format on

TEST(PolysulfonesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a PSU of no melting point and no molecular weight, of a filler
// content from 0 to 100 wt %, its glass transition, where one is given,
// between 180 and 195 C.
TEST(PolysulfonesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PSU_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(0.0, r.getTmp());
                                              EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                              EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              if (r.getTg() > 0) {
                                                EXPECT_GE(r.getTg(), TempConversion::convertCtoK(180));
                                                EXPECT_LE(r.getTg(), TempConversion::convertCtoK(195));
                                              }
                                            });
}

// The list box "PSU (polysulfone)" (62) is complete with every class from
// P00 to the last, P03: 16 materials and 3 separators.
const FamilyCountTable::ListBoxTotals PSU_BOX = {62, 3, 16, 3};

TEST(PolysulfonesFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PSU_BOX);
}

}  // namespace
