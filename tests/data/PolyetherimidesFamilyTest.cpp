// The polyetherimide classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PolyetherimidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolyetherimidesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 4, 0, 90, 2223},
    {1, 4, 0, 83, 10114},
    {2, 4, 0, 85, 10118},
    {3, 4, 0, 80, 10122},
    {4, 5, 1, 73, 10126},
    {5, 4, 0, 74, 10129},
    {6, 5, 1, 76, -1},
    {7, 5, 1, 77, 10136},
    {8, 5, 0, 78, 10139},
    {9, 5, 1, 81, 10144},
    {10, 6, 2, 77, 10147},
    {11, 6, 0, 103, 10151},
    {12, 7, 2, 92, -1},
    {13, 6, 1, 84, 10159},
    {14, 6, 1, 88, 10163},
    {15, 4, 0, 77, 10168},
    {16, 7, 2, 93, 10172},
    {17, 5, 1, 74, 10177},
    {18, 5, 1, 82, 10181},
    {19, 6, 1, 82, 10185},
    {20, 4, 0, 65, 10190},
    {21, 2, 0, 37, 10194},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolyetherimidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// The generic polymer types of the polyetherimides: 55, and 56 of the same
// name.
constexpr int PEI_TYPE = 55, PEI_TYPE_ALSO = 56;

// Every record is tagged "C"; a separator carries nothing else, and every
// material is a polyetherimide with no molecular weight and, where it gives
// its glass transition, a composition.
TEST(PolyetherimidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              const int type = (int)r.getGenericPolymerType();
                                              EXPECT_TRUE(type == PEI_TYPE || type == PEI_TYPE_ALSO) << type;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              // A grade measured on printed parts alone gives
                                              // no composition, and some grades no glass
                                              // transition.
                                              if (r.getTg() < 0.1) return;
                                              EXPECT_FALSE(str(r.getComposition()).empty());
                                              EXPECT_GT(r.getTg(), 450.0);
                                            });
}

}  // namespace
