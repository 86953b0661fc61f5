// The polyether block amide classes landed so far: each appends its records
// in load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PEBAsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PEBAsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 1, 72, 2092},
    {1, 5, 2, 62, 11749},
    {2, 1, 0, 62, 11750},
    {3, 5, 2, 45, -1},
    {4, 5, 2, 74, 11752},
    {5, 3, 1, 70, 11753},
    {6, 1, 0, 73, 11754},
    {7, 11, 2, 45, -1},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PEBAsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else, and every
// material is a polyether block amide with no molecular weight, melting
// above its glass transition where the source gives one, unfilled or of an
// undefined filler content.
TEST(PEBAsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PEBA_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_GE(r.getTg(), 0.0);
                                              EXPECT_GT(r.getTmp(), r.getTg());
                                              const double filler = r.getFillerContentWtPct();
                                              EXPECT_TRUE(filler == 0.0 ||
                                                          filler == Material::UNDEFINED_FILLER_CONTENT_WT_PCT);
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
