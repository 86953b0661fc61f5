// Every layer includes only what lies below it, and every folder with
// sources has a layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/LayerRules.h"

namespace {

// Top-level folders the scan passes over whole, so what they include is not checked. A folder with
// sources that stands neither here nor in the table would be reported as having no layer.
const std::vector<std::string> NOT_LAYERS = {"tests", "tools", "bench", "fuzz", "cmake",
                                             "scripts"};

// Equal levels for data and loader mean the table puts them on one line, so each may include the
// other.
TEST(Layers, TheSourceTreeKeepsItsLayers) {
  LayerRules rules;
  ASSERT_TRUE(rules.readTable(VORU_SOURCE_DIR "/cmake/layers.txt"));
  EXPECT_LT(rules.levelOf("base"), rules.levelOf("model"));
  EXPECT_LT(rules.levelOf("widgets"), rules.levelOf("app"));
  EXPECT_EQ(rules.levelOf("data"), rules.levelOf("loader"));
  const std::vector<std::string> faults = rules.faults(VORU_SOURCE_DIR, NOT_LAYERS);
  EXPECT_TRUE(faults.empty()) << LayerRules::joined(faults);
}

// The fixture has its own table, and the exact count also proves that no permitted include there
// is reported.
TEST(Layers, AnUpwardIncludeIsRefused) {
  const std::string root = VORU_SOURCE_DIR "/tests/layers/fixtures/upward";
  LayerRules rules;
  ASSERT_TRUE(rules.readTable(root + "/layers.txt"));
  const std::vector<std::string> faults = rules.faults(root, {});
  ASSERT_EQ(faults.size(), 1u) << LayerRules::joined(faults);
  EXPECT_EQ(faults[0], "low/Low.cpp: includes \"high/High.h\" of a later layer");
}

// A level of -1 is what turns a folder with sources into a fault.
TEST(Layers, AFolderWithoutALayerIsReported) {
  const std::string root = VORU_SOURCE_DIR "/tests/layers/fixtures/unlisted";
  LayerRules rules;
  ASSERT_TRUE(rules.readTable(root + "/layers.txt"));
  EXPECT_EQ(rules.levelOf("extra"), -1);
  const std::vector<std::string> faults = rules.faults(root, {});
  ASSERT_EQ(faults.size(), 1u) << LayerRules::joined(faults);
  EXPECT_EQ(faults[0], "extra/: has sources but no layer");
}

}  // namespace
