// The elastomer classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "data/ElastomersTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace ElastomersTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 26, 4, 162, 11531},
    {1, 20, 3, 134, 11513},
    {2, 21, 2, 181, 11529},
    {3, 22, 5, 139, -1},
    {4, 20, 4, 178, -1},
    {5, 28, 6, 139, -1},
    {6, 17, 4, 126, -1},
    {7, 15, 3, 94, 11067},
    {8, 14, 3, 98, 11090},
    {9, 10, 0, 98, 11616},
    {10, 17, 3, 98, 11608},
    {11, 22, 4, 64, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ElastomersFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// A separator is tagged "C" and carries nothing else; every material has one
// of the family's polymer types, and every "Si" record is a silicone; a
// filled grade may add its filler's symbol to the tag; no material has a
// molecular weight.
// An element-family tag: element symbols separated by blanks ("C", "Si",
// "C Ag" for a silver-filled grade).
bool isElementTag(const std::string& family) {
  std::istringstream in(family);
  std::string symbol;
  int symbols = 0;
  while (in >> symbol) {
    ++symbols;
    if (symbol.size() > 2 || !std::isupper((unsigned char)symbol[0])) return false;
    if (symbol.size() == 2 && !std::islower((unsigned char)symbol[1])) return false;
  }
  return symbols > 0;
}

// The generic polymer types of the family's materials: none (the cable
// compounds, a styrenic elastomer, ebonite), CR (9), hydrogenated styrene
// farnesene (17), acrylic block copolymer (19), modified silane (24), NBR
// (25), NR (26), PIB (62), SBR (90) and silicone rubber (91).
bool isFamilyPolymerType(int type) {
  for (int t : {0, 9, 17, 19, 24, 25, 26, 62, 90, 91})
    if (t == type) return true;
  return false;
}

TEST(ElastomersFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              const std::string family = str(r.getElementFamily());
                                              if (separator) {
                                                EXPECT_EQ("C", family);
                                                return;
                                              }
                                              const int type = (int)r.getGenericPolymerType();
                                              EXPECT_TRUE(isElementTag(family)) << family;
                                              EXPECT_TRUE(isFamilyPolymerType(type)) << r.getUniqueID();
                                              EXPECT_TRUE(type == 91 || family != "Si") << r.getUniqueID();
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
