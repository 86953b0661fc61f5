// The fuel-cell, battery and electrochemical classes landed so far: each
// appends its records in load order, materials and separators as counted
// here, and no further class of the family is registered without a row in
// this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ElectroMatsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 10, 1, 87, 1274},   {1, 15, 6, 60, -1},  {2, 10, 3, 90, -1},     {3, 29, 9, 90, -1},
    {4, 22, 7, 119, 15532}, {5, 36, 8, 126, -1}, {6, 32, 10, 104, 1311}, {7, 31, 5, 113, -1},
    {8, 11, 2, 69, 1355},   {9, 23, 5, 67, -1},  {10, 17, 2, 22, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

// Records whose sources name neither a composition nor their lots': gamma
// CC(NaxCo2O4)CC, the PEO - lithium salt electrolytes and the ferrite -
// polymer composites.
bool compositionUnstated(long uid) { return uid == 1369 || (uid >= 1391 && uid <= 1404); }

TEST(FuelCellBatteryElectroMatsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Separators are tagged "O" (a few "N" or nothing, as their classes say);
// every material names its elements and has a
// composition, or else every one of its data sets names the sample it was
// measured on; only gamma NaxCo2O4, of no fixed sodium content, and the
// polymer electrolytes and composites have neither.
TEST(FuelCellBatteryElectroMatsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (separator) {
                                                const std::string tag = str(r.getElementFamily());
                                                EXPECT_TRUE(tag == "O" || tag == "N" || tag.empty()) << tag;
                                                return;
                                              }
                                              EXPECT_FALSE(str(r.getElementFamily()).empty());
                                              if (!str(r.getComposition()).empty()) return;
                                              if (compositionUnstated(r.getUniqueID())) return;
                                              int sets = 0;
                                              DataTest::forEachDataSet(r, [&](int, int, int, const BlockOfData& d) {
                                                EXPECT_FALSE(str(d.getComposition()).empty()) << str(r.getFullName());
                                                ++sets;
                                              });
                                              EXPECT_GT(sets, 0) << str(r.getFullName());
                                            });
}

}  // namespace

namespace {

// The perovskites' expansion sets of the 1985 tables cite the part on the
// perovskites, part VIII, not part VII on the other complex oxides.
TEST(FuelCellBatteryElectroMatsFamily, PerovskiteTablesCiteTheirOwnPart) {
  ElectroMats run(0, 10, 40, 236);
  int citing = 0;
  for (int i = 0; i < run.records(); ++i)
    DataTest::forEachDataSet(run.record(i), [&](int, int, int, const BlockOfData& d) {
      const std::string ref = str(d.getReference());
      if (ref.find("Thermal expansion data") == std::string::npos) return;
      EXPECT_NE(std::string::npos, ref.find("Thermal expansion data VIII: complex oxides CC(ABO3)CC, the perovskites"))
          << str(run.record(i).getFullName()) << ": " << ref;
      ++citing;
    });
  EXPECT_GT(citing, 70);
}

}  // namespace
