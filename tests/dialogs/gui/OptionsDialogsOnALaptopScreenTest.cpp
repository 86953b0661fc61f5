// The options dialogs as the main window opens them on a 1366 x 768 screen
// (the ctest part dialogs_gui_screen1366x768): each fits the screen or
// scrolls to every control, and its closing button shows and closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "dialogs/ColorWindow.h"
#include "dialogs/ExcelCellDialog.h"
#include "dialogs/OptionsWindow.h"
#include "dialogs/RadeVovurezod.h"
#include "dialogs/UnitsWindow.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ScreenReachSupport.h"
#include "support/ServerWheel.h"  // last: Xlib's names would clash with the others

namespace {

const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90), FXRGB(250, 250, 250),
                              FXRGB(220, 255, 220)};

class Screen1366x768 : public ScreenReach::OnALaptopScreen {
protected:
  void SetUp() override {
    OnALaptopScreen::SetUp();
    __global_unitsIndexClass.setDefaults();
  }
  void TearDown() override {
    OnALaptopScreen::TearDown();
    __global_unitsIndexClass.setDefaults();
  }
};

}  // namespace

// The Units dialog stood 871 pixels high: its Close button and its lower
// unit groups were below the screen's edge (only Escape or Enter closed
// it).  The groups scroll: the wheel brings the Seebeck group into view,
// its last unit is clicked, and Close keeps it.
TEST_F(Screen1366x768, UnitsDialogScrollsToEveryGroupAndShowsItsCloseButton) {
  for (bool unicode : {false, true}) {
    SCOPED_TRACE(unicode ? "Unicode symbols" : "plain symbols");
    __global_unitsIndexClass.setDefaults();
    UnitOptions record;
    bool showUnits = true;
    const int lastSeebeckUnit = UnitGroups::GROUPS[UnitGroups::SEEBECK_COEFF].numChoices - 1;
    bool clicked = false;
    ScreenReach::opensFitsAndCloses(
        "UnitsWindow", "Close", unicode ? "units_1366x768_unicode.png" : "units_1366x768.png",
        [&] { UnitsWindow::run(owner, THEME, &showUnits, true, false, false, unicode, &record); },
        [&](FXTopWindow* w) {
          UnitsWindow* units = static_cast<UnitsWindow*>(w);
          FXRadioButton* radio = units->getUnitRadio(UnitGroups::SEEBECK_COEFF, lastSeebeckUnit);
          EXPECT_FALSE(ScreenReach::showsWhole(radio));
          RowScrollWindow* groups = units->getGroupsScroll();
          ASSERT_TRUE(ServerWheel::available(GuiTest::app())) << "the X server takes no XTEST input";
          for (int notch = 0; notch < 50 && !ScreenReach::showsWhole(radio); ++notch) {
            const int before = groups->getYPosition();
            ASSERT_TRUE(ServerWheel::turnOver(groups, true));
            GuiTest::runUntilMappedAndIdle(w, [&] { return groups->getYPosition() != before; }, 5000);
          }
          ASSERT_TRUE(ScreenReach::showsWhole(radio));
          GuiTest::screenshotWhenAsked(unicode ? "units_1366x768_unicode_scrolled.png" : "units_1366x768_scrolled.png");
          GuiTest::clickPointer(radio, radio->getWidth() / 2, radio->getHeight() / 2);
          clicked = radio->getCheck() == TRUE;
        });
    EXPECT_TRUE(clicked);
    EXPECT_EQ(__global_unitsIndexClass.getUnitIndex(UnitsNamesEnums::SEEBECK_COEFF_FAMILY), lastSeebeckUnit);
  }
}

TEST_F(Screen1366x768, OutputOptionsFitTheScreen) {
  OutputOptions record;
  OptionsWindow dialog(owner, THEME, true, &record);
  dialog.setData("/tmp", false, true);
  ScreenReach::opensFitsAndCloses("OptionsWindow", "Close", "output_options_1366x768.png",
                                  [&] { dialog.execute(PLACEMENT_SCREEN); });
}

