// The built-in database as the data classes compiled in so far give it.
// Figures of a block are checked once all of its classes are registered;
// the whole-database figures once every class is.
#include <gtest/gtest.h>

#include <vector>

#include "loader/DatabaseLoader.h"
#include "loader/SetUpTabsAndListboxes.h"
#include "catalog/ListBoxIDs.h"
#include "model/Elements.h"
#include "model/Material.h"

namespace {

// Both indices are inclusive, and the range counts entries, not materials. The second block runs
// from 103 to 796, which is 694 entries, but has 642 materials; the other 52 entries are not
// counted as materials.
struct BlockFigures {
  int order;
  // Differs from the position in the load: the fourth block fills list box 5 and the tenth fills
  // list box 91. Use this number to index the boxes, and the row's position to index
  // blockComplete.
  int listBox;
  long firstIndex;
  long lastIndex;
  int materials;
};

// Order in the load, list box, index range and number of materials.
const BlockFigures EXPECTED_BLOCKS[LoadOrder::NUM_BLOCKS] = {
    {1, 0, 0, 102, 103},
    {2, 1, 103, 796, 642},
    {3, 2, 797, 1092, 263},
    {4, 5, 1093, 1375, 233},
    {5, 3, 1376, 1908, 436},
    {6, 6, 1909, 2150, 179},
    {7, 7, 2151, 2280, 112},
    {8, 8, 2281, 2468, 119},
    {9, 9, 2469, 3288, 718},
    {10, 91, 3289, 3761, 362},
    {11, 90, 3762, 3997, 178},
    {12, 10, 3998, 4094, 65},
    {13, 13, 4095, 4123, 26},
    {14, 11, 4124, 4128, 4},
    {15, 12, 4129, 4149, 21},
    {16, 14, 4150, 4405, 219},
    {17, 15, 4406, 4472, 58},
    {18, 16, 4473, 4515, 36},
    {19, 17, 4516, 4685, 147},
    {20, 18, 4686, 4982, 238},
    {21, 19, 4983, 5044, 51},
    {22, 20, 5045, 5076, 30},
    {23, 21, 5077, 5570, 430},
    {24, 22, 5571, 5584, 13},
    {25, 23, 5585, 5644, 46},
    {26, 24, 5645, 5696, 43},
    {27, 63, 5697, 5745, 42},
    {28, 64, 5746, 5858, 99},
    {29, 65, 5859, 5867, 7},
    {30, 25, 5868, 5976, 94},
    {31, 58, 5977, 6043, 58},
    {32, 60, 6044, 6079, 26},
    {33, 26, 6080, 6100, 20},
    {34, 27, 6101, 6115, 13},
    {35, 29, 6116, 6582, 403},
    {36, 30, 6583, 6633, 45},
    {37, 31, 6634, 6664, 27},
    {38, 34, 6665, 6685, 20},
    {39, 35, 6686, 6698, 10},
    {40, 59, 6699, 6715, 15},
    {41, 37, 6716, 6993, 218},
    {42, 36, 6994, 7015, 18},
    {43, 38, 7016, 7247, 191},
    {44, 39, 7248, 7263, 15},
    {45, 32, 7264, 7891, 543},
    {46, 33, 7892, 7973, 66},
    {47, 40, 7974, 8615, 558},
    {48, 41, 8616, 8726, 97},
    {49, 42, 8727, 8807, 58},
    {50, 43, 8808, 8835, 24},
    {51, 44, 8836, 9108, 211},
    {52, 45, 9109, 9150, 37},
    {53, 46, 9151, 9156, 6},
    {54, 47, 9157, 9176, 19},
    {55, 48, 9177, 9203, 22},
    {56, 49, 9204, 9539, 272},
    {57, 28, 9540, 9634, 84},
    {58, 50, 9635, 9658, 16},
    {59, 51, 9659, 9683, 19},
    {60, 52, 9684, 9708, 21},
    {61, 53, 9709, 9759, 38},
    {62, 54, 9760, 9814, 41},
    {63, 55, 9815, 9825, 11},
    {64, 56, 9826, 9844, 17},
    {65, 57, 9845, 9975, 116},
    {66, 61, 9976, 10078, 81},
    {67, 62, 10079, 10097, 16},
    {68, 4, 10098, 10138, 36},
    {69, 68, 10139, 10534, 359},
    {70, 77, 10535, 10564, 29},
    {71, 69, 10565, 10574, 8},
    {72, 70, 10575, 10868, 258},
    {73, 71, 10869, 11934, 973},
    {74, 72, 11935, 12240, 233},
    {75, 73, 12241, 12292, 45},
    {76, 98, 12293, 12326, 33},
    {77, 74, 12327, 12333, 4},
    {78, 66, 12334, 12361, 22},
    {79, 67, 12362, 12745, 330},
    {80, 75, 12746, 12803, 48},
    {81, 76, 12804, 12871, 58},
    {82, 78, 12872, 12988, 100},
    {83, 79, 12989, 13033, 37},
    {84, 80, 13034, 13110, 67},
    {85, 82, 13111, 13212, 101},
    {86, 83, 13213, 13277, 64},
    {87, 84, 13278, 13387, 110},
    {88, 81, 13388, 13683, 271},
    {89, 85, 13684, 15158, 1307},
    {90, 86, 15159, 16623, 1318},
    {91, 87, 16624, 18079, 1306},
    {92, 88, 18080, 19473, 1240},
    {93, 89, 19474, 19782, 268},
    {94, 93, 19783, 19879, 65},
    {95, 92, 19880, 19979, 71},
    {96, 94, 19980, 21590, 1475},
    {97, 95, 21591, 21617, 22},
    {98, 96, 21618, 21726, 69},
    {99, 97, 21727, 21930, 187},
    {100, 99, 21931, 21947, 15},
};

struct LoadedDatabase {
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];  // definitions, ranges from the loader
  FXArray<Material> materials;
  long lastDatabaseIndex = -1;
  // Has the same positions as EXPECTED_BLOCKS, counted from 0, so a test can use one number for
  // both.
  std::vector<bool> blockComplete;  // by load order
  bool allRegistered = true;
};

