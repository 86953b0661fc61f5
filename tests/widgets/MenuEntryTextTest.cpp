// Menu entries that quote a user's text: whole while the entry fits the
// screen, else quoted as a message quotes it, never wider than the screen.
#include <gtest/gtest.h>

#include <string>

#include "base/QuotedText.h"
#include "widgets/MenuEntryText.h"

namespace {

int tenPixelsEach(const FXString& s) { return 10 * FoxCompat::characterCount(s); }

// Characters an entry may have on a screen so wide.
int room(int screenWidth) { return (screenWidth - MenuEntryText::MARGIN) / 10; }

std::string asAMessageQuotesIt(const std::string& text, int characters = QuotedText::MAX_CHARACTERS) {
  return FoxCompat::labelText(QuotedText::of(text.c_str(), characters)).text();
}

}  // namespace

TEST(MenuEntryText, AQuoteIsWholeWhileTheEntryFitsTheScreenAndCutAsAMessageQuotesItBeyond) {
  const std::string before = "Add \"", after = "\" to multi-material plot (1/75)";
  const int own = (int)(before.size() + after.size());
  const int wide = 1600, narrow = 600;
  const std::string fits(room(wide) - own, 'a'), tooLong(room(wide) - own + 1, 'a'), huge(10000, 'W');
  const struct {
    int screen;
    std::string quoted, shown;
  } cases[] = {
      {wide, "Steel A", "Steel A"},
      {wide, fits, fits},                                             // the entry just fits
      {wide, tooLong, asAMessageQuotesIt(tooLong)},                   // one character more
      {wide, huge, asAMessageQuotesIt(huge)},                         // 10,000 characters
      {wide, "Tom & Jerry", "Tom && Jerry"},                          // literally, no shortcut mark
      {wide, huge + "&", asAMessageQuotesIt(huge + "&")},             // its end kept, literally
      {narrow, huge, asAMessageQuotesIt(huge, room(narrow) - own)},   // less room than a message's quote
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + ": " + c.quoted.substr(0, 40));
    const std::string shown =
        MenuEntryText::of(c.screen, before.c_str(), c.quoted.c_str(), after.c_str(), tenPixelsEach).text();
    EXPECT_EQ(shown, before + c.shown + after);
    EXPECT_LE(tenPixelsEach(shown.c_str()), c.screen - MenuEntryText::MARGIN);
  }
  EXPECT_NE(asAMessageQuotesIt(huge + "&").find("...WWW"), std::string::npos);
  EXPECT_EQ(asAMessageQuotesIt(huge + "&").substr(asAMessageQuotesIt(huge + "&").size() - 2), "&&");
  // The program's own texts around the quote stay as they are.
  EXPECT_EQ(MenuEntryText::of(wide, "Paste && Go (", "x", ")", tenPixelsEach), "Paste && Go (x)");
}