TEST_F(Screen1366x768, ColorsFitTheScreen) {
  ColorWindow dialog(owner);
  dialog.setData(FXRGB(175, 215, 215), FXRGB(100, 170, 100), FXRGB(220, 215, 190), FXRGB(220, 255, 220),
                 FXRGB(230, 230, 230), FXRGB(255, 255, 255), true, "9.95", "/tmp", "/tmp", 5);
  ScreenReach::opensFitsAndCloses("ColorWindow", "Cancel", "colors_1366x768.png",
                                  [&] { dialog.execute(PLACEMENT_SCREEN); });
}

TEST_F(Screen1366x768, SpreadsheetCellDialogFitsTheScreen) {
  for (bool twoCells : {false, true}) {
    ExcelOptions record;
    ExcelCellDialog dialog(owner, EquationTypeEnums::POLYNOMINAL, 0, THEME, &record, twoCells);
    dialog.setData(true, false);
    ScreenReach::opensFitsAndCloses("ExcelCellDialog", "Cancel",
                                    twoCells ? "excel_cells_1366x768.png" : "excel_cell_1366x768.png",
                                    [&] { dialog.execute(PLACEMENT_OWNER); });
  }
}

TEST_F(Screen1366x768, TemperatureConverterFitsTheScreen) {
  RadeVovurezod dialog(owner);
  ScreenReach::opensFitsAndCloses("RadeVovurezod", nullptr, "converter_1366x768.png",
                                  [&] { dialog.execute(PLACEMENT_OWNER); });
}

// On the usual 1600 x 1000 screen the Units dialog is as it was: every
// group in view without a scroll bar, the Close button beside the Seebeck
// group, the dialog as large as its groups ask.
TEST(UnitsDialogOnTheUsualScreen, ShowsEveryGroupUnscrolledWithCloseBesideTheSeebeckGroup) {
  ASSERT_TRUE(GuiTest::screenIs(1600, 1000)) << "run with VORU_TEST_SCREEN=1600x1000x24";
  ModalDriver::reset();
  std::unique_ptr<FXMainWindow> owner(GuiTest::openOwnerWindow(0, 0, 1500, 940));
  UnitOptions record;
  bool showUnits = true;
  ScreenReach::Seen seen;
  FXButton* seebeckNeighbour = nullptr;
  bool scrollBars = true;
  int contentWidth = 0, contentHeight = 0;
  ScreenReach::expectFitsAndCloses("UnitsWindow", "Close", "units_1600x1000.png", &seen, [&](FXTopWindow* w) {
    UnitsWindow* units = static_cast<UnitsWindow*>(w);
    FXScrollWindow* scroll = units->getGroupsScroll();
    scrollBars = scroll->horizontalScrollBar()->shown() || scroll->verticalScrollBar()->shown();
    contentWidth = scroll->getContentWidth();
    contentHeight = scroll->getContentHeight();
    EXPECT_EQ(scroll->getViewportWidth(), contentWidth);
    EXPECT_EQ(scroll->getViewportHeight(), contentHeight);
    // The row of the Seebeck group, the unit notes and the Close button.
    FXWindow* seebeck = units->getUnitRadio(UnitGroups::SEEBECK_COEFF, 0);
    while (seebeck && !seebeck->isMemberOf(FXMETACLASS(FXGroupBox))) seebeck = seebeck->getParent();
    ASSERT_NE(seebeck, nullptr);
    if (units->getCloseButton()->getParent() == seebeck->getParent()) seebeckNeighbour = units->getCloseButton();
  });
  UnitsWindow::run(owner.get(), THEME, &showUnits, true, false, false, true, &record);
  EXPECT_TRUE(seen.came);
  EXPECT_TRUE(seen.closed);
  EXPECT_FALSE(scrollBars);
  EXPECT_NE(seebeckNeighbour, nullptr);
  // The dialog's 4 pixels around its groups, no more.
  EXPECT_EQ(seen.width, contentWidth + 8);
  EXPECT_EQ(seen.height, contentHeight + 8);
  __global_unitsIndexClass.setDefaults();
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}