// Loads the database at the first call and hands the same object to each later one, because a load
// is too large to repeat for each of the hundred block tests. The object lives until the process
// ends, so the returned reference stays valid.
const LoadedDatabase& database() {
  static LoadedDatabase* db = nullptr;
  if (db) return *db;
  db = new LoadedDatabase;
  TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
  SetUpTabsAndListboxes::defineTabs(tabs);
  SetUpTabsAndListboxes::defineListBoxes(tabs, db->boxes);
  // The number is the expected size, not a limit: the whole database has 21948 entries, one more
  // than given here.
  MaterialDatabase loaded = DatabaseLoader(21947).load(db->boxes);
  db->materials.adopt(loaded.materials);
  db->lastDatabaseIndex = loaded.lastDatabaseIndex;
  // Copies just the range and the count of each box, so the definitions set up by defineListBoxes
  // stay in place.
  for (int j = 0; j < MaterialDatabase::NUM_DATABASE_LIST_BOXES; ++j) {
    db->boxes[j].firstIndex = loaded.listBoxes[j].firstIndex;
    db->boxes[j].lastIndex = loaded.listBoxes[j].lastIndex;
    db->boxes[j].count = loaded.listBoxes[j].count;
  }
  int n = 0;
  const LoadOrderFamily* families = LoadOrder::families(n);
  char name[LoadOrder::MAX_CLASS_NAME];
  for (int f = 0; f < n; ++f) {
    // Neighbouring families with the same list box form one block, so a new flag is added only
    // when the box changes. Testing f == 0 first keeps families[f - 1] from being read before the
    // array.
    if (f == 0 || families[f].listBoxId != families[f - 1].listBoxId)
      db->blockComplete.push_back(true);
    for (int part = families[f].firstPart; part <= families[f].lastPart; ++part) {
      LoadOrder::className(families[f], part, name);
      // One absent class makes its whole block incomplete. back() is the block of the current
      // family, since its flag was added just before this loop or for an earlier family of the
      // same block.
      if (!DataClassRegistry::find(name)) {
        db->blockComplete.back() = false;
        db->allRegistered = false;
      }
    }
  }
  return *db;
}

// The parameter is the position of a block counted from 0, not the order number in its row, which
// starts at 1.
class DatabaseBlock : public ::testing::TestWithParam<int> {};

TEST_P(DatabaseBlock, EntriesAndMaterialsOfACompleteBlock) {
  const BlockFigures& expected = EXPECTED_BLOCKS[GetParam()];
  const LoadedDatabase& db = database();
  if (!db.blockComplete[GetParam()]) GTEST_SKIP() << "not all classes of this block exist yet";
  const ListBoxStruct& box = db.boxes[expected.listBox];
  // The length of the range is checked even if earlier blocks lack classes: missing entries move
  // the start of this block but not its length.
  EXPECT_EQ(box.lastIndex - box.firstIndex, expected.lastIndex - expected.firstIndex);
  EXPECT_EQ(box.count, expected.materials);
  // The absolute indices hold only if all blocks loaded before this one are complete. The first
  // block has none before it, so its indices are checked whenever it is complete itself.
  bool earlierComplete = true;
  for (int b = 0; b < GetParam(); ++b) earlierComplete = earlierComplete && db.blockComplete[b];
  if (earlierComplete) {
    EXPECT_EQ(box.firstIndex, expected.firstIndex);
    EXPECT_EQ(box.lastIndex, expected.lastIndex);
  }
}

// Range leaves out its upper end, so the parameters run from 0 to NUM_BLOCKS - 1.
INSTANTIATE_TEST_SUITE_P(LoadOrder, DatabaseBlock, ::testing::Range(0, LoadOrder::NUM_BLOCKS));

// Needs no complete blocks: it goes through the boxes in load order and asks that each range
// starts where the last one ended, whatever its length.
TEST(Database, IndexRangesFollowTheRunningCount) {
  const LoadedDatabase& db = database();
  long next = 0;
  for (const BlockFigures& block : EXPECTED_BLOCKS) {
    const ListBoxStruct& box = db.boxes[block.listBox];
    EXPECT_EQ(box.firstIndex, next) << "list box " << block.listBox;
    // An empty block ends one before it starts. With a first index of 107 and a last of 106, next
    // stays at 107 and the following block starts there.
    EXPECT_GE(box.lastIndex, box.firstIndex - 1);
    next = box.lastIndex + 1;
  }
  EXPECT_EQ(db.materials.no(), next);
  EXPECT_EQ(db.lastDatabaseIndex, next - 1);
}

TEST(Database, WholeDatabaseFigures) {
  const LoadedDatabase& db = database();
  if (!db.allRegistered) GTEST_SKIP() << "not all data classes exist yet";
  EXPECT_EQ(db.materials.no(), 21948);
  EXPECT_EQ(db.lastDatabaseIndex, 21947);
  EXPECT_EQ(db.boxes[1].count, 642);  // "Iron alloys (642)"
  EXPECT_EQ(db.boxes[0].count, 103);
  EXPECT_EQ(db.boxes[99].count, 15);
  int materials = 0;
  // Counts are summed over the boxes and stay below the number of entries: 21948 entries less
  // 18995 materials leaves 2953 that are not counted.
  for (int j = 0; j < 100; ++j) materials += db.boxes[j].count;
  EXPECT_EQ(materials, 18995);
}

}  // namespace
