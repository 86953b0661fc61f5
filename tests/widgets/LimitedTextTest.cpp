// What of a typed, pasted or dropped text a text box with a character limit
// takes, and the line breaks of a box whose text is kept on one line.
#include <gtest/gtest.h>

#include <string>

#include "widgets/LimitedText.h"

TEST(LimitedText, AnInsertionKeepsWhatTheRoomHoldsAndLineBreaksBecomeBlanksWhereAsked) {
  const std::string e = "\xC3\xA9";
  constexpr int NONE = LimitedText::NO_LIMIT;
  constexpr LimitedText::LineBreaks KEEP = LimitedText::KEEPS_LINE_BREAKS, BLANK = LimitedText::LINE_BREAKS_AS_BLANKS;
  const struct {
    std::string inserted;
    int held, replaced, limit;
    LimitedText::LineBreaks breaks;
    std::string taken;
  } cases[] = {
      {std::string(10000, 'n'), 0, 0, 500, KEEP, std::string(500, 'n')},
      {std::string(10000, 'n'), 0, 0, NONE, KEEP, std::string(10000, 'n')},
      {"z", 500, 0, 500, KEEP, ""},                                       // a full name box
      {"zz", 500, 1, 500, KEEP, "z"},                                     // one character selected
      {std::string(3, 'a') + e + e, 497, 0, 500, KEEP, "aaa"},           // cut before a whole character
      {"a" + e + "b", 497, 0, 500, KEEP, "a" + e + "b"},
      {"CRC Handbook\r\n97th ed.\r\np. 12", 0, 0, NONE, BLANK, "CRC Handbook  97th ed.  p. 12"},
      {"\n", 20, 0, NONE, BLANK, " "},                                    // Enter in the box
      {"a\rb\nc", 0, 0, NONE, KEEP, "a\rb\nc"},                           // the note keeps them
      {"ab\r\ncd", 0, 0, 3, BLANK, "ab "},                               // both rules
  };
  for (const auto& c : cases) {
    const FXString taken = LimitedText::takenPart(FXString(c.inserted.data(), (FXint)c.inserted.size()), c.held,
                                                  c.replaced, c.limit, c.breaks);
    EXPECT_EQ(std::string(taken.text(), (size_t)taken.length()), c.taken)
        << c.inserted.size() << " bytes into " << c.held << " of " << c.limit;
  }
}
