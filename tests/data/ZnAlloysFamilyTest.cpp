// The zinc alloy classes, P00 to P06: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table; the loader files
// them in the list box "Zinc alloys" (66), which the last class, P06,
// closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/SubsystemListBoxes.h"
#include "data/ZnAlloysTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ZnAlloysTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 2, 0, 52, 9008},
    {1, 1, 0, 188, 9002},
    {2, 4, 1, 74, 9003},
    {3, 2, 1, 166, -1},
    {4, 1, 0, 18, 9006},
    {5, 1, 0, 172, 9007},
    {6, 17, 4, 80, -1},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ZnAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record's element family opens with "Zn" (the separators and most
// alloys "Zn" alone); a material's composition is a text without a
// molecular weight, and its solidus, where given, lies at or below its
// liquidus.
TEST(ZnAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(), [](const Material& r, bool separator) {
        EXPECT_EQ(0u, str(r.getElementFamily()).find("Zn")) << str(r.getFullName());
        if (separator) return;
        EXPECT_EQ(0.0, r.getMolecularWeight());
        if (r.getTliq() > 0) {
          EXPECT_LE(r.getTsol(), r.getTliq()) << str(r.getFullName());
        }
      });
}

// The list box "Zinc alloys" (66) is complete with every class from P00 to
// the last, P06: 22 materials and 6 separators.
const FamilyCountTable::ListBoxTotals ZINC_BOX = {66, 6, 22, 6};

// With every class's row above, the load order's classes fill the list box.
TEST(ZnAlloysFamily, TheListBoxIsCompleteOnceEveryClassHasLanded) {
  SubsystemListBoxes::expectFamilyBoxFilledOnceComplete(FamilyCountTable::rowsOf(LANDED), "zDefineZnAlloysP", ZINC_BOX);
}

TEST(ZnAlloysFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, ZINC_BOX);
}

}  // namespace
