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
