// The thermoelectric classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table; the loader files
// them in the list box "Thermoelectrics" (91).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 17, 2, 71, 14597}, {1, 6, 3, 79, -1}, {2, 5, 0, 79, 15663}, {3, 13, 3, 80, -1}, {4, 12, 4, 87, -1},
    {5, 16, 4, 88, -1}, {6, 3, 1, 86, -1},
    {7, 3, 1, 86, -1}, {8, 4, 1, 109, -1}, {9, 4, 0, 101, 15456}, {10, 4, 1, 76, 15625}, {11, 3, 1, 122, -1},
    {12, 5, 1, 83, 15433}, {13, 10, 1, 77, 15425}, {14, 1, 0, 119, 14642},
    {15, 11, 1, 106, 14643}, {16, 11, 2, 88, 2485},
    {17, 11, 2, 148, 15552}, {18, 25, 6, 94, -1},
    {19, 8, 3, 117, -1}, {20, 6, 0, 102, 15622}, {21, 6, 2, 99, 15639},
    {22, 12, 3, 75, -1},
    {23, 6, 2, 92, -1},
    {24, 9, 3, 96, 14609},
    {25, 6, 2, 69, -1},
    {26, 13, 4, 86, 15493},
    {27, 10, 2, 91, -1},
    {28, 8, 3, 106, -1},
    {29, 4, 1, 72, 15602},
    {30, 10, 1, 111, -1},
    {31, 16, 6, 113, -1},
    {32, 12, 4, 104, -1},
    {33, 7, 0, 110, 18936},
    {34, 3, 0, 82, 15629},
    {35, 6, 2, 74, 15450},
    {36, 10, 3, 126, -1},
    {37, 15, 5, 77, 15463},
    {38, 9, 2, 70, 15500},
    {39, 3, 1, 111, -1},
    {40, 2, 0, 78, 15556},
    {41, 4, 0, 85, 9326},
    {42, 3, 0, 85, 15570},
    {43, 6, 0, 85, 15648},
    {44, 7, 3, 84, -1},
    {45, 5, 2, 74, -1},
    {46, 5, 2, 89, -1},
    {47, 12, 4, 61, -1},
    {48, 21, 5, 130, -1},
    {49, 20, 3, 120, -1},
    {50, 6, 1, 92, 16087},
    {51, 25, 4, 99, -1},
    {52, 3, 1, 40, -1},
    {53, 4, 2, 92, -1},
    {54, 7, 1, 98, 15627},
};

// The list box "Thermoelectrics" (91) is complete with every class from P00
// to the last, P54: 362 materials and 111 separators.
const FamilyCountTable::ListBoxTotals THERMOELECTRICS_BOX = {91, 54, 362, 111};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ThermoelectricsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(ThermoelectricsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, THERMOELECTRICS_BOX);
}

// Materials without an element family: the Fe2V1-xAl1+x series.
const long NO_FAMILY[] = {15520};

// Separators carry no data and no element family, or a tag of element
// symbols naming their group ("O", "Cu Te"); every material but those above
// has a family.
TEST(ThermoelectricsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, atomicWeights(), [](const Material& r, bool separator) {
        const std::string family = str(r.getElementFamily());
        const bool unnamed =
            std::find(std::begin(NO_FAMILY), std::end(NO_FAMILY), r.getUniqueID()) != std::end(NO_FAMILY);
        if (!separator) {
          EXPECT_EQ(unnamed, family.empty()) << str(r.getFullName());
        }
        std::istringstream tags(family);
        for (std::string tag; tags >> tag;)
          EXPECT_TRUE(std::isupper(tag[0]) && tag.size() <= 2 && (tag.size() == 1 || std::islower(tag[1])))
              << str(r.getFullName()) << ": " << family;
      });
}

// The whole database's list box 91 holds exactly the landed classes' records,
// in their order.
TEST(ThermoelectricsFamily, TheLandedClassesFillTheThermoelectricsListBox) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[THERMOELECTRICS_BOX.box];
  const std::vector<FamilyCountTable::ClassRow> rows = FamilyCountTable::rowsOf(LANDED);
  int records = 0, materials = 0;
  for (const FamilyCountTable::ClassRow& c : rows) {
    records += (int)c.records;
    materials += (int)(c.records - c.separators);
  }
  const WeightedClassRun landed(FamilyCountTable::classesOf(rows, className), 25, records);
  ASSERT_EQ(landed.count(), box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(materials, box.count);
  for (long i = 0; i < landed.count(); ++i) {
    const Material& m = db.materials[(FXint)(box.firstIndex + i)];
    EXPECT_EQ(landed.record(i).getUniqueID(), m.getUniqueID()) << i;
    EXPECT_EQ(str(landed.record(i).getFullName()), str(m.getFullName())) << i;
    EXPECT_EQ(THERMOELECTRICS_BOX.box, m.getListBoxIndex()) << i;
  }
}

}  // namespace
