// The program's combo box makes its popup on the server only when the user
// first opens it, by a click on the field or the arrow, the space bar on
// the arrow, or after the arrow keys have changed its item; each
// way it opens drawn, and the same to the pixel as a toolkit combo box of
// the same items opened the same way, and its choice is taken.
#include <fxkeys.h>
#include <gtest/gtest.h>

#include <string>

#include "support/DropDownActions.h"
#include "support/GuiTestSupport.h"
#include "widgets/ComboBox_zrk1.h"

namespace DD = DropDownActions;

namespace {

const int ITEMS = 64;  // more than the list shows: it scrolls
const int SHOWN = 10;
const int CURRENT = 40;  // out of the first rows' view

enum class Opening { FIELD, ARROW, SPACE_ON_ARROW, AFTER_KEYS };

struct Case {
  const char* name;
  Opening opening;
};

void fill(FXComboBox* box) {
  for (int i = 0; i < ITEMS; ++i) box->appendItem(FXStringVal(i) + " orientation");
  box->setNumVisible(SHOWN);
  box->setCurrentItem(CURRENT);
}

// Opens the box the case's way; the popup drawn (`why` tells what is not).
bool openAs(const Case& c, FXComboBox* box, std::string* why) {
  const DD::Parts p = DD::partsOf(box);
  switch (c.opening) {
    case Opening::FIELD:
      return DD::open(box, why);
    case Opening::ARROW:
      GuiTest::clickPointer(p.button, p.button->getWidth() / 2, p.button->getHeight() / 2);
      break;
    case Opening::SPACE_ON_ARROW: {
      FXEvent space;
      space.type = SEL_KEYPRESS;
      space.code = KEY_space;
      space.state = 0;
      p.button->handle(p.button, FXSEL(SEL_KEYPRESS, 0), &space);
      break;
    }
    case Opening::AFTER_KEYS:
      for (int i = 0; i < 3; ++i) box->handle(box, FXSEL(SEL_FOCUS_DOWN, 0), nullptr);
      box->handle(box, FXSEL(SEL_FOCUS_UP, 0), nullptr);
      GuiTest::runEventsFor(20);
      if (box->getText() != box->getItem(CURRENT + 2)) return *why = "the keys leave " + std::string(box->getText().text()), false;
      return DD::open(box, why);
  }
  for (int waited = 0; !p.popup->shown() || !DD::popupDrawn(p, why); waited += 5) {
    if (waited > 3000) return false;
    GuiTest::runEventsFor(5);
  }
  return true;
}

class ComboBoxPopup : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ComboBoxPopup, MadeWhenFirstOpenedThenAsAnyComboBox) {
  const Case& c = GetParam();
  FXMainWindow* win = GuiTest::openOwnerWindow(100, 100, 500, 200);
  FXHorizontalFrame* line = new FXHorizontalFrame(win, LAYOUT_FILL_X);
  const FXuint style = COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK;
  ComboBox_zrk1* ours = new ComboBox_zrk1(line, 12, nullptr, 0, style);
  FXComboBox* plain = new FXComboBox(line, 12, nullptr, 0, style, 0, 0, 0, 0, 2, 2, 2, 2);
  fill(ours);
  fill(plain);
  win->create();
  win->layout();
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(win));
  const DD::Parts o = DD::partsOf(ours), t = DD::partsOf(plain);
  ASSERT_TRUE(o.popup && o.list);
  EXPECT_EQ(o.popup->id(), 0u) << "the popup is on the server before it is opened";
  EXPECT_EQ(o.list->id(), 0u);
  EXPECT_EQ(ours->getWidth(), plain->getWidth());
  EXPECT_EQ(ours->getHeight(), plain->getHeight());

  // The toolkit's own first, then ours, each opened the case's way and
  // pictured as the server shows it.
  std::string why;
  ASSERT_TRUE(openAs(c, plain, &why)) << why;
  GuiTest::runEventsFor(50);
  const std::vector<FXColor> plainPixels = GuiTest::pixelsOnScreen(t.popup, 0, 0, t.popup->getWidth(), t.popup->getHeight());
  const int plainCurrent = t.list->getCurrentItem();
  ASSERT_TRUE(DD::choose(plain, plainCurrent, &why)) << why;
  ASSERT_TRUE(openAs(c, ours, &why)) << why;
  GuiTest::runEventsFor(50);
  EXPECT_NE(o.popup->id(), 0u);
  EXPECT_EQ(o.popup->getWidth(), t.popup->getWidth());
  EXPECT_EQ(o.popup->getHeight(), t.popup->getHeight());
  EXPECT_EQ(o.list->getCurrentItem(), plainCurrent);
  EXPECT_EQ(o.list->getYPosition(), t.list->getYPosition());
  if (std::string(c.name) == "field") GuiTest::screenshotWhenAsked("combo_box_popup_first_opened.png");
  const std::vector<FXColor> ourPixels = GuiTest::pixelsOnScreen(o.popup, 0, 0, o.popup->getWidth(), o.popup->getHeight());
  ASSERT_FALSE(ourPixels.empty());
  EXPECT_TRUE(ourPixels == plainPixels) << "the popup does not look like a toolkit combo box's";

  // The choice is taken, and the popup opens again as it closed.
  ASSERT_TRUE(DD::choose(ours, ITEMS - 1, &why)) << why;
  EXPECT_EQ(ours->getCurrentItem(), ITEMS - 1);
  ASSERT_TRUE(DD::open(ours, &why)) << why;
  EXPECT_TRUE(DD::close(ours));
  delete win;
  GuiTest::runEventsFor(20);
}

INSTANTIATE_TEST_SUITE_P(EachWay, ComboBoxPopup,
                         ::testing::Values(Case{"field", Opening::FIELD}, Case{"arrow", Opening::ARROW},
                                           Case{"space", Opening::SPACE_ON_ARROW},
                                           Case{"after_keys", Opening::AFTER_KEYS}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });
