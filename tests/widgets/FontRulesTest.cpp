#include <gtest/gtest.h>

#include "widgets/FontSelector_zrk1.h"

using FS = FontSelector_zrk1;

TEST(FontRules, TypedSizeInTenthsOfAPoint) {
  struct Case { const char* typed; FXushort want; };
  const Case cases[] = {{"7.25", 72}, {"3", 60}, {"500", 2400}, {"12", 120}, {"6", 60},
                        {"240", 2400}, {"13.99", 139}, {"", 60}, {"abc", 60}, {"-5", 60}};
  for (const Case& c : cases) EXPECT_EQ(FS::sizeFromText(c.typed), c.want) << c.typed;
}

TEST(FontRules, SizeListSelection) {
  const std::vector<FXushort>& sizes = FS::standardSizes();
  ASSERT_EQ(sizes.size(), 15u);
  EXPECT_EQ(sizes[FS::nearestSizeIndex(sizes, 130)], 140);  // first at or above
  EXPECT_EQ(sizes[FS::nearestSizeIndex(sizes, 120)], 120);
  EXPECT_EQ(sizes[FS::nearestSizeIndex(sizes, 10)], 60);
  EXPECT_EQ(sizes[FS::nearestSizeIndex(sizes, 2000)], 640);  // above all: the last
  EXPECT_EQ(FS::nearestSizeIndex({}, 90), -1);
}

TEST(FontRules, WeightAndSlantNames) {
  EXPECT_STREQ(FS::weightName(70), "bold");
  EXPECT_STREQ(FS::weightName(60), "demibold");
  EXPECT_STREQ(FS::weightName(0), "normal");
  EXPECT_STREQ(FS::weightName(55), "normal");
  EXPECT_STREQ(FS::slantName(8), "italic");
  EXPECT_STREQ(FS::slantName(5), "regular");
  EXPECT_STREQ(FS::slantName(1), "reverse oblique");
  EXPECT_STREQ(FS::slantName(0), "normal");
}
