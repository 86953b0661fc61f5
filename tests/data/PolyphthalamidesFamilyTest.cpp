// The polyphthalamide classes landed so far: each appends its records in
// load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/FamilyCountTable.h"
#include "data/PolyphthalamidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolyphthalamidesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 7, 1, 77, 3044},
    {1, 1, 0, 61, 3021},
    {2, 2, 0, 85, 3022},
    {3, 4, 0, 92, 3034},
    {4, 5, 1, 84, 15060},
    {5, 8, 3, 101, -1},
    {6, 3, 0, 96, 3036},
    {7, 4, 1, 94, -1},
    {8, 6, 2, 120, 3040},
    {9, 3, 1, 39, -1},
    {10, 6, 2, 78, -1},
    {11, 9, 3, 86, 11796},
    {12, 2, 0, 40, 2020},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolyphthalamidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// The grades whose sources give no glass transition.
const std::set<long> WITHOUT_TG = {15060, 15061, 3037,  15059, 3028,  3029,  15063, 15064, 13221, 13222,
                                   13223, 11795, 11796, 12877, 12908, 12907, 12909, 2019,  2020};

// Every record is tagged "C"; a separator carries nothing else, and every
// material is a polyphthalamide with no molecular weight and, unless its
// source gives none, a glass transition below its melting point.
TEST(PolyphthalamidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PPA_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              if (WITHOUT_TG.count(r.getUniqueID())) {
                                                EXPECT_EQ(0.0, r.getTg()) << r.getUniqueID();
                                                return;
                                              }
                                              EXPECT_GT(r.getTg(), 0.0) << r.getUniqueID();
                                              if (r.getTmp() > 0) {
                                                EXPECT_LT(r.getTg(), r.getTmp()) << r.getUniqueID();
                                              }
                                            });
}

}  // namespace
