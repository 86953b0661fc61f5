// The program's tool tip over a widget whose tip quotes a huge name: the
// whole tip lies on the screen wherever the pointer rests, in the normal
// font and in a large one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/GuiTestSupport.h"
#include "widgets/ScreenToolTip.h"

namespace {

// A window of a button with that tip, its middle at (x, y) of the screen.
std::unique_ptr<FXMainWindow> buttonAt(int x, int y, const FXString& tip) {
  const int size = 40;
  std::unique_ptr<FXMainWindow> window(
      new FXMainWindow(GuiTest::app(), "tip", nullptr, nullptr, DECOR_NONE, x - size / 2, y - size / 2, size, size));
  FXButton* button = new FXButton(window.get(), "W", nullptr, nullptr, 0, BUTTON_NORMAL | LAYOUT_FILL);
  button->setTipText(tip);
  window->create();
  window->show();
  return window;
}

}  // namespace

// Below the pointer, or above it where the screen ends below: a tip as
// tall as the screen ran off its top (the start of the name unseen), and
// at a large font a name more than 32,767 pixels wide measured narrow and
// was shown whole, wider than the screen.
TEST(ScreenToolTip, AHugeTipStaysOnTheScreenWhereverThePointerRests) {
  FXWindow* root = GuiTest::app()->getRootWindow();
  const int w = root->getWidth(), h = root->getHeight();
  const FXString text = ("Written for the database material \"" + std::string(10000, 'W') + "\"").c_str();
  std::unique_ptr<FXFont> large(new FXFont(GuiTest::app(), "Sans", 20));
  large->create();
  const struct {
    const char* where;
    int x, y;
  } places[] = {{"top left", 30, 30}, {"middle", w / 2, h / 2}, {"bottom right", w - 30, h - 30},
                {"low middle", w / 2, h * 3 / 5}, {"high middle", w / 2, h * 2 / 5}};
  for (FXFont* font : {GuiTest::app()->getNormalFont(), large.get()})
    for (const auto& p : places) {
      SCOPED_TRACE(std::string(p.where) + (font == large.get() ? ", large font" : ""));
      std::unique_ptr<ScreenToolTip> tip(new ScreenToolTip(GuiTest::app()));
      tip->setFont(font);
      tip->create();
      std::unique_ptr<FXMainWindow> window = buttonAt(p.x, p.y, text);
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window.get()));
      // The server's own pointer, so that it tells the button the pointer came in.
      window->getFirst()->setCursorPosition(20, 20);
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(tip.get(), [&] { return tip->shown() && tip->getWidth() > 100; }, 5000));
      GuiTest::runEventsFor(100);
      GuiTest::screenshotWhenAsked(
          (std::string("screen_tip_") + p.where + (font == large.get() ? "_large" : "") + ".png").c_str());
      EXPECT_GE(tip->getX(), 0);
      EXPECT_GE(tip->getY(), 0);
      EXPECT_LE(tip->getX() + tip->getWidth(), w);
      EXPECT_LE(tip->getY() + tip->getHeight(), h);
      // Its start as written, the cut at its end.
      FXString shown = tip->getText();
      EXPECT_EQ(shown.substitute('\n', ' ', true).find("Written for the database material \"WWWW"), 0);
      EXPECT_STREQ(shown.right(3).text(), "...");
      root->setCursorPosition(p.x < w / 2 ? w - 5 : 5, 5);
      window.reset();
      tip.reset();
      GuiTest::runEventsFor(50);
    }
}
