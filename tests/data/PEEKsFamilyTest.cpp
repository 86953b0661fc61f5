// The PEEK classes landed so far: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PEEKsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PEEKsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 10, 3, 66, -1},
    {1, 5, 2, 81, 3170},
    {2, 4, 1, 87, 12818},
    {3, 6, 0, 97, 12828},
    {4, 7, 3, 86, -1},
    {5, 4, 1, 85, 3173},
    {6, 5, 2, 72, -1},
    {7, 4, 1, 90, 3177},
    {8, 9, 2, 105, 12836},
    {9, 3, 0, 77, 12254},
    {10, 6, 1, 89, 9427},
    {11, 6, 1, 92, 9432},
    {12, 6, 1, 81, 9433},
    {13, 6, 1, 81, 12262},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PEEKsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// The generic polymer type of the polyetheretherketones.
constexpr int PEEK_TYPE = 54;

// Every record is tagged "C"; a separator carries nothing else, and every
// material is a PEEK with no molecular weight and, where it has one, a glass
// transition above 400 K.
TEST(PEEKsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PEEK_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_TRUE(r.getTg() == 0.0 || r.getTg() > 400.0) << r.getTg();
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
