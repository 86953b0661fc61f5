// The polyarylamide classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PolyarylamidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolyarylamidesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 4, 0, 80, 12802},
    {1, 4, 0, 81, 9422},
    {2, 8, 0, 105, 3118},
    {3, 5, 1, 39, 12811},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolyarylamidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else, and every
// material is a polyarylamide with no molecular weight, and with no glass
// transition unless it is an unfilled resin.
TEST(PolyarylamidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PARA_TYPE, (int)r.getGenericPolymerType());
                                              if (r.getFillerContentWtPct() > 0) {
                                                EXPECT_EQ(0.0, r.getTg());
                                              }
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
