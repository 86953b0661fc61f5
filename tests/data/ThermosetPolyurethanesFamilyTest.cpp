// The thermoset polyurethane classes landed so far: each appends its
// records in load order, materials and separators as counted here, no
// further class of the family is registered without a row in this table,
// and the last class closes the list box.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/ThermosetPolyurethanesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 8, 2, 39, 1801},
    {1, 3, 0, 65, 9947},
    {2, 3, 0, 70, 9962},
    {3, 4, 1, 48, 9964},
    {4, 2, 0, 63, 9950},
    {5, 2, 0, 32, 9957},
    {6, 3, 0, 73, 9951},
    {7, 4, 1, 47, 9952},
    {8, 15, 3, 126, 9954},
    {9, 12, 3, 89, 11478},
    {10, 11, 2, 73, 11116},
    {11, 10, 2, 69, -1},
    {12, 5, 2, 52, -1},
};
// clang-format on

// The list box "UR, PU, && TPU (thermoset polyurethanes)" (33) is complete
// with P00 to P12: 66 materials and 16 separators.
const FamilyCountTable::ListBoxTotals URETHANES_BOX = {33, 12, 66, 16};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ThermosetPolyurethanesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(ThermosetPolyurethanesFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, URETHANES_BOX);
}

// Every record is carbon-based; a material is a thermoplastic polyurethane
// elastomer or a polyurethane.
TEST(ThermosetPolyurethanesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, nullptr,
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              const int type = (int)r.getGenericPolymerType();
                                              EXPECT_TRUE(type == TPU_TYPE || type == PUR_TYPE) << r.getUniqueID();
                                            });
}

}  // namespace
