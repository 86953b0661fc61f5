/*
 * Checks how file names, extensions, patterns and web addresses are judged, and how text files are
 * read, split into lines, replaced and copied. The rule checks call their functions directly,
 * while the checks on files run in the TextFiles fixture, which gives each test a fresh temporary
 * folder and deletes it afterwards. Inputs are written there byte by byte and read back through
 * the readFile overloads, so encodings and line ends are tested on real files. The writer tests
 * also use readFile to see what a target holds after a commit, a refusal or an abandoned write.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/ProgramRunSupport.h"
#include "support/KilledSave.h"
#include "base/AtomicFileWriter.h"
#include "widgets/TextFileOpener.h"
#include "base/Utilities_zrk1.h"

using U = Utilities_zrk1;

namespace {

// Built from the length and not from a terminator, so a NUL left in the middle of the text would
// make a comparison fail instead of hiding what follows it.
std::string bytesOf(const FXString& s) { return std::string(s.text(), (size_t)s.length()); }

class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override { dir = ProgramRun::makeTempDir(); }
  // An empty name means no folder was made, so there is nothing to remove.
  void TearDown() override {
    if (!dir.empty()) {
      EXPECT_TRUE(ProgramRun::removeTree(dir));
    }
  }
  // Binary mode and the explicit size put NULs and carriage returns on disk exactly as given; the
  // returned path goes straight into the function under test.
  FXString write(const char* name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return FXString(path.c_str());
  }
  std::string dir;
};

}  // namespace

TEST(FileNames, IllegalCharactersAndBlankNames) {
  // The list of bad names below tries ten different characters, one to a name, besides the empty
  // and the blank name. A character added to the array needs a name there too.
  EXPECT_EQ(U::numIllegalCharFilenameArray, 10);
  for (const char* ok : {" report.txt ", "notes.dat", "a b"}) EXPECT_TRUE(U::isFilenameLegal(ok)) << ok;
  for (const char* bad : {"", "   ", "a:b.txt", "a\tb", "data?.csv", "x/y", "a\\b", "q\"", "<", ">", "|", "*"})
    EXPECT_FALSE(U::isFilenameLegal(bad)) << bad;
}

TEST(FileNames, Extensions) {
  EXPECT_TRUE(U::isFileExtensionLegal("f3d_dbs"));
  EXPECT_TRUE(U::isFileExtensionLegal("TXT1"));
  EXPECT_FALSE(U::isFileExtensionLegal(""));
  EXPECT_FALSE(U::isFileExtensionLegal("t-t"));
  EXPECT_FALSE(U::isFileExtensionLegal("t.t"));
}

TEST(FileNames, ExtensionOfAPattern) {
  struct Case { const char* pattern; const char* want; };
  // The extension comes back only from a single, closed "(*.ext)" whose ext is itself legal: two
  // patterns in one pair of brackets, a hyphen, a missing ")" or a ")" standing before the "("
  // each give an empty string. A line feed after the bracket does no harm.
  const Case cases[] = {{"Text files (*.txt)", "txt"},   {"All files (*.*)", ""},
                        {"All files (*)", ""},           {"Data (*.dat;*.txt)", ""},
                        {"Files (*.f3d_dbs)", "f3d_dbs"}, {"Files (*.t-t)", ""},
                        {"Files (*.txt", ""},            {"Text files (*.txt)\n", "txt"},
                        {")Files (*.txt", ""}};
  for (const Case& c : cases) EXPECT_STREQ(U::getFileExtensionFromPattern(c.pattern).text(), c.want) << c.pattern;
}

TEST(FileNames, PatternForAnExtension) {
  const FXString patterns = "Text files (*.txt)\nData files (*.dat)\nCSV files (*.csv)\nAll files (*.*)\n";
  // The result is the pattern's place counted from 0, so the third line gives 2, and -1 means none
  // matches. Case counts here, unlike in isImageFile, which accepts "Png".
  EXPECT_EQ(TextFileOpener::findPattern(patterns, "csv"), 2);
  EXPECT_EQ(TextFileOpener::findPattern(patterns, ""), 3);  // no extension: "All files"
  EXPECT_EQ(TextFileOpener::findPattern(patterns, "CSV"), -1);
  EXPECT_EQ(TextFileOpener::findPattern("Text files (*.txt)", "txt"), -1);  // no line feed: not examined
  EXPECT_TRUE(TextFileOpener::isImageFile("/a/plot.Png"));
  EXPECT_TRUE(TextFileOpener::isImageFile("x.jpeg"));
  EXPECT_FALSE(TextFileOpener::isImageFile("x.txt"));
}

TEST(FileFormats, ByteOrderMarks) {
  struct Case { unsigned char b[4]; U::FileUTFtypes want; };
  // FF FE alone marks UTF-16 LE, but FF FE 00 00 marks UTF-32 LE, so the longer mark has to be
  // ruled out before the shorter is accepted.
  const Case cases[] = {
      {{0xFF, 0xFE, 0x41, 0x00}, U::FILE_UTF16_LE}, {{0xFF, 0xFE, 0x00, 0x00}, U::FILE_UTF32_LE},
      {{0x00, 0x00, 0xFE, 0xFF}, U::FILE_UTF32_BE}, {{0x00, 0x00, 0x00, 0x41}, U::FILE_PLAIN},
      {{0xEF, 0xBB, 0xBF, 0x41}, U::FILE_UTF8},     {{0xFE, 0xFF, 0x00, 0x41}, U::FILE_UTF16_BE},
      {{0x41, 0x30, 0x30, 0x30}, U::FILE_PLAIN},
  };
  for (const Case& c : cases) {
    U::FileUTFtypes type = U::FILE_UTF32_BE;
    U::getFileFormat(c.b[0], c.b[1], c.b[2], c.b[3], &type);
    EXPECT_EQ(type, c.want) << std::hex << (int)c.b[0] << " " << (int)c.b[1];
  }
}

// The byte-order mark says how a file is written and is no part of its text:
// the first line of a file with a mark reads as that of one without.
TEST_F(TextFiles, Utf16And32BecomeUtf8WithLineFeedsAndNoMark) {
  // asIs is true where the bytes were already plain or UTF-8 text and false where they were
  // converted; dropping a mark or a carriage return leaves it true.
  struct Case { const char* name; std::string bytes; std::string want; bool asIs; };
  const std::string bom = "\xEF\xBB\xBF";
  const std::string fffd = "\xEF\xBF\xBD";
  // Lengths are given because the bytes hold NULs, and literals are split after \xFE because a
  // following "a" would be read as another hex digit. In "wide", the units D83D DE00 make 0x10000
  // + 0x3D * 0x400 + 0x200 = U+1F600, four bytes in UTF-8. In "beyond32", 0x110000 lies past the
  // last code point 0x10FFFF and 0xD800 is a surrogate, so each becomes one U+FFFD. In "lonecr",
  // only a carriage return directly before a line feed goes.
  const Case cases[] = {
      {"le16", std::string("\xFF\xFE" "a\0\r\0\n\0b\0", 10), "a\nb", false},
      {"be16", std::string("\xFE\xFF\0a\0\r\0\n\0b", 10), "a\nb", false},
      {"le32", std::string("\xFF\xFE\0\0a\0\0\0\r\0\0\0\n\0\0\0b\0\0\0", 20), "a\nb", false},
      {"be32", std::string("\0\0\xFE\xFF\0\0\0a\0\0\0\n", 12), "a\n", false},
      // e-acute, euro sign and an emoji (a surrogate pair) are not cut off
      {"wide", std::string("\xFF\xFE\xE9\0\xAC\x20\x3D\xD8\x00\xDEz\0", 12),
       "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", false},
      {"odd", std::string("\xFF\xFE" "a\0b", 5), "a", false},  // a trailing half unit is dropped
      // A damaged file: an unpaired surrogate becomes U+FFFD, the rest is kept.
      {"lonehigh", std::string("\xFF\xFE\x3D\xD8", 4), fffd, false},
      {"lonehighbe", std::string("\xFE\xFF\xD8\x3D", 4), fffd, false},
      {"lonehighodd", std::string("\xFF\xFE\x3D\xD8\x41", 5), fffd, false},
      {"highthenA", std::string("\xFF\xFE\x3D\xD8" "A\0", 6), fffd + "A", false},
      {"lonelow", std::string("\xFF\xFE\x00\xDE" "A\0", 6), fffd + "A", false},
      {"beyond32", std::string("\xFF\xFE\0\0\0\0\x11\0\0\xD8\0\0", 12), fffd + fffd, false},
      {"plain", "a\r\nb", "a\nb", true},
      {"lonecr", "a\rb\r\r\n", "a\rb\r\n", true},
      {"utf8bom", bom + "x\r\n", "x\n", true},
      {"utf8bomtwice", bom + bom + "x", bom + "x", true},  // one mark is dropped, once
      {"one", "A", "A", true},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of what is expected, so the case fails if readFile leaves the flag
    // unset.
    bool asIs = !c.asIs;
    FXString text;
    ASSERT_TRUE(U::readFile(write(c.name, c.bytes), text, &asIs)) << c.name;
    EXPECT_EQ(bytesOf(text), c.want) << c.name;
    EXPECT_EQ(asIs, c.asIs) << c.name;
  }
}

TEST_F(TextFiles, FailuresGiveFalseAndAnEmptyText) {
  // Both start with values a failure must not leave behind. A file of no bytes counts as a
  // failure, just as a missing one does.
  FXString text = "old";
  bool asIs = true;
  EXPECT_FALSE(U::readFile("", text, &asIs));
  EXPECT_FALSE(U::readFile(FXString((dir + "/missing").c_str()), text, &asIs));
  EXPECT_FALSE(U::readFile(write("empty", ""), text, &asIs));
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(asIs);
}

TEST_F(TextFiles, Lines) {
  struct Case { const char* name; std::string bytes; std::vector<std::string> want; };
  // Reading into lines drops carriage returns wherever they stand, while reading into one text
  // keeps the lone ones: "a\rb" is "ab" here. A line feed at the end closes the last line and
  // starts no new one, so "a\nb\n" gives two lines.
  const Case cases[] = {
      {"lf", "a\nb\n", {"a", "b"}},     {"crlf", "a\r\nb", {"a", "b"}}, {"single", "\n", {""}},
      {"nosep", "abc", {"abc"}},        {"cr", "a\rb\nc", {"ab", "c"}},
      {"blank", "a\n\nb", {"a", "", "b"}},
      // A file of CR line ends (or of nothing but CRs) is one line without them.
      {"cronly", "a\rb\rc\r", {"abc"}}, {"crs", "\r\r\r\r", {""}},
      {"crsthenlf", "\r\r\n\r\rx\r", {"", "x"}},
  };
  for (const Case& c : cases) {
    FXArray<FXString> lines;
    // Four old entries are more than any case expects, so lines added to the array instead of
    // replacing its contents would show in the count.
    lines.append("stale");
    lines.append("stale");
    lines.append("stale");
    lines.append("stale");
    ASSERT_TRUE(U::readFile(write(c.name, c.bytes), &lines)) << c.name;
    ASSERT_EQ(lines.no(), (int)c.want.size()) << c.name;
    for (size_t i = 0; i < c.want.size(); ++i) EXPECT_STREQ(lines[i].text(), c.want[i].c_str()) << c.name;
  }
  // When the file cannot be read, the caller's array stays as it was.
  FXArray<FXString> kept;
  kept.append("x");
  EXPECT_FALSE(U::readFile(FXString((dir + "/missing").c_str()), &kept));
  EXPECT_EQ(kept.no(), 1);
  FXArray<FXString> fields;
  ASSERT_TRUE(U::readFile(write("tabs", "a\tb\tc"), '\t', &fields, nullptr));
  EXPECT_EQ(fields.no(), 3);
  EXPECT_STREQ(fields[2].text(), "c");
}

TEST(CharBuffers, LinesAndParts) {
  // A last line counts with or without its separator, so "a\nb\n" and "a\nb" both give 2.
  EXPECT_EQ(U::getNumberOfLinesInCharBuffer(0, "", '\n'), 0);
  EXPECT_EQ(U::getNumberOfLinesInCharBuffer(4, "a\nb\n", '\n'), 2);
  EXPECT_EQ(U::getNumberOfLinesInCharBuffer(3, "a\nb", '\n'), 2);
  EXPECT_EQ(U::getNumberOfLinesInCharBuffer(1, "\n", '\n'), 1);
  FXString parts[3] = {"x", "", ""};
  // The separator is not removed but opens the next part, and with room for three parts the
  // fourth, "\nd", is left out.
  U::convertCharBufferToStringArray(7, "a\nb\nc\nd", '\n', 3, parts);
  EXPECT_STREQ(parts[0].text(), "xa");  // appended to, not cleared
  EXPECT_STREQ(parts[1].text(), "\nb");
  EXPECT_STREQ(parts[2].text(), "\nc");
}

TEST_F(TextFiles, AtomicWriterReplacesOnlyACompleteFile) {
  const FXString path = write("target.txt", "old contents");
  // An unusual mode, so that the check after the replacement can tell a kept mode from a default
  // one.
  chmod(path.text(), 0640);
  {
    // The inner block ends the writer's life before the folder is looked at: its destructor has to
    // clear away the temporary file.
    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.write("new"));
    // Not committed: the target keeps its text and no temporary file stays.
  }
  FXString text;
  ASSERT_TRUE(U::readFile(path, text));
  EXPECT_STREQ(text.text(), "old contents");
  EXPECT_EQ(KilledSave::namesIn(dir).size(), 1u);

  ASSERT_TRUE(AtomicFileWriter::writeFile(path, FXString("new contents")));
  ASSERT_TRUE(U::readFile(path, text));
  EXPECT_STREQ(text.text(), "new contents");
  struct stat st;
  ASSERT_EQ(stat(path.text(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the mode of the replaced file is kept

  EXPECT_FALSE(AtomicFileWriter::writeFile(FXString((dir + "/no/such/folder/x").c_str()), FXString("x")));
  // A link is followed: the file it names is replaced, the link stays.
  const std::string link = dir + "/link.txt";
  ASSERT_EQ(symlink(path.text(), link.c_str()), 0);
  ASSERT_TRUE(AtomicFileWriter::writeFile(link.c_str(), FXString("via link")));
  ASSERT_TRUE(U::readFile(path, text));
  EXPECT_STREQ(text.text(), "via link");
  // lstat looks at the link itself; stat would follow it and report the file behind it.
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(WebAddresses, OnlyHttpAndHttps) {
  // The scheme may be in capitals, but something must follow the "//", and a line break anywhere
  // rules the address out.
  for (const char* ok : {"http://example.org", "https://example.org/a?b=c", "HTTPS://x.y"})
    EXPECT_TRUE(U::isWebAddress(ok)) << ok;
  for (const char* bad : {"", "http://", "file:///etc/passwd", "ftp://x", "javascript:alert(1)",
                          "-h", "/home/u/file.html", "https://a\nb", "httpx://a", "http:/a"})
    EXPECT_FALSE(U::isWebAddress(bad)) << bad;
  EXPECT_TRUE(U::openExcelxlsFile("whatever.xls"));
}

TEST_F(TextFiles, AtomicWriterReplacesOnlyWhatReadsBack) {
  const FXString path = write("checked.txt", "old contents");
  FXString seen;
  AtomicFileWriter refused(path);
  ASSERT_TRUE(refused.open());
  ASSERT_TRUE(refused.write("new contents"));
  // The check reads the temporary file and then refuses it through "&& false", so seen proves that
  // the new text was complete before the target could be replaced. checkFailed tells this refusal
  // from other failures of commit.
  EXPECT_FALSE(refused.commit([&](const FXString& written) {
    EXPECT_STRNE(written.text(), path.text());  // the temporary file, complete
    return U::readFile(written, seen) && false;
  }));
  EXPECT_TRUE(refused.checkFailed());
  EXPECT_STREQ(seen.text(), "new contents");
  FXString text;
  ASSERT_TRUE(U::readFile(path, text));
  EXPECT_STREQ(text.text(), "old contents");
  EXPECT_EQ(KilledSave::namesIn(dir).size(), 1u);

  AtomicFileWriter accepted(path);
  ASSERT_TRUE(accepted.open() && accepted.write("new contents"));
  EXPECT_TRUE(accepted.commit([](const FXString&) { return true; }));
  EXPECT_FALSE(accepted.checkFailed());
  ASSERT_TRUE(U::readFile(path, text));
  EXPECT_STREQ(text.text(), "new contents");
}

TEST_F(TextFiles, CopiedFilesKeepTheirBytesAndMode) {
  // A byte-order mark, a NUL and a CRLF: readFile would change these, so the copy is read back
  // with fread.
  const std::string bytes("\xff\xfe" "a\0b\r\n", 7);
  const FXString source = write("source.db", bytes);
  chmod(source.text(), 0604);
  const FXString target = (dir + "/target.db").c_str();
  // The older copy has 13 bytes against the 7 of the source, and the buffer holds 16, so a tail
  // left over from it would be seen. Its mode differs as well: copyFile takes the mode of the
  // source, where writeFile keeps that of the file it replaces.
  write("target.db", "an older copy");
  chmod(target.text(), 0600);
  ASSERT_TRUE(AtomicFileWriter::copyFile(source, target));
  FILE* f = fopen(target.text(), "rb");
  ASSERT_NE(f, nullptr);
  char buffer[16];
  const size_t n = fread(buffer, 1, sizeof buffer, f);
  fclose(f);
  EXPECT_EQ(std::string(buffer, n), bytes);
  struct stat st;
  ASSERT_EQ(stat(target.text(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_FALSE(AtomicFileWriter::copyFile((dir + "/none").c_str(), target));
  EXPECT_FALSE(AtomicFileWriter::copyFile(dir.c_str(), target));  // a folder is no file to copy
}
