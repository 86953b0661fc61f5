// The main window and the dialogs its menus open, as a new user meets them
// on a 1366 x 768 screen (the ctest part app_gui_screen1366x768): the
// window and each dialog fit the screen or scroll to every control, and the
// dialog's closing button shows and closes it.
#include <gtest/gtest.h>

#include <string>

#include "app/Voru.h"
#include "catalog/GlobalUnits.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ScreenReachSupport.h"
#include "support/SmallDatabaseSupport.h"

namespace {

using namespace SmallDatabase;

constexpr int USER_MATERIALS_TAB = 24;  ///< the tab of the user materials' list

class Screen1366x768 : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(GuiTest::screenIs(1366, 768)) << "run with VORU_TEST_SCREEN=1366x768x24 (see tests/CMakeLists.txt)";
    ModalDriver::reset();
    __global_unitsIndexClass.setDefaults();
    window = openWindow();
  }
  void TearDown() override {
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    delete window;
    __global_unitsIndexClass.setDefaults();
    GuiTest::runEventsFor(50);
  }
  TemporaryHome home;
  Voru* window = nullptr;
};

}  // namespace

TEST_F(Screen1366x768, MainWindowFitsTheScreenAtItsFirstStart) {
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  GuiTest::screenshotWhenAsked("main_window_1366x768.png");
  EXPECT_TRUE(ScreenReach::fitsTheScreen(window));
}

// Each menu entry that opens a dialog, chosen with the pointer.
TEST_F(Screen1366x768, TheDialogsOfTheMenusFitTheScreen) {
  const struct {
    FXMenuPane* (Voru::*menu)() const;
    const char* entry;
    const char* dialog;
    const char* closeText;  ///< null: the close box
  } entries[] = {
      {&Voru::getOptionsMenu, "Units...", "UnitsWindow", "Close"},
      {&Voru::getOptionsMenu, "Output options...", "OptionsWindow", "Close"},
      {&Voru::getOptionsMenu, "Font...", "FontDialog_zrk1", "Cancel"},
      {&Voru::getOptionsMenu, "Colors...", "ColorWindow", "Cancel"},
      {&Voru::getOptionsMenu, "Show the temperature converter...", "RadeVovurezod", nullptr},
      {&Voru::getSearchMenu, "Find by name...", "SearchByTextComposition", "Close"},
      {&Voru::getSearchMenu, "Find by composition...", "SearchByTextComposition", "Close"},
      {&Voru::getSearchMenu, "Search/Report values...", "SearchReport", "Close"},
      {&Voru::getUserMaterialsMenu, "Add new material...", "AddMaterial", "Cancel"},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.entry);
    if (e.menu == &Voru::getUserMaterialsMenu) {
      // The command is there to choose on the tab that lists the user materials.
      FXWindow* tab = window->getTabButton(USER_MATERIALS_TAB);
      GuiTest::clickPointer(tab, tab->getWidth() / 2, tab->getHeight() / 2);
    }
    FXMenuCommand* command = findCommand((window->*e.menu)(), e.entry);
    ASSERT_NE(command, nullptr);
    const std::string picture = std::string("main_") + e.dialog + "_1366x768.png";
    ScreenReach::opensFitsAndCloses(e.dialog, e.closeText, picture.c_str(),
                                    [&] { EXPECT_EQ(MenuChoice::choose(command), ""); });
  }
}

TEST_F(Screen1366x768, AboutFitsTheScreen) {
  ScreenReach::opensFitsAndCloses("AboutWindow", "OK", "main_about_1366x768.png",
                                  [&] { window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ABOUT), nullptr); });
}
