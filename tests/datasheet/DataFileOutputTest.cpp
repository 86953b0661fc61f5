// Writing and appending the data sheet's text files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "datasheet/DataFileOutput.h"

namespace {
std::string folder() {
  char pattern[] = "/tmp/voru_datafile_XXXXXX";
  return mkdtemp(pattern);
}
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

TEST(DataFileOutput, WritesExactlyTheTextAndAppendsAfterTheSeparator) {
  const std::string path = folder() + "/out.voru";
  ASSERT_TRUE(DataFileOutput::write(path.c_str(), "300.00   1.0e+00", false, ""));
  EXPECT_EQ(contents(path), "300.00   1.0e+00");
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
  EXPECT_FALSE(DataFileOutput::write((dir + "/absent.voru").c_str(), "x", true, "\n"));
  EXPECT_FALSE(std::ifstream(dir + "/absent.voru").good());
  EXPECT_FALSE(DataFileOutput::write("", "x", false, ""));
}
