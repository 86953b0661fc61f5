// Texts of message boxes and tool tips fitted to the screen: a line wider
// than the screen is broken, a text taller than it cut with "...", and a
// text that fits comes back as it was.
#include <gtest/gtest.h>

#include <string>

#include "widgets/ScreenTextFit.h"

namespace {

int tenPixelsEach(const FXString& s) { return 10 * FoxCompat::characterCount(s); }

constexpr int SCREEN_WIDTH = 1000, SCREEN_HEIGHT = 800, LINE_HEIGHT = 20;

FXString fitted(const std::string& text) {
  return ScreenTextFit::fit(SCREEN_WIDTH, SCREEN_HEIGHT, LINE_HEIGHT, text.c_str(), tenPixelsEach);
}

}  // namespace

TEST(ScreenTextFit, ATextWiderOrTallerThanTheScreenIsFittedToIt) {
  const int width = SCREEN_WIDTH - ScreenTextFit::MARGIN;
  const int lines = (SCREEN_HEIGHT - ScreenTextFit::MARGIN) / LINE_HEIGHT;
  std::string words;
  for (int i = 0; i < 200; ++i) words += "Tom & Jerry ";
  std::string tall;
  for (int i = 0; i < 100; ++i) tall += "line\n";
  for (const std::string& text : {"The name you entered \"" + std::string(10000, 'a') + "\" is invalid. (2)",
                                  words, tall}) {
    const FXString shown = fitted(text);
    EXPECT_LE(shown.contains('\n') + 1, lines);
    for (int i = 0; i <= shown.contains('\n'); ++i)
      EXPECT_LE(tenPixelsEach(shown.section('\n', i)), width) << shown.section('\n', i).text();
    // What shows is the start of the text, up to where it is cut.
    FXString joined = shown;
    joined.substitute('\n', ' ', true);
    EXPECT_EQ(joined.left(20), FXString(text.c_str()).substitute('\n', ' ', true).left(20));
  }
  EXPECT_EQ(fitted(std::string(10000, 'a')).right(3), "...");
  const std::string fits = "The name you entered \"steel\" is invalid. (2)\n\nA file name cannot hold a line break.";
  EXPECT_STREQ(fitted(fits).text(), fits.c_str());
}
