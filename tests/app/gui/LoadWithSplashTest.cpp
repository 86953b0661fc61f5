// The whole load behind the splash screen.
#include <gtest/gtest.h>

#include "app/LoadMaterials.h"
#include "loader/SetUpTabsAndListboxes.h"
#include "catalog/ListBoxIDs.h"
#include "support/GuiTestSupport.h"

namespace {

// The tabs are defined first because the list box definitions take them, and the boxes then go to
// the loader. The splash window and its text are read before the delete, while the loader still
// exists.
TEST(LoadWithSplash, ShowsDoneAndHandsOverTheWholeDatabase) {
  TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  SetUpTabsAndListboxes::defineTabs(tabs);
  SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
  LoadMaterials* loader =
      new LoadMaterials(GuiTest::app(), 1, 150, 100, 1500, 940, 21947, "9", "95");
  MaterialDatabase db = loader->loadMaterialData(boxes);
  ASSERT_NE(loader->getSplashWindow(), nullptr);
  EXPECT_STREQ(loader->getLoadingLineText().text(), " Loading database: done");
  // The last index counts from 0, so the number of materials is one more.
  EXPECT_EQ(db.materials.no(), db.lastDatabaseIndex + 1);
  EXPECT_EQ(db.listBoxes[0].count, 103);
  EXPECT_EQ(db.listBoxes[1].type, boxes[1].type);
  EXPECT_GT(db.listBoxes[1].count, 0);
  delete loader;  // closes the splash
}

}  // namespace
