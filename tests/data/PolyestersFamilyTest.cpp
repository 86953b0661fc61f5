// The polyester classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table; the loader files
// them in the list box "Polyesters" (24), which the last class, P13,
// closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/PolyestersTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolyestersTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 7, 2, 59, 17934},
    {1, 1, 0, 143, 2231},
    {2, 3, 0, 59, 3302},
    {3, 1, 0, 52, 2233},
    {4, 2, 0, 71, 2234},
    {5, 1, 0, 139, 2235},
    {6, 1, 0, 153, 2236},
    {7, 1, 0, 143, 2237},
    {8, 5, 2, 85, 2238},
    {9, 3, 0, 91, 2240},
    {10, 5, 1, 82, 3308},
    {11, 5, 0, 65, 11874},
    {12, 9, 2, 103, 3135},
    {13, 8, 2, 117, -1},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolyestersFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A material
// is a homopolymer filed as polyethylene-like, with its molecular weight
// and a melting point above its glass transition, or an elastomer grade
// (thermoplastic or copolyester elastomer), a glass-fibre filled grade or
// sheet (high-performance polyester) or a copolyester filed under no type,
// without a molecular weight.
TEST(PolyestersFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              const int type = (int)r.getGenericPolymerType();
                                              if (type == PE_TYPE) {
                                                EXPECT_GT(r.getMolecularWeight(), 0.0);
                                                EXPECT_GT(r.getTmp(), r.getTg());
                                              } else {
                                                const bool elastomer = type == TPE_TYPE || type == TPC_TYPE;
                                                EXPECT_TRUE(elastomer || type == HPP_TYPE || type == 0) << type;
                                                EXPECT_EQ(0.0, r.getMolecularWeight());
                                              }
                                              if (r.getTmp() > 0 && r.getTg() > 0) {
                                                EXPECT_GT(r.getTmp(), r.getTg());
                                              }
                                            });
}

// The list box "Polyesters" (24) is complete with every class from P00 to
// the last, P13: 43 materials and 9 separators.
const FamilyCountTable::ListBoxTotals POLYESTER_BOX = {24, 13, 43, 9};

TEST(PolyestersFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, POLYESTER_BOX);
}

}  // namespace
