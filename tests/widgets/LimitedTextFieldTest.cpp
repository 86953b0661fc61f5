// What of a typed, pasted or dropped text a field with a character limit
// takes: the first characters, whole, as many as the room left holds.
#include <gtest/gtest.h>

#include <string>

#include "widgets/LimitedTextField.h"

TEST(LimitedTextField, AnInsertionKeepsTheFirstCharactersTheRoomLeftHolds) {
  const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC";
  const struct {
    std::string inserted;
    int held, replaced, limit;
    std::string kept;
  } cases[] = {
      {"abc", 0, 0, 100, "abc"},
      {std::string(100, 'a'), 0, 0, 100, std::string(100, 'a')},
      {std::string(10000, 'a'), 0, 0, 100, std::string(100, 'a')},
      {std::string(100, 'a'), 6, 0, 100, std::string(94, 'a')},  // "steel " typed first
      {std::string(100, 'a'), 6, 6, 100, std::string(100, 'a')},  // the selection of all six replaced
      {std::string(100, 'a'), 100, 0, 100, ""},                   // a full field
      {"x", 120, 0, 100, ""},                                     // over the limit already (set by the program)
      {"20245", 0, 0, 4, "2024"},
      {"a" + e + "b", 0, 0, 2, "a" + e},                          // two bytes, one character
      {euro + euro + euro, 1, 0, 3, euro + euro},
      {"\xFF\xFE" "ab", 0, 0, 3, "\xFF\xFE" "a"},                 // stray bytes count one each
      {"abc", 0, 5, 2, "ab"},                                     // more replaced than held
  };
  for (const auto& c : cases) {
    const FXString kept = LimitedTextField::fittingPart(FXString(c.inserted.data(), (FXint)c.inserted.size()),
                                                        c.held, c.replaced, c.limit);
    EXPECT_EQ(std::string(kept.text(), (size_t)kept.length()), c.kept)
        << c.inserted.size() << " bytes into " << c.held << " of " << c.limit;
  }
}

// A one-line field takes a pasted line break as one blank, whichever
// system's break it is.
TEST(LimitedTextField, LineBreaksBecomeOneBlankEach) {
  const struct {
    const char* pasted;
    const char* kept;
  } cases[] = {{"304\n", "304 "},         {"30\r\n4", "30 4"},   {"a\rb\nc", "a b c"},
               {"\n\n", "  "},            {"\r\r\n", "  "},      {"no break", "no break"},
               {"tab\tstays", "tab\tstays"}, {"", ""}};
  for (const auto& c : cases)
    EXPECT_STREQ(LimitedTextField::withBlanksForLineBreaks(c.pasted).text(), c.kept) << c.pasted;
}
