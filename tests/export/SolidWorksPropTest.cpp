// The export record: a fresh or cleared record holds nothing, resizing
// zeroes the points, copies are deep, clear keeps index and room temperature.
#include <gtest/gtest.h>

#include <new>

#include "export/SolidWorksProp.h"

// The loop body runs twice on one record: pass 0 checks it fresh, then fills and clears it, and
// pass 1 checks the cleared state.
TEST(SolidWorksProp, NewAndClearedRecordsHoldNothing) {
  SolidWorksProp r;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(r.getArraySize(), 0);
    // An empty record reads 1e10 here, not 0, and must do so again after setRratio(-1.0) and
    // clear.
    EXPECT_DOUBLE_EQ(r.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e10);
    EXPECT_FALSE(r.getProp());
    EXPECT_FALSE(r.getTempDependent());
    EXPECT_TRUE(r.getNote().empty());
    r.setProp(true);
    r.setTempDependent(true);
    r.setArraySize(4);
    r.setNote("x");
    r.setRratio(-1.0);
    r.setMaterialIndex(17);
    r.setRT_userTemp(19.85);
    r.clear();
  }
  EXPECT_EQ(r.getMaterialIndex(), 17);
  EXPECT_DOUBLE_EQ(r.get_setRT_userTemp(), 19.85);
}

TEST(SolidWorksProp, ResizingZeroesThePointsAndCopiesAreDeep) {
  SolidWorksProp a;
  a.setArraySize(2);
  a.setTemperature(1, 300.0);
  a.setValue(1, 7.0);
  // Growing from 2 to 3 points drops the 300.0 and 7.0 at index 1 instead of keeping them.
  a.setArraySize(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.getTemperature(i), 0.0);
    EXPECT_EQ(a.getValue(i), 0.0);
  }
  a.setValue(2, 5.0);
  SolidWorksProp b = a;
  // If both records shared one array, a would now read 9.0.
  b.setValue(2, 9.0);
  EXPECT_EQ(a.getValue(2), 5.0);
  EXPECT_EQ(b.getArraySize(), 3);
  SolidWorksProp empty, copy;
  copy = empty;
  EXPECT_EQ(copy.getArraySize(), 0);
  a = a;  // self-assignment keeps the points
  EXPECT_EQ(a.getValue(2), 5.0);
  EXPECT_THROW(a.setArraySize(-1), std::bad_array_new_length);
}

TEST(SolidWorksProp, TrimmedAndUntrimmedTexts) {
  SolidWorksProp r;
  // The short name loses the blanks at both ends, while the units text keeps its leading one.
  r.setShortName("  EX  ");
  r.setIndependentUnitsStr(" K");
  EXPECT_STREQ(r.getShortName().text(), "EX");
  EXPECT_STREQ(r.getIndependentUnitsStr().text(), " K");
}
