// The generated sources of a compiled data class: a changed table must make
// a changed source, or a compiler cache would hand back the old object (the
// table itself is pulled in by the assembler, out of the cache's sight).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataGenOutput.h"

namespace {

// The source without its digest line.
std::string withoutDigest(const std::string& source) {
  const std::size_t at = source.find("// Table digest ");
  if (at == std::string::npos) return source;
  return source.substr(0, at) + source.substr(source.find('\n', at) + 1);
}

class DataGenOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/voru-datagen-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    dir_ = dir;
    def_.name = "zDefineTestP00";
    def_.family = "Test";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string sourceFor(const std::vector<std::uint8_t>& table, const std::string& out = "",
                        const std::string& binBase = "") {
    const std::string folder = out.empty() ? dir_ : out;
    std::string error;
    EXPECT_TRUE(DataGenOutput(folder, binBase).writeClass(def_, table, error)) << error;
    std::ifstream in(folder + "/Test/zDefineTestP00.cpp");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string dir_;
  DataClassDef def_;
};

TEST_F(DataGenOutputTest, AChangedTableChangesTheSource) {
  const std::string first = sourceFor({1, 2, 3, 4});
  const std::string changed = sourceFor({1, 2, 3, 5});
  EXPECT_NE(first, changed);
  // Only the digest line differs: the rest of the source is the class's own.
  EXPECT_NE(std::string::npos, first.find(".incbin"));
  EXPECT_EQ(withoutDigest(first), withoutDigest(changed));
}

TEST_F(DataGenOutputTest, TheSameTableGivesTheSameSource) { EXPECT_EQ(sourceFor({9, 8, 7}), sourceFor({9, 8, 7})); }

// Named from the folder the compiler runs in, a class's source reads the
// same in two build folders, so one compiler cache serves both; without
// that folder the table keeps the path it was written to.
TEST_F(DataGenOutputTest, TheSourceNamesItsTableFromTheBuildFolder) {
  const std::string one = sourceFor({5, 6}, dir_ + "/one/gen/data", dir_ + "/one");
  const std::string two = sourceFor({5, 6}, dir_ + "/two/gen/data", dir_ + "/two/");
  EXPECT_EQ(one, two);
  EXPECT_NE(std::string::npos, one.find(".incbin \\\"gen/data/Test/zDefineTestP00.bin\\\""));
  const std::string absolute = sourceFor({5, 6}, dir_ + "/three/gen/data", dir_ + "/elsewhere");
  EXPECT_NE(std::string::npos, absolute.find(dir_ + "/three/gen/data/Test/zDefineTestP00.bin"));
}

}  // namespace
