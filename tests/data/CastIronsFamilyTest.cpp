// The cast-iron and cast-steel classes landed so far: each appends its
// records in load order, materials and separators as counted here, and no
// further class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/CastIronsTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    // clang-format off
    {0, 12, 1, 65, 3136},
    {1, 5, 0, 77, 267},
    {2, 5, 0, 62, 272},
    {3, 8, 1, 62, -1},
    {4, 1, 0, 104, 10308},
    {5, 12, 3, 77, -1},
    {6, 13, 1, 99, 290},
    {7, 11, 1, 77, 294},
    {8, 11, 0, 92, 9306},
    {9, 19, 0, 87, 307},
    {10, 23, 0, 64, 319},
    {11, 15, 2, 73, 342},
    {12, 10, 0, 72, 352},
    {13, 10, 0, 70, 362},
    {14, 18, 2, 69, 372},
    {15, 15, 3, 71, 377},
    {16, 9, 1, 50, -1},
    {17, 1, 0, 88, 10309},
    {18, 1, 0, 86, 10310},
    {19, 5, 2, 15, -1},
    // clang-format on
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(CastIronsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record, separators too, is of the iron family ("Fe", HL "Fe Cr",
// the high-nickel grades "Fe Ni", HW "Ni Fe"); a material's composition is
// a literal without a molecular weight.
TEST(CastIronsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(), [](const Material& r, bool separator) {
        const std::string family = str(r.getElementFamily());
        EXPECT_TRUE(family.find("Fe") == 0 || family == "Ni Fe") << str(r.getFullName());
        if (separator) return;
        // The ferritic ductile iron 292, the water-pipe gray iron 18887 and
        // the pearlitic ductile iron 375 have no composition.
        const long uid = r.getUniqueID();
        if (uid != 292 && uid != 18887 && uid != 375) {
          EXPECT_EQ(0u, str(r.getComposition()).find("bal. Fe, "));
        }
        EXPECT_EQ(0.0, r.getMolecularWeight());
      });
}

}  // namespace
