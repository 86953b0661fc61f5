// Splitting a text into lines: one pass over the bytes, however many
// carriage returns a line holds.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/TextFileReader.h"

namespace {

TEST(TextFileReader, LinesOfCarriageReturnsSplitInLinearTime) {
  // 4 MB of nothing but CRs once took minutes: each CR removed moved the
  // rest of the line.
  const FXString crs('\r', 4 << 20);
  FXArray<FXString> lines;
  const auto start = std::chrono::steady_clock::now();
  TextFileReader::splitLines(crs + "\nlast\r\r", '\n', &lines);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  ASSERT_EQ(lines.no(), 2);
  EXPECT_TRUE(lines[0].empty());
  EXPECT_STREQ(lines[1].text(), "last");
}

TEST(TextFileReader, EveryCarriageReturnIsDroppedAndEveryLineKept) {
  struct Case {
    const char* text;
    char separator;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\rb\rc\r", '\n', {"abc"}},
      {"\r\r", '\n', {""}},
      {"\r\n\r", '\n', {"", ""}},
      {"x\r\ty\r\t", '\t', {"x", "y"}},
      {"a\r\rb", '\r', {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    FXArray<FXString> lines;
    TextFileReader::splitLines(c.text, c.separator, &lines);
    ASSERT_EQ(lines.no(), (int)c.lines.size()) << c.text;
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_STREQ(lines[(FXint)i].text(), c.lines[i].c_str());
  }
}

TEST(TextFileReader, TheByteOrderMarkIsDroppedOnceWhateverTheFormat) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBFversion 9 95\n", "version 9 95\n"},
      {std::string("\xFF\xFEv\0" "9\0", 6), "v9"},
      {std::string("\xFE\xFF\0v\0" "9", 6), "v9"},
      {std::string("\xFF\xFE\0\0v\0\0\0", 8), "v"},
      {std::string("\0\0\xFE\xFF\0\0\0v", 8), "v"},
      {"\xEF\xBB\xBF", ""},  // nothing but the mark
      {"version", "version"},
  };
  for (const Case& c : cases) {
    FXString text("stale");
    EXPECT_TRUE(TextFileReader::decode(c.bytes.data(), (FXint)c.bytes.size(), text, nullptr));
    EXPECT_EQ(std::string(text.text(), (size_t)text.length()), c.text);
  }
}

}  // namespace
