// The PVF/PVDF/PVC classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table; the loader files
// them in the list box "PVF/PVDF/PVC (poly(vinyl/idene fluoride/chloride))"
// (30), which the last class, P10, closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/PVDFsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PVDFsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 1, 64, 1805},
    {1, 3, 0, 74, 2287},
    {2, 3, 0, 75, 2288},
    {3, 8, 2, 81, 2290},
    {4, 3, 0, 74, 2293},
    {5, 6, 1, 84, 11742},
    {6, 2, 0, 32, 3181},
    {7, 1, 0, 91, 3183},
    {8, 5, 0, 56, 3184},
    {9, 2, 0, 72, 3186},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PVDFsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a fluoro- or chloropolymer of a generic polymer type other than 0,
// melting above any glass transition it gives, of a filler content from
// 0 to 100 wt % where one is given; no material has a molecular weight.
TEST(PVDFsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              EXPECT_NE(0, (int)r.getGenericPolymerType());
                                              if (!Material::fillerContentIsUndefined(r.getFillerContentWtPct())) {
                                                EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                                EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              }
                                              if (r.getTmp() > 0) {
                                                EXPECT_GT(r.getTmp(), r.getTg());
                                              }
                                            });
}

// The list box "PVF/PVDF/PVC (poly(vinyl/idene fluoride/chloride))" (30) is
// complete with every class from P00 to the last, P10: 45 materials and 6
// separators.
const FamilyCountTable::ListBoxTotals PVDF_BOX = {30, 10, 45, 6};

TEST(PVDFsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PVDF_BOX);
}

}  // namespace
