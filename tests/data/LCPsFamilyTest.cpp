// The liquid crystal polymer classes landed so far: each appends its records
// in load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/LCPsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace LCPsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 1, 98, 18863},
    {1, 4, 0, 93, 12915},
    {2, 4, 0, 89, 12918},
    {3, 5, 2, 89, 12922},
    {4, 4, 1, 84, -1},
    {5, 4, 0, 83, 12928},
    {6, 5, 0, 95, 12932},
    {7, 4, 0, 89, 12936},
    {8, 8, 3, 80, -1},
    {9, 3, 0, 71, 12944},
    {10, 3, 0, 70, 12947},
    {11, 4, 1, 97, -1},
    {12, 8, 3, 76, 12953},
    {13, 4, 0, 84, 13178},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(LCPsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a liquid crystal polyester melting above any glass transition (E820iPd
// gives no melting point), of a filler content from 0 to 100 wt % where one
// is given; the aramid fibres carry no polymer type and no characteristic
// temperature.  No material has a molecular weight.
TEST(LCPsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              if (!Material::fillerContentIsUndefined(r.getFillerContentWtPct())) {
                                                EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                                EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              }
                                              if ((int)r.getGenericPolymerType() == LCP_TYPE) {
                                                if (r.getTmp() > 0) {
                                                  EXPECT_GT(r.getTmp(), r.getTg());
                                                }
                                              } else {
                                                EXPECT_EQ(0, (int)r.getGenericPolymerType());
                                                EXPECT_EQ(0.0, r.getTmp());
                                                EXPECT_EQ(0.0, r.getTg());
                                              }
                                            });
}

}  // namespace
