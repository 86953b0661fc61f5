// A user's text as messages and tool tips quote it: one line, whole
// characters, at most QuotedText::MAX_CHARACTERS, its start and end kept.
#include <gtest/gtest.h>

#include <string>

#include "base/QuotedText.h"

TEST(QuotedText, ALongOrBrokenTextIsQuotedOnOneShortLine) {
  std::string umlauts;
  for (int i = 0; i < 5000; ++i) umlauts += "\xc3\xa4";
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"Steel A", "Steel A"},
      {"two\nlines\tand\r\x01 \xc2\x85", "two lines and    "},
      {std::string(64, 'a'), std::string(64, 'a')},
      {std::string(40, 'a') + std::string(9960, 'b') + ".f3d_dbs",
       std::string(40, 'a') + "..." + std::string(13, 'b') + ".f3d_dbs"},
      {umlauts, [&] {
         std::string head, tail;
         for (int i = 0; i < 40; ++i) head += "\xc3\xa4";
         for (int i = 0; i < 21; ++i) tail += "\xc3\xa4";
         return head + "..." + tail;
       }()},
      {"bad \xff byte", "bad \xef\xbf\xbd byte"},
  };
  for (const auto& c : cases) {
    const FXString quoted = QuotedText::of(c.text.c_str());
    EXPECT_STREQ(quoted.text(), c.quoted.c_str()) << c.text.substr(0, 20);
    EXPECT_LE(FoxCompat::characterCount(quoted), QuotedText::MAX_CHARACTERS);
    EXPECT_TRUE(FoxCompat::isValidUtf8(quoted));
  }
}

// Where a quote has less room: cut the same way, to as many characters and
// never fewer than QuotedText::MIN_CHARACTERS.
TEST(QuotedText, AShorterQuoteKeepsItsStartAndEndAlike) {
  const std::string name = std::string(30, 'a') + std::string(30, 'b');
  EXPECT_STREQ(QuotedText::of(name.c_str(), 20).text(), (std::string(11, 'a') + "..." + std::string(6, 'b')).c_str());
  EXPECT_STREQ(QuotedText::of(name.c_str(), 60).text(), name.c_str());
  EXPECT_STREQ(QuotedText::of(name.c_str(), 0).text(), "aaa...bb");
  EXPECT_STREQ(QuotedText::of(name.c_str(), QuotedText::MAX_CHARACTERS).text(), QuotedText::of(name.c_str()).text());
}
