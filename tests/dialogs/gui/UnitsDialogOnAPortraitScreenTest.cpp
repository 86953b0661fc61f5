// The Units dialog on a screen narrower than it and taller: a laptop's
// screen turned on its side.
#include <gtest/gtest.h>

#include "catalog/GlobalUnits.h"
#include "dialogs/UnitGroups.h"
#include "dialogs/UnitsWindow.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ScreenReachSupport.h"

namespace {

const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90), FXRGB(250, 250, 250),
                              FXRGB(220, 255, 220)};

class PortraitScreen : public ScreenReach::OnAPortraitScreen {
protected:
  void SetUp() override {
    OnAPortraitScreen::SetUp();
    __global_unitsIndexClass.setDefaults();
  }
  void TearDown() override {
    OnAPortraitScreen::TearDown();
    __global_unitsIndexClass.setDefaults();
  }
};

/// The unit radio whose right edge stands furthest right in the dialog.
FXRadioButton* rightmostRadio(UnitsWindow* units, int* group, int* unit) {
  FXRadioButton* found = nullptr;
  int right = -1;
  for (int g = 0; g < UnitGroups::NUM_GROUPS; ++g)
    for (int u = 0; u < UnitGroups::GROUPS[g].numChoices; ++u) {
      FXRadioButton* radio = units->getUnitRadio(g, u);
      int x = 0, y = 0;
      radio->translateCoordinatesTo(x, y, units, radio->getWidth(), 0);
      if (x > right) {
        right = x;
        found = radio;
        *group = g;
        *unit = u;
      }
    }
  return found;
}

}  // namespace

// The dialog is 1090 pixels wide: on a 1024-pixel screen it ran past the
// right edge, its Close button among what was cut off.  The groups scroll
// sideways and Close stands below them; the scroll bar brings the unit
// furthest right into view, and a click there chooses it.
TEST_F(PortraitScreen, UnitsDialogScrollsSidewaysToEveryGroupAndShowsItsCloseButton) {
  UnitOptions record;
  bool showUnits = true;
  int group = -1, unit = -1;
  bool clicked = false;
  ScreenReach::opensFitsAndCloses(
      "UnitsWindow", "Close", "units_portrait.png",
      [&] { UnitsWindow::run(owner, THEME, &showUnits, true, false, false, false, &record); },
      [&](FXTopWindow* w) {
        UnitsWindow* units = static_cast<UnitsWindow*>(w);
        FXRadioButton* radio = rightmostRadio(units, &group, &unit);
        ASSERT_NE(radio, nullptr);
        EXPECT_FALSE(ScreenReach::showsWhole(radio));
        FXScrollBar* bar = units->getGroupsScroll()->horizontalScrollBar();
        ASSERT_TRUE(bar->shown());
        // A click in the trough left of the right arrow moves a page.
        const int x = bar->getWidth() - bar->getHeight() - 4, y = bar->getHeight() / 2;
        for (int page = 0; page < 20 && !ScreenReach::showsWhole(radio); ++page) {
          const int before = units->getGroupsScroll()->getXPosition();
          GuiTest::clickPointer(bar, x, y);
          GuiTest::runUntilMappedAndIdle(
              w, [&] { return units->getGroupsScroll()->getXPosition() != before; }, 5000);
        }
        ASSERT_TRUE(ScreenReach::showsWhole(radio));
        GuiTest::screenshotWhenAsked("units_portrait_scrolled.png");
        GuiTest::clickPointer(radio, radio->getWidth() / 2, radio->getHeight() / 2);
        GuiTest::runUntilMappedAndIdle(w);
        clicked = radio->getCheck() == TRUE;
      });
  EXPECT_TRUE(clicked);
}
