// The loading line of the splash screen, its redraw pacing and placement.
#include <gtest/gtest.h>

#include "utilities/SplashLogo.h"
#include "app/SplashProgress.h"

namespace {

// Tests the splash code without a window: the redraw pacing runs on a processor clock the test
// moves by hand, and texts, placement and pixel conversion come from static functions whose
// results are compared with fixed values. SplashProgress reads the time through fakeClock, which
// returns the shared fakeNow, so fakeNow has to be set before the first markRedrawn. ticks turns
// milliseconds into the units of that clock.
std::clock_t fakeNow = 0;
std::clock_t fakeClock() { return fakeNow; }
std::clock_t ticks(double milliseconds) {
  // The cast drops fractions: at 1000000 ticks a second 0.5 ms is 500 ticks, but at 1000 it would
  // be 0 and the last step of the pacing test would not move the clock.
  return (std::clock_t)(milliseconds * (double)CLOCKS_PER_SEC / 1000.0);
}

TEST(SplashProgress, RedrawsOnlyAfterMoreThanAHundredMillisecondsOfProcessorTime) {
  fakeNow = ticks(5000);
  SplashProgress p(&fakeClock);
  p.markRedrawn();
  EXPECT_FALSE(p.redrawDue());
  fakeNow += ticks(50);
  EXPECT_FALSE(p.redrawDue());
  fakeNow += ticks(50);  // exactly 100 ms does not count
  EXPECT_FALSE(p.redrawDue());
  fakeNow += ticks(0.5);
  EXPECT_TRUE(p.redrawDue());
  p.markRedrawn();
  EXPECT_FALSE(p.redrawDue());
}

TEST(SplashProgress, PercentRightAlignedAndCappedAtAHundred) {
  const FXString line = " Loading database";
  EXPECT_STREQ(SplashProgress::progressText(line, 7).text(), " Loading database:   7 %");
  EXPECT_STREQ(SplashProgress::progressText(line, 100).text(), " Loading database: 100 %");
  EXPECT_STREQ(SplashProgress::progressText(line, 250).text(), " Loading database: 100 %");
  // A count one past its total: integer division gives 2194800 / 21947 = 100.
  EXPECT_STREQ(SplashProgress::progressText(line, 21948L * 100 / 21947).text(),
               " Loading database: 100 %");
  EXPECT_STREQ(SplashProgress::doneText(line).text(), " Loading database: done");
  EXPECT_STREQ(SplashProgress::widestText(line).text(), " Loading database: done      ");
}

TEST(SplashProgress, CentresOverTheSavedMainWindow) {
  // 1500 x 940 at (150, 100) with a 401 x 230 splash: 401 / 2 is 200.
  EXPECT_EQ(SplashProgress::centredEdge(150, 1500, 401), 700);
  EXPECT_EQ(SplashProgress::centredEdge(100, 940, 230), 455);
  // centring over a 1920 x 1080 screen
  EXPECT_EQ(SplashProgress::centredEdge(0, 1920, 401), 760);
  // Each half is rounded down on its own: 540 - 115 = 425, while halving the difference, 849 / 2,
  // would give 424.
  EXPECT_EQ(SplashProgress::centredEdge(0, 1080, 231), 425);
}

TEST(SplashLogo, WhiteBecomesTheBackgroundAndEveryPixelIsOpaque) {
  const unsigned char* logo = SplashLogo::bytes();
  const int corners[] = {0, SplashLogo::SIZE - 1, SplashLogo::NUM_PIXELS - SplashLogo::SIZE,
                         SplashLogo::NUM_PIXELS - 1};
  for (int k : corners) {
    EXPECT_EQ(logo[4 * k], 255);
    EXPECT_EQ(logo[4 * k + 1], 255);
    EXPECT_EQ(logo[4 * k + 2], 255);
  }
  unsigned char sample[4 * SplashLogo::NUM_PIXELS];
  for (int k = 0; k < SplashLogo::NUM_PIXELS; ++k) {
    sample[4 * k] = 255;
    sample[4 * k + 1] = 255;
    // Pixel 1 is one blue level short of white and has to keep its colour, so only exact white is
    // replaced.
    sample[4 * k + 2] = (k == 1) ? 254 : 255;
    sample[4 * k + 3] = 0;  // the fourth byte is never read
  }
  static FXColor pixels[SplashLogo::NUM_PIXELS];
  // The background has alpha 0, so the opaque pixels expected below show that toPixels sets the
  // alpha itself.
  const FXColor background = FXRGBA(10, 20, 30, 0);
  SplashLogo::toPixels(sample, background, pixels);
  EXPECT_EQ(pixels[0], FXRGB(10, 20, 30));
  EXPECT_EQ(pixels[1], FXRGB(255, 255, 254));
  SplashLogo::toPixels(logo, background, pixels);
  int green = 0;
  for (int k = 0; k < SplashLogo::NUM_PIXELS; ++k) {
    EXPECT_EQ(FXALPHAVAL(pixels[k]), 255) << k;
    if (FXGREENVAL(pixels[k]) > FXREDVAL(pixels[k]) + 40) ++green;
  }
  EXPECT_GT(green, SplashLogo::NUM_PIXELS / 4);  // a green logo
}

}  // namespace
