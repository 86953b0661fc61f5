// Splitting a text into lines: one pass over the bytes, however many
// carriage returns a line holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/TextFileReader.h"
#include "support/UnreadableFiles.h"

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

namespace {

// A read that gives the first three bytes of the file and then fails, or
// then ends early, as a disk error or a file cut short during the read does.
int readCalls = 0;
long readThenFail(int fd, void* buffer, unsigned long size) {
  if (readCalls++ > 0) {
    errno = EIO;
    return -1;
  }
  return (long)::read(fd, buffer, size < 3 ? size : 3);
}
long readThenStop(int fd, void* buffer, unsigned long size) {
  return readCalls++ > 0 ? 0 : (long)::read(fd, buffer, size < 3 ? size : 3);
}

// Only a name with no entry is no file; whatever is there and does not read
// whole is said so, with the system's words, never taken for no file.
TEST(TextFileReader, AWholeReadTellsNoFileFromAFileThatDoesNotRead) {
  char dir[] = "/tmp/wholereadXXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  const std::string d = dir;
  FILE* f = fopen((d + "/file").c_str(), "wb");
  ASSERT_TRUE(f);
  fputs("abcdef", f);
  fclose(f);
  fclose(fopen((d + "/empty").c_str(), "wb"));
  struct Case {
    std::string name;
    TextFileReader::Whole found;
    const char* bytes;
    std::string reason;
  };
  std::vector<Case> cases = {
      {"missing", TextFileReader::NO_FILE, "", ""},
      {"file", TextFileReader::READ_WHOLE, "abcdef", ""},
      {"empty", TextFileReader::READ_WHOLE, "", ""},
      {"file/below", TextFileReader::NOT_READ, "", strerror(ENOTDIR)},
  };
  const std::vector<UnreadableFiles::Kind> kinds = UnreadableFiles::kinds();
  for (size_t k = 0; k < kinds.size(); ++k) {
    const std::string name = "unreadable" + std::to_string(k);
    ASSERT_EQ(kinds[k].make((d + "/" + name).c_str()), 0) << kinds[k].name;
    cases.push_back({name, TextFileReader::NOT_READ, "", kinds[k].reason});
  }
  for (const Case& c : cases) {
    FXString bytes = "left over", reason = "left over";
    EXPECT_EQ(TextFileReader::readWhole((d + "/" + c.name).c_str(), bytes, &reason), c.found) << c.name;
    EXPECT_STREQ(bytes.text(), c.bytes) << c.name;
    EXPECT_EQ(std::string(reason.text()), c.reason) << c.name;
  }
  for (auto read : {readThenFail, readThenStop}) {
    readCalls = 0;
    FXString bytes, reason;
    EXPECT_EQ(TextFileReader::readWhole((d + "/file").c_str(), bytes, &reason, read), TextFileReader::NOT_READ);
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(reason.empty());
  }
  for (const Case& c : cases) UnreadableFiles::remove((d + "/" + c.name).c_str());
  rmdir(dir);
}

}  // namespace
