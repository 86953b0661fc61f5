// A long text in a narrow label: broken at blanks, inside a word only when
// the word is wider than the line, cut with "..." after the last line.
#include <gtest/gtest.h>

#include "widgets/TextLineFit.h"

namespace {

// One unit a character, as a fixed-width font measures.
int characters(const FXString& s) {
  int n = 0;
  for (int i = 0; i < s.length(); ++i) n += (s[i] & 0xC0) != 0x80;
  return n;
}

}  // namespace

TEST(TextLineFit, LinesWithinTheWidthAndAnEllipsisWhereTheRoomEnds) {
  const struct {
    const char* text;
    int width, lines;
    const char* shown;
  } cases[] = {
      {"Written: Density", 40, 3, "Written: Density"},
      {"aaa bbb ccc", 7, 3, "aaa bbb\nccc"},
      {"aaa bbb ccc ddd", 7, 1, "aaa..."},
      {"aaa bbb ccc ddd eee", 7, 2, "aaa bbb\nccc..."},
      {"abcdefghij", 4, 5, "abcd\nefgh\nij"},
      {"abcdefghij", 4, 1, "a..."},
      {"first\nsecond line", 20, 3, "first\nsecond line"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4, 1, "\xC3\xA9..."},  // whole characters only
      {"unlaid out", 0, 1, "unlaid out"},
      {"", 10, 2, ""},
  };
  for (const auto& c : cases) {
    const FXString shown = TextLineFit::fit(c.text, c.width, c.lines, characters);
    EXPECT_STREQ(shown.text(), c.shown) << c.text << " in " << c.width;
    if (c.width <= 0) continue;
    EXPECT_LE(shown.contains('\n') + 1, c.lines) << c.text;
    for (int i = 0; i <= shown.contains('\n'); ++i) EXPECT_LE(characters(shown.section('\n', i)), c.width) << c.text;
  }
}

TEST(TextLineFit, ACaptionWhoseLinesNoLongerFitIsBrokenAnewAsAWhole) {
  const char* caption = "Zn, Solders, Brazes, Low melting,\nPrecious metal, Rare earth, &\nBimetal alloys";
  // Wide enough: the lines as written.
  EXPECT_STREQ(TextLineFit::refill(caption, 40, 6, characters).text(), caption);
  // Too narrow for them: the fewest lines, not each line broken in two.
  EXPECT_STREQ(TextLineFit::refill(caption, 30, 6, characters).text(),
               "Zn, Solders, Brazes, Low\nmelting, Precious metal, Rare\nearth, & Bimetal alloys");
  EXPECT_EQ(TextLineFit::fit(caption, 30, 6, characters).contains('\n'), 3);  // four lines as written
}
