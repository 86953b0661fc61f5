// The elastomer classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/ElastomersTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace ElastomersTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 26, 4, 162, 11531}, {1, 20, 3, 134, 11513}, {2, 21, 2, 181, 11529}, {3, 22, 5, 139, -1}, {4, 20, 4, 178, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ElastomersFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// A separator is tagged "C" and carries nothing else; every silicone is
// tagged "Si" and typed as silicone rubber, the carbon-black cable
// compounds "C" without a polymer type; no material has a molecular weight.
TEST(ElastomersFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              const std::string family = str(r.getElementFamily());
                                              if (separator) {
                                                EXPECT_EQ("C", family);
                                                return;
                                              }
                                              EXPECT_TRUE(family == "Si" || family == "C") << family;
                                              EXPECT_EQ(family == "Si" ? 91 : 0, (int)r.getGenericPolymerType());
                                              EXPECT_FALSE(str(r.getComposition()).empty());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
