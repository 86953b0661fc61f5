// The liquid crystal polymer classes landed so far: each appends its records
// in load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table; the loader
// files them in the list box "LCP (liquid crystal polymer)" (28), which the
// last class, P25, closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/LCPsTestSupport.h"
#include "data/SubsystemListBoxes.h"
#include "loader/MaterialDatabase.h"
#include "model/Material.h"

namespace {

using namespace LCPsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 1, 98, 18863},
    {1, 4, 0, 93, 12915},
    {2, 4, 0, 89, 12918},
    {3, 5, 2, 89, 12922},
    {4, 4, 1, 84, -1},
    {5, 4, 0, 83, 12928},
    {6, 5, 0, 95, 12932},
    {7, 4, 0, 89, 12936},
    {8, 8, 3, 80, -1},
    {9, 3, 0, 71, 12944},
    {10, 3, 0, 70, 12947},
    {11, 4, 1, 97, -1},
    {12, 8, 3, 76, 12953},
    {13, 4, 0, 84, 13178},
    {14, 4, 0, 75, 13179},
    {15, 1, 0, 36, 9823},
    {16, 1, 0, 52, 2247},
    {17, 3, 0, 86, 2248},
    {18, 2, 0, 50, 13184},
    {19, 2, 0, 74, 2250},
    {20, 1, 0, 52, 2251},
    {21, 2, 0, 67, 9824},
    {22, 3, 0, 83, 2252},
    {23, 4, 0, 67, 13188},
    {24, 5, 0, 84, 13192},
    {25, 2, 0, 45, 13197},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(LCPsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a liquid crystal polyester (a few Zenite grades filed as
// high-performance polyesters) melting above any glass transition (E820iPd
// gives no melting point, Zenite 6330 NC010 & BK010 no characteristic
// temperature), of a filler content from 0 to 100 wt % where one is given;
// the aramid fibres carry no polymer type and no characteristic
// temperature.  No material has a molecular weight.
TEST(LCPsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              if (!Material::fillerContentIsUndefined(r.getFillerContentWtPct())) {
                                                EXPECT_GE(r.getFillerContentWtPct(), 0.0);
                                                EXPECT_LE(r.getFillerContentWtPct(), 100.0);
                                              }
                                              const int type = (int)r.getGenericPolymerType();
                                              if (type == LCP_TYPE || type == HPP_TYPE) {
                                                if (r.getTmp() > 0) {
                                                  EXPECT_GT(r.getTmp(), r.getTg());
                                                }
                                              } else {
                                                EXPECT_EQ(0, (int)r.getGenericPolymerType());
                                                EXPECT_EQ(0.0, r.getTmp());
                                                EXPECT_EQ(0.0, r.getTg());
                                              }
                                            });
}

// The list box "LCP (liquid crystal polymer)" (28) is complete with every class
// from P00 to the last, P25: 84 materials and 11 separators.
const FamilyCountTable::ListBoxTotals LCP_BOX = {28, 25, 84, 11};

// With every class's row above, the load order's classes fill the list box.
TEST(LCPsFamily, TheListBoxIsCompleteOnceEveryClassHasLanded) {
  SubsystemListBoxes::expectFamilyBoxFilledOnceComplete(FamilyCountTable::rowsOf(LANDED), "zDefineLCPsP", LCP_BOX);
}

TEST(LCPsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, LCP_BOX);
}

}  // namespace
