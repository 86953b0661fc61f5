// The tool-steel classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    // clang-format off
    {0, 4, 0, 25, 2852},
    {1, 2, 0, 66, 2855},
    {2, 10, 3, 77, -1},
    {3, 3, 1, 60, -1},
    {4, 1, 0, 81, 2861},
    {5, 2, 0, 43, 2862},
    {6, 2, 0, 71, 2863},
    {7, 2, 0, 47, 10202},
    {8, 6, 1, 72, 2865},
    {9, 9, 1, 84, 2975},
    {10, 6, 0, 76, 2874},
    {11, 12, 3, 90, 2877},
    {12, 9, 1, 66, 2982},
    {13, 9, 2, 63, -1},
    {14, 12, 2, 74, 11714},
    {15, 6, 1, 76, 2893},
    {16, 9, 1, 81, 12304},
    {17, 13, 1, 73, 2896},
    {18, 13, 2, 91, 2895},
    {19, 12, 1, 108, 2912},
    {20, 14, 3, 85, 2923},
    {21, 10, 1, 69, 2976},
    {22, 17, 3, 96, 2966},
    {23, 13, 2, 82, 11667},
    {24, 12, 2, 84, 11665},
    {25, 10, 3, 73, 11702},
    {26, 14, 3, 74, -1},
    {27, 12, 0, 70, 12758},
    {28, 12, 0, 80, 12743},
    // clang-format on
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ToolSteelsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record, separators too, is of the iron family "Fe"; a material's
// composition, where its sheet gives one, is a literal without a molecular
// weight.
TEST(ToolSteelsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(), [](const Material& r, bool separator) {
        EXPECT_EQ("Fe", str(r.getElementFamily())) << str(r.getFullName());
        if (separator) return;
        const std::string composition = str(r.getComposition());
        EXPECT_TRUE(composition.empty() || composition.find("bal. Fe, ") == 0) << str(r.getFullName());
        EXPECT_EQ(0.0, r.getMolecularWeight());
      });
}

}  // namespace
