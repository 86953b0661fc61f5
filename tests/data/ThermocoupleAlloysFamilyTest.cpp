// The thermocouple alloy class, P00: it appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table; the loader files them
// in the list box "Thermocouple alloys" (69), which P00 alone fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/SubsystemListBoxes.h"
#include "data/ThermocoupleAlloysTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermocoupleAlloysTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 10, 2, 50, 2826},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ThermocoupleAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// A separator is tagged "Ni Fe"; a material has an element family and a
// composition text without a molecular weight, and no solidus or liquidus.
TEST(ThermocoupleAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (separator) {
                                                EXPECT_EQ("Ni Fe", str(r.getElementFamily()));
                                                return;
                                              }
                                              EXPECT_FALSE(str(r.getElementFamily()).empty());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_EQ(0.0, r.getTsol());
                                              EXPECT_EQ(0.0, r.getTliq());
                                            });
}

// The list box "Thermocouple alloys" (69) is complete with its one class:
// 8 materials and 2 separators.
const FamilyCountTable::ListBoxTotals THERMOCOUPLE_BOX = {69, 0, 8, 2};

// With the class's row above, the load order's class fills the list box.
TEST(ThermocoupleAlloysFamily, TheListBoxIsCompleteOnceEveryClassHasLanded) {
  SubsystemListBoxes::expectFamilyBoxFilledOnceComplete(FamilyCountTable::rowsOf(LANDED), "zDefineThermocoupleAlloysP",
                                                        THERMOCOUPLE_BOX);
}

TEST(ThermocoupleAlloysFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, THERMOCOUPLE_BOX);
}

}  // namespace
