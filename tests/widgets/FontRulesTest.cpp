/*
 * Checks the rules for font sizes and names through static functions, without opening a window.
 * Sizes are held in tenths of a point, so 120 means 12 points. Typed text is parsed and then
 * bounded, and the same bounds apply to sizes given as numbers. An optional upper limit stands for
 * a screen that cannot show the largest size.
 */
#include <gtest/gtest.h>

#include "widgets/FontSelector_zrk1.h"

using FS = FontSelector_zrk1;

TEST(FontRules, TypedSizeInTenthsOfAPoint) {
  // Sizes are kept to what a screen shows: 6 to 72 points.
  struct Case { const char* typed; FXushort want; };
  // Tenths are cut, not rounded: 13.99 gives 139. A number out of range is still accepted and
  // bounded, so 2.5 becomes 60 and even 1e999 becomes 720.
  const Case cases[] = {{"7.25", 72}, {"3", 60}, {"500", 720}, {"12", 120}, {"6", 60},
                        {"240", 720}, {"13.99", 139}, {"-5", 60}, {"72", 720}, {"72.5", 720},
                        {"9999", 720}, {"1e999", 720}, {"+007", 70}, {"2.5", 60}, {" 14 ", 140}};
  for (const Case& c : cases) {
    FXushort tenths = 0;
    EXPECT_TRUE(FS::sizeFromText(c.typed, &tenths)) << c.typed;
    EXPECT_EQ(tenths, c.want) << c.typed;
  }
}

TEST(FontRules, ATypedSizeThatIsNoNumberIsRefusedAndTheSizeKept) {
  // Read by the checked reader: none of these is a size (12abc was 6 points).
  for (const char* typed : {"12abc", "", "abc", "0x10", "nan", "-", ".", "1e", "12 pt", "1,5"}) {
    // The 90 stands for the size already in use, which a refusal must leave untouched.
    FXushort tenths = 90;
    EXPECT_FALSE(FS::sizeFromText(typed, &tenths)) << typed;
    EXPECT_EQ(tenths, 90) << typed;
  }
  EXPECT_STREQ(FS::sizeRefusal(160).text(), "The font size must be a number of points from 6.0 to 16.0.");
  EXPECT_STREQ(FS::sizeRefusal(FS::LARGEST_SIZE).text(), "The font size must be a number of points from 6.0 to 72.0.");
}

TEST(FontRules, SizesBoundedToWhatTheScreenShows) {
  EXPECT_EQ(FS::SMALLEST_SIZE, 60);
  EXPECT_EQ(FS::LARGEST_SIZE, 720);
  struct Case { FXuint tenths; FXushort want; };
  const Case cases[] = {{0, 60}, {59, 60}, {60, 60}, {90, 90}, {720, 720}, {721, 720}, {99990, 720}};
  for (const Case& c : cases) EXPECT_EQ(FS::boundedSize(c.tenths), c.want) << c.tenths;
  for (FXushort s : FS::standardSizes()) EXPECT_EQ(FS::boundedSize(s), s);
  // A screen that shows menus up to 16 points only.
  EXPECT_EQ(FS::boundedSize(720, 160), 160);
  EXPECT_EQ(FS::boundedSize(90, 160), 90);
  // The limit itself is bounded: 10 counts as 60, and 9000 in the next line as 720.
  EXPECT_EQ(FS::boundedSize(90, 10), 60);      // never below the smallest
  EXPECT_EQ(FS::boundedSize(900, 9000), 720);  // nor above the largest
  const struct { const char* typed; FXushort want; } small[] = {{"9999", 160}, {"14", 140}, {"1", 60}};
  for (const auto& c : small) {
    FXushort tenths = 0;
    EXPECT_TRUE(FS::sizeFromText(c.typed, &tenths, 160));
    EXPECT_EQ(tenths, c.want) << c.typed;
  }
}

TEST(FontRules, SizeListSelection) {
  const std::vector<FXushort>& sizes = FS::standardSizes();
  ASSERT_EQ(sizes.size(), 15u);
  EXPECT_EQ(sizes[FS::nearestSizeIndex(sizes, 130)], 140);  // first at or above
  EXPECT_EQ(sizes[FS::nearestSizeIndex(sizes, 120)], 120);
  EXPECT_EQ(sizes[FS::nearestSizeIndex(sizes, 10)], 60);
  // The list ends at 640 although typed sizes may reach 720, so a larger size selects the last
  // entry.
  EXPECT_EQ(sizes[FS::nearestSizeIndex(sizes, 2000)], 640);  // above all: the last
  // An empty list gives -1, which must not be used as an index.
  EXPECT_EQ(FS::nearestSizeIndex({}, 90), -1);
}

TEST(FontRules, WeightAndSlantNames) {
  EXPECT_STREQ(FS::weightName(70), "bold");
  EXPECT_STREQ(FS::weightName(60), "demibold");
  EXPECT_STREQ(FS::weightName(0), "normal");
  // A weight between the named ones is not rounded to a neighbour: 55 reads "normal", though 60 is
  // "demibold".
  EXPECT_STREQ(FS::weightName(55), "normal");
  EXPECT_STREQ(FS::slantName(8), "italic");
  EXPECT_STREQ(FS::slantName(5), "regular");
  EXPECT_STREQ(FS::slantName(1), "reverse oblique");
  EXPECT_STREQ(FS::slantName(0), "normal");
}
