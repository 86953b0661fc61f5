// Writing and appending the data sheet's text files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "datasheet/DataFileOutput.h"
#include "dialogs/ColorThemeFile.h"
#include "plot/PlotPointsFile.h"
#include "support/FileSizeLimit.h"
#include "support/KilledSave.h"
#include "support/ProgramRunSupport.h"

namespace {
// A folder the test program removes at its end.
std::string folder() { return ProgramRun::makeTempDir(); }
// Binary mode compares the bytes as stored, newlines included. A file that cannot be opened also
// gives an empty string, so absence has to be tested separately.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

// The three writes build on one another in the same file, so their order matters and each expected
// text contains the one before it.
TEST(DataFileOutput, WritesExactlyTheTextAndAppendsAfterTheSeparator) {
  const std::string path = folder() + "/out.voru";
  ASSERT_TRUE(DataFileOutput::write(path.c_str(), "300.00   1.0e+00", false, ""));
  EXPECT_EQ(contents(path), "300.00   1.0e+00");
  // The separator is passed in by the caller. With false it is three newlines, which leave two
  // blank lines between the blocks; with true it is one, so a keyword line follows directly.
  ASSERT_TRUE(DataFileOutput::write(path.c_str(), "second", true,
                                    DataFileOutput::appendSeparator(false)));
  EXPECT_EQ(contents(path), "300.00   1.0e+00\n\n\nsecond");
  ASSERT_TRUE(DataFileOutput::write(path.c_str(), "*DENSITY", true,
                                    DataFileOutput::appendSeparator(true)));
  EXPECT_EQ(contents(path), "300.00   1.0e+00\n\n\nsecond\n*DENSITY");
}

TEST(DataFileOutput, FailureLeavesTheFileAsItWas) {
  const std::string dir = folder();
  EXPECT_FALSE(DataFileOutput::write((dir + "/missing/out.voru").c_str(), "x", false, ""));
  // Appending needs a file that is already there. The next check makes sure that the failed call
  // did not create one.
  EXPECT_FALSE(DataFileOutput::write((dir + "/absent.voru").c_str(), "x", true, "\n"));
  EXPECT_FALSE(std::ifstream(dir + "/absent.voru").good());
  EXPECT_FALSE(DataFileOutput::write("", "x", false, ""));
}

// A save that fails tells why, so that its message names the cause: on a
// full disk every writer of the program's text files gives the system's
// reason and leaves the file as it was, and the message says so; only a
// matter of permissions gets the permissions text.
TEST(DataFileOutput, WritersOnAFullDiskGiveTheSystemsReasonAndKeepTheFile) {
  const std::string dir = folder();
  const std::string path = dir + "/kept.txt";
  const FXArray<double> x(3), y(3);
  const FXColor colors[ColorThemeFile::NUM_COLORS] = {};
  // The lambdas hold references to path, x, y and colors, so these must outlive the array. One
  // signature lets the same checks run on every writer.
  struct Writer {
    const char* name;
    std::function<bool(int*)> write;
  } writers[] = {
      {"data file", [&](int* e) { return DataFileOutput::write(path.c_str(), std::string(4096, 'x').c_str(), false, "", e); }},
      {"data file appended", [&](int* e) { return DataFileOutput::write(path.c_str(), std::string(4096, 'x').c_str(), true, "\n", e); }},
      {"plot points", [&](int* e) { return PlotPointsFile::write(path.c_str(), x, y, e); }},
      {"colour theme", [&](int* e) { return ColorThemeFile::write(path.c_str(), "9.95", colors, e); }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the limit starts. Rewriting it in every round keeps the writers independent of each
    // other.
    std::ofstream(path, std::ios::binary) << "what the user had";
    // Starting from zero matters: a value left from the previous writer would hide one that fails
    // without reporting its reason.
    int errorNumber = 0;
    {
      // The limit lives only in this inner block, so it is gone before the checks below run. The
      // old text has 17 characters, while the data file writers try to put out 4096.
      FileSizeLimit full(24);
      EXPECT_FALSE(w.write(&errorNumber));
    }
    // EFBIG is the system's error for passing a file size limit; a disk that is really full gives
    // ENOSPC, whose text is checked after the loop.
    EXPECT_EQ(errorNumber, EFBIG);
    EXPECT_EQ(contents(path), "what the user had");
    const std::string text = AtomicFileWriter::failureText(errorNumber, "permissions", "file", path.c_str()).text();
    EXPECT_NE(text.find("File too large"), std::string::npos) << text;
    EXPECT_NE(text.find("The file was left as it was."), std::string::npos) << text;
  }
  EXPECT_EQ(KilledSave::namesIn(dir), std::vector<std::string>{"kept.txt"});  // no temporary left
  // With the file gone, the same path must give the other ending, "No file was written.", since
  // there is nothing left to keep.
  unlink(path.c_str());
  const std::string none = AtomicFileWriter::failureText(ENOSPC, "permissions", "file", path.c_str()).text();
  EXPECT_NE(none.find("No space left on device.\nNo file was written."), std::string::npos) << none;
  // For a denied access and a read-only file system the caller's text comes back alone, with
  // neither the system's reason nor a remark on the file.
  EXPECT_EQ(AtomicFileWriter::failureText(EACCES, "permissions", "file", path.c_str()), "permissions");
  EXPECT_EQ(AtomicFileWriter::failureText(EROFS, "permissions", "file", path.c_str()), "permissions");
  // A folder can be removed only when it is empty, so this has to come after the unlink.
  rmdir(dir.c_str());
}
