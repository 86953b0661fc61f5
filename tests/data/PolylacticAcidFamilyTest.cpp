// The polylactic acid classes landed so far: each appends its records in
// load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table; the
// loader files them in the list box "PLA (polylactic acid)" (27), which
// the last class, P01, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PolylacticAcidTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolylacticAcidTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 8, 1, 186, 15129},
    {1, 7, 1, 62, -1},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolylacticAcidFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a PLA melting above any glass transition, of a filler content from 0
// to 100 wt %; only the Ingeo compositions that state a molar mass in the
// markers would give a molecular weight, and none does.
TEST(PolylacticAcidFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(PLA_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                              EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              if (r.getTmp() > 0) {
                                                EXPECT_GT(r.getTmp(), r.getTg());
                                              }
                                            });
}

// The list box "PLA (polylactic acid)" (27) is complete with every class
// from P00 to the last, P01: 13 materials and 2 separators.
const FamilyCountTable::ListBoxTotals PLA_BOX = {27, 1, 13, 2};

TEST(PolylacticAcidFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PLA_BOX);
}

}  // namespace
