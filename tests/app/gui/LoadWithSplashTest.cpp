// The whole load behind the splash screen, labelling the list boxes.
#include <gtest/gtest.h>

#include "app/LoadMaterials.h"
#include "app/SetUpTabsAndListboxes.h"
#include "catalog/ListBoxIDs.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "support/GuiTestSupport.h"

namespace {

TEST(LoadWithSplash, LabelsEveryDatabaseListBoxWithItsCount) {
  FXMainWindow* host =
      new FXMainWindow(GuiTest::app(), "host", nullptr, nullptr, DECOR_ALL, 0, 0, 300, 200);
  FXLabel* labels[LoadMaterials::NUM_DATABASE_LIST_BOXES];
  for (FXLabel*& l : labels) l = new FXLabel(host, "title");
  FXLabel* userLabel = new FXLabel(host, "User materials");
  host->create();

  TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  SetUpTabsAndListboxes::defineTabs(tabs);
  SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
  FXArray<Material> materials;
  double weights[Elements::NUM_ELEMENTS];
  int phases[Elements::NUM_ELEMENTS];
  long last = -1;
  LoadMaterials* loader =
      new LoadMaterials(GuiTest::app(), 1, 150, 100, 1500, 940, 21947, "9", "95");
  loader->loadMaterialData(boxes, materials, weights, phases, &last, nullptr, nullptr, nullptr,
                           labels);
  ASSERT_NE(loader->getSplashWindow(), nullptr);
  EXPECT_STREQ(loader->getLoadingLineText().text(), " Loading database: done");
  for (int j = 0; j < LoadMaterials::NUM_DATABASE_LIST_BOXES; ++j) {
    // the label shows "&&" of the label syntax as one "&"
    FXString expected = LoadMaterials::getCountLabelText(boxes[j].title, boxes[j].count);
    expected.substitute("&&", "&", true);
    EXPECT_STREQ(labels[j]->getText().text(), expected.text());
  }
  EXPECT_EQ(labels[1]->getText().find("Iron alloys ("), 0);
  EXPECT_STREQ(userLabel->getText().text(), "User materials");  // not touched by the load
  EXPECT_EQ(materials.no(), last + 1);
  delete loader;  // closes the splash
  delete host;
}

}  // namespace
