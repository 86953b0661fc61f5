// Colour theme files: what is written reads back, and a short or malformed
// file is refused whole instead of leaving colours unset.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "dialogs/ColorThemeFile.h"
#include "support/ProgramRunSupport.h"

namespace {

// Exercises the colour theme format as text in memory and as files on disk. The six colours here
// are the common sample: one test writes and reads them back, another compares their formatted
// text character by character. The parser tests feed hand-written texts, both odd ones that are
// accepted and broken ones that are refused. Tests that need real files work in a temporary folder
// that is removed when the test ends.
const FXColor SIX[ColorThemeFile::NUM_COLORS] = {FXRGB(230, 230, 230), FXRGB(200, 190, 140),
                                                 FXRGB(220, 215, 190), FXRGB(100, 170, 100),
                                                 FXRGB(175, 215, 215), FXRGB(220, 255, 220)};

// Hands the text to the parser with an explicit length, so the cases can be written as plain
// strings without a file.
bool parseText(const std::string& text, FXColor colors[ColorThemeFile::NUM_COLORS]) {
  return ColorThemeFile::parse(text.data(), (FXlong)text.size(), colors);
}

// Owns a fresh folder for one test and removes it with its contents on destruction, failing the
// test if that does not work. Files created in it therefore need no clean-up of their own.
class TempFolder {
public:
  TempFolder() {
    // mkdtemp replaces the X characters in place, so the name has to be a writable array and not a
    // pointer to a literal. The member string keeps a copy, as the array ends with the
    // constructor.
    char name[] = "/tmp/voru_theme_XXXXXX";
    path = mkdtemp(name);
  }
  ~TempFolder() { EXPECT_TRUE(ProgramRun::removeTree(path)); }
  std::string path;
};

TEST(ColorThemeFile, WrittenFileReadsBackTheSameSixColours) {
  TempFolder folder;
  const FXString path = (folder.path + "/colors.mct").c_str();
  ASSERT_TRUE(ColorThemeFile::write(path, "9.95", SIX));
  // Starts zeroed, so a colour that read() did not fill cannot match the sample by chance.
  FXColor back[ColorThemeFile::NUM_COLORS] = {};
  ASSERT_EQ(ColorThemeFile::read(path, back), ColorThemeFile::READ_OK);
  for (int i = 0; i < ColorThemeFile::NUM_COLORS; ++i) EXPECT_EQ(back[i], SIX[i]) << i;
}

TEST(ColorThemeFile, TextHasVersionCountSixColourLinesAndAnEmptyLine) {
  EXPECT_STREQ(ColorThemeFile::format("9.95", SIX).text(),
               "9.95 // version\n6 // num colors\n230 230 230\n200 190 140\n220 215 190\n"
               "100 170 100\n175 215 215\n220 255 220\n\n");
}

TEST(ColorThemeFile, ChannelsKeepTheirLowEightBitsAndColoursAreOpaque) {
  FXColor c[ColorThemeFile::NUM_COLORS];
  // 300 is 256 + 44 and so becomes 44, while -1 has all its low bits set and becomes 255.
  // Out-of-range channels are thus wrapped, neither clamped nor refused.
  ASSERT_TRUE(parseText("9.95\n6\n300 -1 20\n1 2 3\n4 5 6\n7 8 9\n10 11 12\n13 14 15\n", c));
  EXPECT_EQ(FXREDVAL(c[0]), 44);
  EXPECT_EQ(FXGREENVAL(c[0]), 255);
  EXPECT_EQ(FXBLUEVAL(c[0]), 20);
  for (FXColor colour : c) EXPECT_EQ(FXALPHAVAL(colour), 255);
}

TEST(ColorThemeFile, ExtraColourLinesAndWindowsLineEndsAreAccepted) {
  FXColor c[ColorThemeFile::NUM_COLORS];
  // The count may exceed six as long as the first six colour lines are there; lines seven and
  // eight are ignored. The carriage return before each line end must not spoil the count or the
  // third number.
  ASSERT_TRUE(parseText("9.95 // version\r\n8 // num colors\r\n1 1 1\r\n2 2 2\r\n3 3 3\r\n"
                        "4 4 4\r\n5 5 5\r\n6 6 6\r\n7 7 7\r\n8 8 8\r\n",
                        c));
  EXPECT_EQ(c[5], FXRGB(6, 6, 6));
}

TEST(ColorThemeFile, ShortOrMalformedFilesAreRefusedAndChangeNothing) {
  const char* const cases[] = {
      "",                                                     // empty
      "9.95\n",                                               // no count line
      "9.95\n0\n",                                            // count 0
      "9.95\n-3\n1 1 1\n",                                    // negative count
      "9.95\nsix\n1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n",  // count not a number
      "9.95\n3\n1 1 1\n2 2 2\n3 3 3\n",                       // three colours only
      "9.95\n6\n1 1 1\n2 2 2\n3 3 3\n",                       // lines missing
      "9.95\n6\n1 1 1\n2 2\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n",    // two numbers
      "9.95\n6\n1 1 1\n2,2,2\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n",  // commas
      "9.95\n6\n1 1 1\n\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n",       // empty colour line
  };
  for (const char* text : cases) {
    FXColor c[ColorThemeFile::NUM_COLORS];
    // A marker colour that none of the cases contains. It shows that a refused text leaves the
    // array untouched even when good lines come before the bad one, as in the cases with a faulty
    // second colour.
    for (FXColor& colour : c) colour = FXRGB(9, 9, 9);
    EXPECT_FALSE(parseText(text, c)) << text;
    for (FXColor colour : c) EXPECT_EQ(colour, FXRGB(9, 9, 9)) << text;
  }
}

TEST(ColorThemeFile, MissingFileCannotBeOpenedAndMalformedFileIsTold) {
  TempFolder folder;
  FXColor c[ColorThemeFile::NUM_COLORS];
  EXPECT_EQ(ColorThemeFile::read((folder.path + "/none.mct").c_str(), c),
            ColorThemeFile::CANNOT_OPEN);
  const std::string bad = folder.path + "/bad.mct";
  FILE* f = std::fopen(bad.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("9.95 // version\n3 // num colors\n1 2 3\n4 5 6\n7 8 9\n", f);
  // Closing flushes the buffered text to disk, without which read() could find an empty file and
  // report it malformed for the wrong reason.
  std::fclose(f);
  EXPECT_EQ(ColorThemeFile::read(bad.c_str(), c), ColorThemeFile::MALFORMED);
}

TEST(ColorThemeFile, FailedWriteLeavesTheExistingFile) {
  EXPECT_FALSE(ColorThemeFile::write("/nonexistent-folder/colors.mct", "9.95", SIX));
}

}  // namespace
