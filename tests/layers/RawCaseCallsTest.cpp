// Text changes case only through the checked functions of the toolkit
// adaptation: FXString::upper and FXString::lower read past the end of a
// text that is not valid UTF-8, and most text here comes from outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/LayerRules.h"
#include "layers/RawCaseCalls.h"

namespace {

// The adaptation itself, which validates the text before it calls the toolkit.
const std::vector<std::string> ADAPTATION = {"base/FoxCompatUtf8.cpp"};

TEST(RawCaseCalls, NoSourceCallsTheToolkitsCaseFunctions) {
  LayerRules rules;
  ASSERT_TRUE(rules.readTable(VORU_SOURCE_DIR "/cmake/layers.txt"));
  std::vector<std::string> folders = rules.folders();
  ASSERT_GT(folders.size(), 10u);
  folders.push_back("fuzz");  // the fuzz targets feed outside bytes to the readers
  const std::vector<std::string> calls = RawCaseCalls::find(VORU_SOURCE_DIR, folders, ADAPTATION);
  EXPECT_TRUE(calls.empty()) << LayerRules::joined(calls);
}

TEST(RawCaseCalls, ACallIsFoundAndLookAlikesAreNot) {
  const std::string root = VORU_SOURCE_DIR "/tests/layers/fixtures/rawcase";
  const std::vector<std::string> calls = RawCaseCalls::find(root, {"low", "adapt"}, {"adapt/Adapt.cpp"});
  ASSERT_EQ(calls.size(), 1u) << LayerRules::joined(calls);
  EXPECT_EQ(calls[0], "low/Low.cpp:11:   return copy.upper();");
  EXPECT_EQ(RawCaseCalls::find(root, {"adapt"}, {}).size(), 1u);
}

TEST(RawCaseCalls, CommentsAndLiteralsAreBlankedLineForLine) {
  EXPECT_EQ(RawCaseCalls::codeOnly("a // b\nc /* d\ne */ f \"g\\\"h\" 'i'"),
            "a     \nc     \n     f           ");
}

}  // namespace
