// The PET classes landed so far: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table; the loader files them in
// the list box "PET (polyethylene terephthalate)" (45), which the last
// class, P11, closes.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PETsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PETsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 9, 2, 97, 1806},
    {1, 3, 0, 67, 3359},
    {2, 1, 0, 75, 13124},
    {3, 9, 1, 90, -1},
    {4, 4, 1, 86, -1},
    {5, 2, 0, 63, 2202},
    {6, 1, 0, 55, 2204},
    {7, 1, 0, 64, 2205},
    {8, 3, 0, 81, 2206},
    {9, 2, 0, 65, 2209},
    {10, 3, 0, 85, 2211},
    {11, 4, 1, 100, 2214},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PETsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade is
// a PET, a PET-G or the printed CPE whose melting point, where one is
// given, lies above its glass transition, of a filler content from 0 to 100
// wt %; only the generic PET, whose composition is its repeat unit's, has a
// molecular weight.
TEST(PETsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              const int type = (int)r.getGenericPolymerType();
                                              EXPECT_TRUE(isFamilyType(type)) << type;
                                              if (r.getUniqueID() != 1806) {
                                                EXPECT_EQ(0.0, r.getMolecularWeight());
                                              }
                                              EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                              EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              if (r.getTmp() > 0) {
                                                EXPECT_GT(r.getTmp(), r.getTg());
                                              }
                                            });
}

// The list box "PET (polyethylene terephthalate)" (45) is complete with every
// class from P00 to the last, P11: 37 materials and 5 separators.
const FamilyCountTable::ListBoxTotals PET_BOX = {45, 11, 37, 5};

TEST(PETsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PET_BOX);
}

}  // namespace
