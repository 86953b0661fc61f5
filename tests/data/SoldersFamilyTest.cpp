// The solder and fusible-alloy classes landed so far: each appends its
// records in load order, materials and separators as counted here, every
// record with an element family, every material with a composition (its
// own or its sets' tested one) and its solidus not above its liquidus, and
// no further class of the family is registered without a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/SoldersTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

namespace {

using namespace SoldersTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 12, 0, 68, 2736},
    {1, 1, 0, 114, 2738},
    {2, 13, 0, 112, 2739},
    {3, 5, 1, 91, -1},
    {4, 6, 0, 70, 2747},
    {5, 10, 1, 105, 2750},
    {6, 27, 6, 124, -1},
    {7, 15, 2, 84, 9529},
    {8, 14, 1, 91, -1},
    {9, 24, 3, 108, 9574},
    {10, 11, 2, 65, -1},
    {11, 22, 2, 95, 2757},
    {12, 31, 5, 82, 16453},
    {13, 15, 2, 65, 9506},
    {14, 24, 5, 80, -1},
    {15, 19, 4, 91, -1},
    {16, 37, 6, 97, 2764},
    {17, 28, 3, 120, -1},
    {18, 28, 3, 117, 17211},
    {19, 23, 4, 96, -1},
    {20, 19, 4, 105, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(SoldersFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(SoldersFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, atomicWeights(), [](const Material& r, bool separator) {
        if (separator) return;
        EXPECT_FALSE(str(r.getElementFamily()).empty()) << str(r.getFullName());
        EXPECT_EQ(std::string::npos, str(r.getComposition()).find("error")) << str(r.getFullName());
        // A record without a composition of its own carries the tested
        // alloy's on each of its sets.
        if (str(r.getComposition()).empty()) {
          DataTest::forEachDataSet(r, [&](int p, int q, int o, const BlockOfData& d) {
            EXPECT_FALSE(str(d.getComposition()).empty()) << str(r.getFullName()) << " " << p << "|" << q << "|" << o;
          });
        }
        if (r.getTsol() > 0.1 && r.getTliq() > 0.1) {
          EXPECT_LE(r.getTsol(), r.getTliq()) << str(r.getFullName());
        }
      });
}

}  // namespace
