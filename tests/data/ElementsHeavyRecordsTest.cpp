// The element records platinum to lawrencium: positions, identity fields,
// material notes and the number of curves and single values of each.
#include <gtest/gtest.h>

#include "data/ElementsHeavyData.h"
#include "model/Elements.h"

using HeavyElements::record;

namespace {

struct RecordCase {
  long index;
  long uniqueId;
  const char* name;
  const char* symbol;
  double molecularWeight;
  double tmp, tbp;
  int curves, singles;
};

// Melting and boiling points as stored (kelvin; given in degrees C where
// the element's source does, then + 273.15; 0 = not given).
const RecordCase RECORDS[] = {
    {94, 929, "Americium", "Am", 241.06, 1449.15, 2880.15, 17, 2},
    {95, 930, "Curium", "Cm", 244.06, 1613.15, 3373.15, 7, 3},
    {96, 931, "Berkelium", "Bk", 249.08, 1259.15, 2900.15, 0, 3},
    {97, 932, "Californium", "Cf", 252.08, 1173.15, 1743.15, 0, 2},
    {98, 933, "Einsteinium", "Es", 252.08, 1133.15, 1269.15, 0, 2},
    {99, 934, "Fermium", "Fm", 257.1, 1800.15, 0, 0, 2},
    {100, 142, "Mendelevium", "Md", 258.1, 1100.15, 0, 0, 2},
    {101, 837, "Nobelium", "No", 259.1, 1100.15, 0, 0, 2},
    {102, 852, "Lawrencium", "Lr", 262.11, 1900.15, 0, 0, 2},
};

TEST(ElementsHeavyRecords, IdentityFieldsAtTheirIndices) {
  for (const RecordCase& c : RECORDS) {
    SCOPED_TRACE(c.name);
    const Material& r = record(c.index);
    EXPECT_EQ(c.uniqueId, r.getUniqueID());
    EXPECT_EQ(FXString(c.name), r.getFullName());
    EXPECT_EQ(FXString(c.symbol), r.getOtherNames());
    EXPECT_EQ(Elements::ELEMENT_SYMBOLS[c.index], r.getOtherNames());
    EXPECT_DOUBLE_EQ(c.molecularWeight, r.getMolecularWeight());
    EXPECT_NEAR(c.tmp, r.getTmp(), 1e-9);
    EXPECT_NEAR(c.tbp, r.getTbp(), 1e-9);
    // The loader sets the element family after the last element class.
    EXPECT_EQ(FXString(), r.getElementFamily());
  }
}

TEST(ElementsHeavyRecords, CurvesAndSingleValuesPerRecord) {
  for (const RecordCase& c : RECORDS) {
    SCOPED_TRACE(c.name);
    HeavyElements::Counts n = HeavyElements::countSets(record(c.index));
    EXPECT_EQ(c.curves, n.curves);
    EXPECT_EQ(c.singles, n.singles);
  }
}

TEST(ElementsHeavyRecords, OnlyTheNoblestGasesCarryAMaterialNote) {
  for (const RecordCase& c : RECORDS) EXPECT_EQ(FXString(), record(c.index).getMaterialNote()) << c.name;
}

TEST(ElementsHeavyRecords, TheClassesFillTheirSlotsAndNoOther) {
  FXArray<Material> materials;
  EXPECT_EQ(103, DataTest::load(materials, HeavyElements::classes(), HeavyElements::START_INDEX, 110));
  EXPECT_EQ(-1, materials[(FXint)HeavyElements::START_INDEX - 1].getUniqueID());
  EXPECT_EQ(FXString(), materials[103].getFullName());
  // Started elsewhere, the classes still write one record per slot.
  EXPECT_EQ(HeavyElements::START_INDEX + 20, DataTest::load(materials, HeavyElements::classes(),
                                                            HeavyElements::START_INDEX + 11, 140));
}

}  // namespace
