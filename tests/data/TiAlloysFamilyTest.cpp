// The titanium classes landed so far: each appends its records in load
// order, materials and separators as counted here (every record in the "Ti" family, or in one that names
// titanium first, as "Ti Al"), and no further class of the family is registered without a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/TiAlloysTestSupport.h"
#include "model/Material.h"

namespace {

using namespace TiAlloysTest;

// Class part, records, of which separators, data sets (-1: not counted) and
// the first record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 1, 0, -1, 2831},    {1, 1, 0, -1, 2832},    {2, 1, 0, -1, 2833},   {3, 1, 0, -1, 2834},   {4, 2, 1, 431, -1},
    {5, 1, 0, 74, 8958},    {6, 1, 0, 64, 8960},    {7, 2, 1, 210, -1},    {8, 4, 0, 75, 9356},   {9, 3, 0, 66, 9351},
    {10, 3, 0, 63, 9353},   {11, 3, 0, 55, 9349},   {12, 1, 0, 37, 8968},  {13, 2, 1, 16, -1},    {14, 1, 0, 150, 2840},
    {15, 2, 0, 68, 2838},   {16, 1, 0, 77, 2841},   {17, 6, 0, 130, 3403}, {18, 1, 0, 121, 2844}, {19, 5, 0, 116, 2845},
    {20, 4, 0, 88, 16307},  {21, 2, 0, 35, 10290},  {22, 1, 0, 60, 8997},  {23, 1, 0, 55, 2846},  {24, 4, 0, 89, 8959},
    {25, 7, 0, 125, 16319}, {26, 3, 0, 104, 18990}, {27, 2, 0, 122, 2848},
    {28, 1, 0, 165, 16212}, {29, 7, 2, 96, 3016},   {30, 20, 4, 125, 3019}, {31, 11, 2, 55, -1},  {32, 25, 7, 104, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(TiAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(TiAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, atomicWeights(), [](const Material& r, bool) {
        const std::string family = str(r.getElementFamily());
        EXPECT_TRUE(family == "Ti" || family.rfind("Ti ", 0) == 0) << str(r.getFullName()) << ": " << family;
      });
}

}  // namespace
