// The definitions of the material tabs and list boxes.
#include <gtest/gtest.h>

#include <vector>

#include "loader/SetUpTabsAndListboxes.h"
#include "catalog/ListBoxIDs.h"

namespace {

// Builds both tables anew for each test, so a test may change tabs without touching the others.
// The tabs must be defined first, because defineListBoxes takes each box's tab from them.
class TabsAndListBoxes : public ::testing::Test {
protected:
  void SetUp() override {
    SetUpTabsAndListboxes::defineTabs(tabs);
    found = SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
  }
  TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  bool found = false;
};

TEST_F(TabsAndListBoxes, EveryListBoxSitsOnExactlyOneTab) {
  EXPECT_EQ(TabIDs::NUM_TABS, 25);
  EXPECT_EQ(ListBoxIDs::NUM_LIST_BOXES, 101);
  EXPECT_TRUE(found);
  std::vector<int> onTabs(ListBoxIDs::NUM_LIST_BOXES, 0);
  // Stays -1 for a box met on no tab, which then cannot match a valid tabIndex below.
  std::vector<int> tabOf(ListBoxIDs::NUM_LIST_BOXES, -1);
  int total = 0;
  for (int t = 0; t < TabIDs::NUM_TABS; ++t) {
    // The limits are asserted, not just expected, because the count bounds the reads of listBoxIds
    // and each ID then indexes onTabs and tabOf.
    ASSERT_GE(tabs[t].numListBoxes, 1);
    ASSERT_LE(tabs[t].numListBoxes, TabIDs::MAX_LIST_BOXES_PER_TAB);
    EXPECT_FALSE(tabs[t].title.empty());
    for (int k = 0; k < tabs[t].numListBoxes; ++k) {
      const int id = tabs[t].listBoxIds[k];
      ASSERT_GE(id, 0);
      ASSERT_LT(id, ListBoxIDs::NUM_LIST_BOXES);
      ++onTabs[id];
      tabOf[id] = t;
      ++total;
    }
  }
  // Counts places, not boxes: a box listed twice and another left out would still give 101, so the
  // loop below also checks each box on its own.
  EXPECT_EQ(total, 101);
  for (int id = 0; id < ListBoxIDs::NUM_LIST_BOXES; ++id) {
    EXPECT_EQ(onTabs[id], 1) << "list box " << id;
    EXPECT_EQ(boxes[id].index, id);
    EXPECT_EQ(boxes[id].tabIndex, tabOf[id]) << "list box " << id;
    EXPECT_FALSE(boxes[id].title.empty()) << "list box " << id;
  }
}

TEST_F(TabsAndListBoxes, SampleRecords) {
  EXPECT_EQ(boxes[8].tabIndex, 19);
  EXPECT_STREQ(boxes[8].title.text(), "Oxides");
  EXPECT_EQ(boxes[100].tabIndex, 24);
  EXPECT_STREQ(boxes[100].title.text(), "User materials");
  EXPECT_EQ(boxes[100].type, MaterialTypes::USER);
  EXPECT_EQ(boxes[0].type, MaterialTypes::ELEMENTS);
  EXPECT_EQ(boxes[94].type, MaterialTypes::GLASSES);
  EXPECT_STREQ(boxes[1].title.text(), "Iron alloys");
  EXPECT_TRUE(boxes[1].inCompositionSearch);
  EXPECT_FALSE(boxes[1].compositionInTextSearch);
  EXPECT_TRUE(boxes[21].compositionInTextSearch);
  EXPECT_STREQ(boxes[99].title.text(), "Mold materials");
  EXPECT_STREQ(boxes[19].title.text(), "High entropy && Equiatomic alloys");  // "&&" kept
  EXPECT_STREQ(boxes[86].title.text(), ListBoxIDs::SALTS_LIST_BOX_B_BASE_TITLE.text());
  EXPECT_STREQ(boxes[87].title.text(), ListBoxIDs::SALTS_LIST_BOX_C_BASE_TITLE.text());
  EXPECT_STREQ(tabs[23].title.text(), "Salts\n(binary mixtures)");
}

TEST_F(TabsAndListBoxes, TabShapesAndStackedColumns) {
  EXPECT_EQ(tabs[19].numListBoxes, 7);
  EXPECT_EQ(tabs[0].numListBoxes, 1);
  EXPECT_EQ(tabs[0].listBoxIds[0], 0);
  // zero widths stack a list box below the previous one, useWidths or not
  EXPECT_FALSE(tabs[12].useWidths);
  EXPECT_EQ(tabs[12].listBoxIds[4], 46);
  EXPECT_EQ(tabs[12].widths[4], 0);
  EXPECT_FALSE(tabs[19].useWidths);
  EXPECT_EQ(tabs[19].listBoxIds[3], 11);
  EXPECT_EQ(tabs[19].widths[3], 0);
  EXPECT_TRUE(tabs[6].useWidths);
  EXPECT_EQ(tabs[6].widths[0], 45);
  EXPECT_EQ(tabs[6].widths[3], 0);
  EXPECT_EQ(tabs[6].listBoxIds[3], 99);
}

TEST_F(TabsAndListBoxes, AListBoxOnNoTabFailsTheCheckAndKeepsItsTab) {
  // take list box 46 off tab 12
  tabs[12].numListBoxes = 4;
  // With the count at 4, the fifth entry, listBoxIds[4] = 46, is no longer read although it is
  // still in the array. A fresh array is needed because SetUp has already given boxes[46] its tab.
  ListBoxStruct fresh[ListBoxIDs::NUM_LIST_BOXES];
  // 42 is no tab index (there are 25 tabs), so finding it again afterwards shows that the call
  // left the field alone.
  fresh[46].tabIndex = 42;
  EXPECT_FALSE(SetUpTabsAndListboxes::defineListBoxes(tabs, fresh));
  EXPECT_EQ(fresh[46].tabIndex, 42);
  // A false result does not mean that nothing was written: box 45 still gets its tab.
  EXPECT_EQ(fresh[45].tabIndex, 9);
}

}  // namespace
