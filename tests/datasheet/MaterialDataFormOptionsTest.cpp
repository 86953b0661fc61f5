// The data-sheet options record: its defaults and its copies.
#include <gtest/gtest.h>

#include "numeric/MaterialDataFormOptions.h"

// Checks the values a new options record starts with, and that assigning from itself or through a
// pointer keeps its fields. The temperature default is text, since the field holds what the form
// shows.
TEST(MaterialDataFormOptions, FreshRecordDefaults) {
  const MaterialDataFormOptions o;
  EXPECT_TRUE(o.getStatus());
  EXPECT_STREQ(o.singleTemperatureUnitsStr.text(), "293");
  EXPECT_EQ(o.materialDataFormWidth, 1200);
  EXPECT_EQ(o.materialDataFormHeight, 800);
  EXPECT_EQ(o.materialDataFormLeft, 100);
  EXPECT_EQ(o.materialDataFormTop, 100);
  EXPECT_EQ(o.editorWindowWidth, 600);
  EXPECT_EQ(o.editorWindowHeight, 800);
  EXPECT_EQ(o.equationOutputFormat, 0);
  EXPECT_STREQ(MaterialDataFormOptions::VORU_DATA_FILE_EXTENSION.text(), "voru");
}

TEST(MaterialDataFormOptions, SelfAssignmentChangesNothingAndAPointerCopies) {
  MaterialDataFormOptions o;
  o.iMaterialProperty = 22;
  o.LMPTimeStr = "1000";
  // An assignment that cleared its target before copying would lose both values here.
  o = o;
  EXPECT_EQ(o.iMaterialProperty, 22);
  EXPECT_STREQ(o.LMPTimeStr.text(), "1000");
  MaterialDataFormOptions copy;
  // The right side is a pointer, so this uses the assignment that takes an address; the record's
  // contents arrive, not the pointer.
  copy = &o;
  EXPECT_EQ(copy.iMaterialProperty, 22);
  EXPECT_TRUE(copy.getStatus());
}
