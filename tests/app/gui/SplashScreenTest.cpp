// The splash screen that the loader shows while the database is built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "app/LoadMaterials.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"

namespace {

// Processor time in clock() ticks, moved only by the tests. It is shared by the whole file and
// SetUp does not reset it, so a test may rely on differences, not on a starting value.
std::clock_t fakeNow = 0;
std::clock_t fakeClock() { return fakeNow; }
// Scales by CLOCKS_PER_SEC and drops any fraction of a tick: at the POSIX 1,000,000 ticks per
// second, 0.5 ms adds 500.
void advanceMs(double ms) { fakeNow += (std::clock_t)(ms * (double)CLOCKS_PER_SEC / 1000.0); }

// The program's main window exists while the splash is up; closing the
// splash must not end the program.
class SplashScreen : public ::testing::Test {
protected:
  void SetUp() override {
    host = new FXMainWindow(GuiTest::app(), "host", nullptr, nullptr, DECOR_ALL, 0, 0, 200, 100);
    host->create();
  }
  void TearDown() override { delete host; }
  FXMainWindow* host = nullptr;
};

TEST_F(SplashScreen, ShowsCentredOverTheMainWindowAndPacesItsRedraws) {
  fakeNow = 1000;
  LoadMaterials loader(GuiTest::app(), 1, 150, 100, 1500, 940, 21947, "9", "95");
  loader.setProcessorClock(&fakeClock);
  loader.runSplashScreen();
  FXMainWindow* splash = loader.getSplashWindow();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->shown());
  EXPECT_STREQ(splash->getTitle().text(), "VORU");
  EXPECT_GT(splash->getWidth(), 200);
  EXPECT_GT(splash->getHeight(), 184);
  // The loader is given the main window's place and size: x 150, y 100, 1500 wide, 940 high. The
  // splash's centre therefore belongs at 750 + 150 = 900 across and 470 + 100 = 570 down.
  EXPECT_EQ(splash->getX(), 1500 / 2 + 150 - splash->getWidth() / 2);
  EXPECT_EQ(splash->getY(), 940 / 2 + 100 - splash->getHeight() / 2);
  EXPECT_STREQ(loader.getLoadingLineText().text(), " Loading database");

  advanceMs(50);
  loader.splashScreenAnimationTimer(40L);
  EXPECT_STREQ(loader.getLoadingLineText().text(), " Loading database");
  advanceMs(50);  // 100 ms exactly: still not due
  loader.splashScreenAnimationTimer(45L);
  EXPECT_STREQ(loader.getLoadingLineText().text(), " Loading database");
  // Now 100.5 ms have passed since the splash came up. The two calls that drew nothing must not
  // have restarted the wait, or this one would come too early as well.
  advanceMs(0.5);
  loader.splashScreenAnimationTimer(7L);
  // The argument is already a percentage, not a count out of the 21947 given above; it is padded
  // to three places.
  EXPECT_STREQ(loader.getLoadingLineText().text(), " Loading database:   7 %");
  advanceMs(101);
  // A value above 100 is shown as 100.
  loader.splashScreenAnimationTimer(250L);
  EXPECT_STREQ(loader.getLoadingLineText().text(), " Loading database: 100 %");
  GuiTest::runEventsFor(200);
  GuiTest::screenshotWhenAsked("splash-progress.png");

  advanceMs(1);  // the finished state shows at once
  loader.splashScreenAnimationTimer(true, 100L);
  EXPECT_STREQ(loader.getLoadingLineText().text(), " Loading database: done");
  GuiTest::runEventsFor(200);
  GuiTest::screenshotWhenAsked("splash-done.png");

  loader.cleanUpSplashScreen();
  EXPECT_EQ(loader.getSplashWindow(), nullptr);
  loader.cleanUpSplashScreen();  // a second call does nothing
  loader.splashScreenAnimationTimer(50L);
  EXPECT_TRUE(loader.getLoadingLineText().empty());
}

TEST_F(SplashScreen, NoSplashWhenTheOptionIsOff) {
  LoadMaterials loader(GuiTest::app(), 0, 150, 100, 1500, 940, 21947, "9", "95");
  loader.runSplashScreen();
  EXPECT_EQ(loader.getSplashWindow(), nullptr);
  // Without a splash both forms of the call must return quietly and leave the text empty.
  loader.splashScreenAnimationTimer(50L);
  loader.splashScreenAnimationTimer(true, 100L);
  EXPECT_TRUE(loader.getLoadingLineText().empty());
}

// A load that keeps the splash up for seconds (a loaded machine) pumps its
// events modally: the window tests' dialog driver must leave it alone.
TEST_F(SplashScreen, ASlowLoadIsNoStrayDialogToTheWindowTests) {
  ModalDriver::reset();
  LoadMaterials loader(GuiTest::app(), 1, 0, 0, 800, 600, 100, "9", "95");
  loader.setProcessorClock(&fakeClock);
  loader.runSplashScreen();
  const auto start = std::chrono::steady_clock::now();
  // Real time sets the length of the loop, while the fake clock gains 101 ms a round so that every
  // call is due for a redraw. With the 20 ms sleep that makes at most about 130 rounds.
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(2600)) {
    advanceMs(101);
    loader.splashScreenAnimationTimer(50L);
    usleep(20000);
  }
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  ASSERT_NE(loader.getSplashWindow(), nullptr);
  EXPECT_TRUE(loader.getSplashWindow()->shown());
}

TEST_F(SplashScreen, DeletingTheLoaderRemovesTheSplash) {
  FXint before = 0;
  for (FXWindow* w = GuiTest::app()->getRootWindow()->getFirst(); w; w = w->getNext()) ++before;
  LoadMaterials* loader = new LoadMaterials(GuiTest::app(), 1, 0, 0, 800, 600, 100, "9", "95");
  loader->runSplashScreen();
  FXint during = 0;
  for (FXWindow* w = GuiTest::app()->getRootWindow()->getFirst(); w; w = w->getNext()) ++during;
  EXPECT_EQ(during, before + 1);
  // No cleanUpSplashScreen() came first, so the destructor itself has to take the window off the
  // root's list.
  delete loader;
  FXint after = 0;
  for (FXWindow* w = GuiTest::app()->getRootWindow()->getFirst(); w; w = w->getNext()) ++after;
  EXPECT_EQ(after, before);
}

}  // namespace
