// The refractory alloy classes landed so far: each appends its records in
// load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "model/Material.h"

namespace {

using namespace RefractoryAlloysTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1: the class opens with a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 18, 4, 72, 16351},
    {1, 5, 2, 41, -1},
    {2, 3, 1, 81, -1},
    {3, 19, 5, 68, 2953},
    {4, 15, 1, 69, 9152},
    {5, 18, 1, 63, 9191},
    {6, 17, 0, 65, 9177},
    {7, 11, 2, 76, 9135},
    {8, 10, 3, 74, -1},
    {9, 15, 5, 72, -1},
    {10, 6, 1, 73, 9758},
    {11, 6, 2, 69, -1},
    {12, 12, 2, 50, -1},
    {13, 7, 2, 60, -1},
    {14, 1, 0, 46, 2323},
    {15, 2, 0, 120, 2324},
    {16, 8, 1, 118, -1},
    {17, 20, 5, 60, -1},
    {18, 28, 5, 92, -1},
    {19, 15, 3, 68, 16303},
    {20, 16, 5, 70, -1},
    {21, 16, 1, 103, 2366},
    {22, 13, 4, 62, -1},
    {23, 1, 0, 157, 2379},
    {24, 10, 3, 76, 2380},
    {25, 5, 1, 21, 2385},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(RefractoryAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// A separator has no unique ID and no data; every alloy names its family
// and has a composition built from its amounts and data.
TEST(RefractoryAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (!separator) {
                                                EXPECT_FALSE(r.getElementFamily().empty()) << str(r.getFullName());
                                                EXPECT_FALSE(r.getComposition().empty()) << str(r.getFullName());
                                              }
                                            });
}

}  // namespace
