// The polyamide-imide classes landed so far: each appends its records in
// load order, materials and separators as counted here, and no further class
// of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PolyamideImideTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolyamideImideTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 4, 0, 88, 12868},
    {1, 3, 0, 85, 3097},
    {2, 4, 0, 71, 3100},
    {3, 3, 1, 41, 3096},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolyamideImideFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// The generic polymer type of the polyamide-imides.
constexpr int PAI_TYPE = 38;

// Every record is tagged "C"; a separator carries nothing else, and every
// material is a polyamide-imide with no molecular weight or glass
// transition, its filler content not set or a positive amount.
TEST(PolyamideImideFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PAI_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getTg());
                                              const double filler = r.getFillerContentWtPct();
                                              EXPECT_TRUE(filler == NONE || filler > 0) << filler;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
