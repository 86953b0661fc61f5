// The organic mixture classes: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const std::vector<FamilyCountTable::ClassRow> LANDED = {
    // P00 and later

    // P05 and later

    // P10 and later

    // P16 and later

    // P22 and later

    // P26 and later

    // P31 and later

    // P37 and later
    {37, 1, 0, 75, 17635},
    {38, 1, 0, 75, 17636},
    {39, 1, 0, 75, 17637},
    {40, 1, 0, 75, 17638},
    {41, 3, 1, 110, -1},
    // P42 so far: the N-formylmorpholine - bromobenzene record; the separator
    // and the two benzene records (17681, 17684) are to come.
    {42, 1, 0, 55, 17652},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(OrganicHydrocarbonMixesFamily, TheLandedClassesAreTheRegisteredOnes) {
  if (LANDED.empty()) GTEST_SKIP() << "no class of the family has landed yet";
  FamilyCountTable::expectLandedAreRegistered(LANDED, className);
}

// Each class's own test holds its records' identity; here the classes load
// together, one after the other.
TEST(OrganicHydrocarbonMixesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  if (LANDED.empty()) GTEST_SKIP() << "no class of the family has landed yet";
  FamilyCountTable::expectAppendInLoadOrder(LANDED, className, ElementTest::atomicWeights());
}

}  // namespace
