// The fluorocarbon classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table; the loader files
// them in the list box "PFA && ETFE (fluorocarbons)" (51), which the last
// class, P06, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/FluoropolymersTestSupport.h"
#include "data/SubsystemListBoxes.h"
#include "model/Material.h"

namespace {

using namespace FluoropolymersTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 1, 0, 44, 1807},
    {1, 1, 0, 78, 14670},
    {2, 7, 2, 64, -1},
    {3, 3, 1, 49, -1},
    {4, 6, 2, 84, 9420},
    {5, 3, 0, 39, 9826},
    {6, 4, 1, 65, -1},
};
// clang-format on

TEST(FluoropolymersFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A material
// has a generic polymer type and no molecular weight, and melts above any
// glass transition it is given (Microlam 400 is given a glass transition
// alone).
TEST(FluoropolymersFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_NE(0, (int)r.getGenericPolymerType());
                                              if (r.getTg() > 0 && r.getTmp() > 0) {
                                                EXPECT_GT(r.getTmp(), r.getTg());
                                              }
                                            });
}

// The list box "PFA && ETFE (fluorocarbons)" (51) is complete with every
// class from P00 to the last, P06: 25 entries, 19 materials and 6
// separators.  With a row for every class the rows count exactly that
// and the database's box spans those entries; until then they count less
// (TheLastClassClosesTheListBox).
const FamilyCountTable::ListBoxTotals FLUOROCARBON_BOX = {51, 6, 19, 6};

TEST(FluoropolymersFamily, TheListBoxIsCompleteOnceEveryClassHasLanded) {
  SubsystemListBoxes::expectFamilyBoxFilledOnceComplete(FamilyCountTable::rowsOf(LANDED), "zDefineFluoropolymersP",
                                                        FLUOROCARBON_BOX);
}

TEST(FluoropolymersFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, FLUOROCARBON_BOX);
}

}  // namespace
