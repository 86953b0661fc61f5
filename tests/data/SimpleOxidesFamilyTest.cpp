// The simple-oxide classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/SimpleOxidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SimpleOxidesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 2, 1, 6, 2646},
    {1, 1, 0, 118, 2648},
    {2, 13, 4, 87, 2649},
    {3, 8, 4, 77, -1},
    {4, 5, 2, 142, 2658},
    {5, 26, 10, 117, -1},
    {6, 7, 2, 95, 2673},
    {7, 3, 1, 29, -1},
    {8, 2, 1, 66, -1},
    {9, 16, 7, 82, 2680},
    {10, 9, 4, 77, -1},
    {11, 13, 3, 70, 2689},
    {12, 13, 5, 81, -1},
    {13, 13, 4, 72, -1},
    {14, 13, 5, 62, -1},
    {15, 2, 1, 78, -1},
    {16, 4, 0, 78, 2710},
    {17, 10, 4, 79, 2714},
    {18, 8, 4, 58, -1},
    {19, 9, 2, 110, 2725},
    {20, 9, 4, 83, 2731},
    {21, 2, 1, 33, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(SimpleOxidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(SimpleOxidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, atomicWeights(),
                                            [](const Material& r, bool) {
                                              EXPECT_FALSE(str(r.getElementFamily()).empty()) << str(r.getFullName());
                                            });
}

// The whole family has landed, zirconia's class last: 119 materials and 69
// separators, of which the classes from part 11 on append 96 records, 33
// of them separators.
TEST(SimpleOxidesFamily, TheTwoHalvesOfTheFamily) {
  long records[2] = {0, 0}, separators[2] = {0, 0};
  for (const FamilyCountTable::ClassRow& r : LANDED) {
    records[r.part >= 11] += r.records;
    separators[r.part >= 11] += r.separators;
  }
  EXPECT_EQ(21, LANDED[sizeof LANDED / sizeof LANDED[0] - 1].part);
  EXPECT_EQ(96, records[1]);
  EXPECT_EQ(33, separators[1]);
  EXPECT_EQ(119 + 69, records[0] + records[1]);
  EXPECT_EQ(69, separators[0] + separators[1]);
}

// Every material of the family has a composition; where it states a
// molecular weight the record holds that weight, and none otherwise.
TEST(SimpleOxidesFamily, MaterialsCarryTheMolecularWeightTheirCompositionStates) {
  FXArray<Material> m;
  const std::vector<std::string> classes = FamilyCountTable::classesOf(FamilyCountTable::rowsOf(LANDED), className);
  const long end = DataTest::load(m, classes, 0, 400, atomicWeights());
  for (long i = 0; i < end; ++i) {
    const Material& r = m[(FXint)i];
    if (r.getFullName() == Material::BREAK_STRING) continue;
    const std::string composition = str(r.getComposition());
    EXPECT_FALSE(composition.empty()) << str(r.getFullName());
    if (composition.find("MW =") != std::string::npos) {
      EXPECT_GT(r.getMolecularWeight(), 1.0) << str(r.getFullName());
    } else {
      EXPECT_EQ(0.0, r.getMolecularWeight()) << str(r.getFullName());
    }
  }
}

}  // namespace
