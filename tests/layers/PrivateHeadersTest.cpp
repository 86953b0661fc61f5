// The layout of the compiled record index stays with its reader in the data
// layer and with the data compiler, which writes it: everything else reads
// the index through RecordIndex, so a change of the layout touches no other
// folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/LayerRules.h"
#include "layers/PrivateHeaders.h"

namespace {

const std::vector<PrivateHeaders::Rule> RULES = {
    {"data/RecordIndexFormat.h", "RecordIndexFormat", {"data", "tools/datagen"}},
    {"data/CompiledRecords.h", "CompiledRecords", {"data"}},
};

TEST(PrivateHeaders, OnlyTheDataLayerAndTheDataCompilerReadTheIndexLayout) {
  const std::vector<std::string> faults = PrivateHeaders::faults(VORU_SOURCE_DIR, RULES);
  EXPECT_TRUE(faults.empty()) << LayerRules::joined(faults);
}

TEST(PrivateHeaders, AnIncludeOrANameOutsideTheFoldersIsRefused) {
  const std::string root = VORU_SOURCE_DIR "/tests/layers/fixtures/private";
  const std::vector<std::string> faults = PrivateHeaders::faults(root, {{"fmt/Format.h", "Format", {"fmt", "tools/gen"}}});
  ASSERT_EQ(faults.size(), 2u) << LayerRules::joined(faults);
  EXPECT_EQ(faults[0], "user/Direct.cpp:2: includes fmt/Format.h");
  EXPECT_EQ(faults[1], "user/Named.cpp:3: names Format");
}

}  // namespace
