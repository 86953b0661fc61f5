// Nodes of the data tree come from per-type blocks: each node has its own
// storage, a deleted node's storage is used again, and the tree behaves as
// before (deep copies, deletion of whole records).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "model/LargeNodeBlock.h"
#include "model/Material.h"
#include "tests/model/ModelTestCurves.h"

TEST(PooledNode, NodesAreDistinctAlignedAndReused) {
  std::vector<BlockOfData*> made;
  std::set<std::uintptr_t> addresses;
  for (int i = 0; i < 2000; ++i) {  // more than one block
    BlockOfData* b = i % 2 ? new BlockOfData() : new (std::nothrow) BlockOfData();
    ASSERT_NE(b, nullptr);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(b);
    EXPECT_EQ(at % alignof(BlockOfData), 0u);
    EXPECT_TRUE(addresses.insert(at).second);
    b->note = FXStringVal(i);
    made.push_back(b);
  }
  for (int i = 0; i < 2000; ++i) EXPECT_EQ(FoxCompat::toInt(made[i]->note), i);
  BlockOfData* last = made.back();
  made.pop_back();
  delete last;
  BlockOfData* again = new (std::nothrow) BlockOfData();
  EXPECT_EQ(again, last);
  EXPECT_TRUE(again->note.empty());  // a new object in the old place
  EXPECT_STREQ(again->getDatasetUniqueIdentifierStr().text(), BlockOfData().getDatasetUniqueIdentifierStr().text());
  delete again;
  for (BlockOfData* b : made) delete b;
}

TEST(PooledNode, ManyNodesComeFromSlicesOfLargeAlignedBlocks) {
  const std::size_t before = LargeNodeBlock::bytesTaken();
  const int slicesPerBlock = (int)(LargeNodeBlock::BYTES / LargeNodeBlock::SLICE_BYTES);
  std::set<char*> slices;
  for (int i = 0; i <= slicesPerBlock; ++i) {  // one more than a block holds
    char* slice = static_cast<char*>(LargeNodeBlock::takeSlice());
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slice) % LargeNodeBlock::SLICE_BYTES, 0u);
    slice[0] = slice[LargeNodeBlock::SLICE_BYTES - 1] = 1;
    slices.insert(slice);
  }
  EXPECT_EQ(slices.size(), (size_t)slicesPerBlock + 1);
  EXPECT_GE(LargeNodeBlock::bytesTaken(), before + LargeNodeBlock::BYTES);
  EXPECT_LE(LargeNodeBlock::bytesTaken(), before + 2 * LargeNodeBlock::BYTES);

  // Far more data sets than the small blocks hold: every one keeps its own texts.
  std::vector<BlockOfData*> made;
  for (int i = 0; i < 40000; ++i) {
    made.push_back(new BlockOfData());
    made.back()->note = FXStringVal(i);
  }
  EXPECT_GT(LargeNodeBlock::bytesTaken(), before + 2 * LargeNodeBlock::BYTES);
  std::set<BlockOfData*> distinct(made.begin(), made.end());
  EXPECT_EQ(distinct.size(), made.size());
  for (int i = 0; i < 40000; ++i) ASSERT_EQ(FoxCompat::toInt(made[i]->note), i);
  for (BlockOfData* b : made) delete b;
}

TEST(PooledNode, RecordsCopyAndDeleteTheirTrees) {
  Material* original = new Material();
  original->setUniqueID(7);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    for (int r = 0; r < 5; ++r)
      original->setData(p, 1, r, "solid", "bar", "note", "ref", 0, 2, POLY, X2, EQ2, "948");
  Material copy(*original);
  delete original;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Phase* phase = copy.getProperty(p)->getPhase(1);
    ASSERT_NE(phase, nullptr);
    for (int r = 0; r < 5; ++r) {
      ASSERT_NE(phase->getOrientation(r), nullptr);
      EXPECT_STREQ(phase->getOrientation(r)->getEquation(1).text(), EQ2[1].text());
      EXPECT_STREQ(phase->getOrientation(r)->getDataSet()->note.text(), "note");
    }
  }
}
