// The About window on the screen: its texts, the toolkit version it names,
// the logo on the themed background, and the three ways to close it; and
// the main window's About command.
#include <gtest/gtest.h>

#include <fxkeys.h>

#include <string>

#include "app/AboutWindow.h"
#include "utilities/SplashLogo.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"

namespace {

// The logo test compares the notice background with a second call of this, so it must return the
// same values each time.
UIColorsStruct theme() {
  UIColorsStruct c;
  c.windowBackgroundColor = FXRGB(214, 226, 240);
  c.widgetBackgroundColor = FXRGB(255, 255, 250);
  c.widgetShadowColor = FXRGB(90, 100, 120);
  c.widgetHiliteColor = FXRGB(250, 250, 255);
  c.highlight_color = FXRGB(220, 255, 220);
  return c;
}

std::string text(FXLabel* label) { return label->getText().text(); }

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class About : public ::testing::Test {
protected:
  void SetUp() override {
    ModalDriver::reset();
    owner = GuiTest::openOwnerWindow(100, 100, 700, 500);
  }
  void TearDown() override {
    // Each test of this fixture also fails here if a dialog it expected never came up, or if one
    // came up that it had not expected.
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    // Each test's AboutWindow is a local of the test body, so it is gone before its owner is
    // deleted here.
    delete owner;
    GuiTest::runEventsFor(50);
  }
  void fill(AboutWindow& about) {
    // The ini argument is the path of the file, but the folders label shows its directory alone:
    // /home/u/VORU_WEXO/voru.ini becomes /home/u/VORU_WEXO. With false as first argument the
    // user_mats.txt line reads "remote".
    about.setData(false, "/net/share/user_mats.txt", "VORU v9.95", "/home/u/texts",
                  "/home/u/VORU_WEXO/voru.ini", "/net/share", "help@updates.example",
                  "https://updates.example");
  }
  FXMainWindow* owner = nullptr;
};

TEST_F(About, ShowsTitleNoticeWithTheRunningToolkitAndTheFolders) {
  AboutWindow about(owner, theme());
  fill(about);
  EXPECT_EQ(text(about.getTitleLabel()), "VORU v9.95");
  const std::string notice = text(about.getNoticeLabel());
  EXPECT_TRUE(contains(notice, "WEXO Software, Inc.")) << notice;
  EXPECT_TRUE(contains(notice, "\nweb site: https://updates.example\ne-mail: help@updates.example\n"));
  // Built from the version numbers the FOX library itself carries, so a library 1.6.57 must give
  // "(v1.6.57)." in the notice.
  const std::string running = "(v" + std::to_string(fxversion[0]) + "." +
                              std::to_string(fxversion[1]) + "." + std::to_string(fxversion[2]) +
                              ").";
  EXPECT_TRUE(contains(notice, running)) << notice;
  // Ties the test to the 1.6 series: moving to another FOX series means changing this line too.
  EXPECT_TRUE(contains(notice, "(v1.6.")) << notice;
  EXPECT_FALSE(contains(notice, "1.7.50"));
  const std::string folders = text(about.getDirectoryLabel());
  EXPECT_TRUE(contains(folders, "voru.ini directory: /home/u/VORU_WEXO")) << folders;
  EXPECT_TRUE(contains(folders, "user_mats.txt directory: remote\n(/net/share)")) << folders;
  EXPECT_TRUE(contains(folders, "Text file directory: /home/u/texts")) << folders;

  std::string shownTitle;
  // Must be registered before execute(), which runs the modal loop and returns only once this
  // handler has ended the dialog.
  ModalDriver::expect("AboutWindow", [&](FXTopWindow* w) {
    shownTitle = w->getTitle().text();
    GuiTest::screenshotWhenAsked("about_window.png");
    ModalDriver::cancel(w);  // what OK sends
  });
  EXPECT_EQ(about.execute(PLACEMENT_OWNER), 0u);
  EXPECT_EQ(shownTitle, "About VORU");
}

TEST_F(About, LogoIs128SquareOnTheNoticeBackground) {
  AboutWindow about(owner, theme());
  EXPECT_EQ(about.getLogoView()->getWidth(), SplashLogo::SIZE);
  EXPECT_EQ(about.getLogoView()->getHeight(), SplashLogo::SIZE);
  const FXColor back = about.getNoticeLabel()->getBackColor();
  EXPECT_EQ(back, theme().windowBackgroundColor);
  const unsigned char* raw = SplashLogo::bytes();
  int white = 0, coloured = 0;
  for (int i = 0; i < SplashLogo::NUM_PIXELS; ++i) {
    // Four bytes a pixel, so pixel 2 starts at byte 8; the fourth byte is not compared, as the
    // shown pixel must be opaque in either case.
    const unsigned char* p = raw + 4 * i;
    const FXColor shown = about.getLogoPixels()[i];
    // Only exact white gives way to the background, here 214, 226, 240; a pixel of 254, 255, 255
    // must keep its own colour.
    if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
      ++white;
      EXPECT_EQ(shown, FXRGBA(FXREDVAL(back), FXGREENVAL(back), FXBLUEVAL(back), 255));
    } else {
      ++coloured;
      EXPECT_EQ(shown, FXRGBA(p[0], p[1], p[2], 255));
    }
  }
  // Without these two counts, a logo all white or with no white would leave one branch above
  // untested.
  EXPECT_GT(white, 0);
  EXPECT_GT(coloured, 0);
}

TEST_F(About, CloseButtonAndEscapeEndItLikeOk) {
  AboutWindow about(owner, theme());
  fill(about);
  // The same window is executed twice, so closing it this way must leave it fit to be shown again.
  ModalDriver::expect("AboutWindow",
                      [](FXTopWindow* w) { w->handle(w, FXSEL(SEL_CLOSE, 0), nullptr); });
  EXPECT_EQ(about.execute(PLACEMENT_OWNER), 0u);
  ModalDriver::expect("AboutWindow", [](FXTopWindow* w) {
    FXEvent event{};
    event.type = SEL_KEYPRESS;
    event.code = KEY_Escape;
    // Handed straight to the dialog, so the test does not depend on which window has the keyboard
    // focus.
    w->handle(w, FXSEL(SEL_KEYPRESS, 0), &event);
  });
  EXPECT_EQ(about.execute(PLACEMENT_OWNER), 0u);
}

TEST(MainWindowAbout, ShowsTheWindowsTitleAndItsFolders) {
  ModalDriver::reset();
  // Made before the window, which takes its folders from it, and still there when the window is
  // deleted below.
  SmallDatabase::TemporaryHome home;
  Voru* window = SmallDatabase::openWindow();
  std::string shown;
  ModalDriver::expect("AboutWindow", [&](FXTopWindow* w) {
    shown = ModalDriver::textOf(w);
    GuiTest::screenshotWhenAsked("about_from_main_window.png");
    ModalDriver::cancel(w);
  });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ABOUT), nullptr);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_TRUE(contains(shown, "VORU v9.95\n")) << shown;
  EXPECT_TRUE(contains(shown, "voru.ini directory: " + home.path() + "/VORU_WEXO")) << shown;
  // A local file is shown with its full path in the brackets, where the remote case above shows
  // the folder alone.
  EXPECT_TRUE(contains(shown, "user_mats.txt directory: local\n(" + home.path() +
                                   "/VORU_WEXO/user_mats.txt)"))
      << shown;
  EXPECT_TRUE(contains(shown, "FOX Toolkit")) << shown;
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  delete window;
  GuiTest::runEventsFor(50);
}

}  // namespace
