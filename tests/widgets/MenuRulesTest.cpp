// Where a menu title's pane opens, worked out without a display.
#include <gtest/gtest.h>

#include "widgets/MenuPanePlacement.h"

TEST(MenuPanePlacement, BelowThenAboveThenBesideNeverOverTheTitle) {
  using P = MenuPanePlacement;
  const int screenW = 1600, screenH = 1000;
  struct Case {
    const char* what;
    P::Box title;
    int paneW, paneH;
    P::Box want;
  };
  const Case cases[] = {
      {"room below", {516, 336, 61, 19}, 437, 340, {515, 355, 437, 340}},
      {"low on the screen: above", {516, 700, 61, 19}, 437, 340, {515, 360, 437, 340}},
      // A one-column pane of 664 pixels under a title 355 pixels down fits
      // neither below nor above: it stands beside the title.
      {"beside", {516, 336, 61, 19}, 437, 664, {577, 336, 437, 664}},
      {"beside, on the left at the screen's right", {1500, 336, 61, 19}, 437, 664, {1063, 336, 437, 664}},
      {"beside, moved up to stay on the screen", {516, 600, 61, 19}, 437, 620, {577, 380, 437, 620}},
      {"kept on the screen at its right edge", {1550, 20, 40, 19}, 300, 200, {1300, 39, 300, 200}},
      {"just fits below", {10, 500, 40, 20}, 100, 480, {9, 520, 100, 480}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const P::Box b = P::place(c.title, c.paneW, c.paneH, screenW, screenH);
    EXPECT_EQ(b.x, c.want.x);
    EXPECT_EQ(b.y, c.want.y);
    EXPECT_EQ(b.width, c.paneW);
    EXPECT_EQ(b.height, c.paneH);
    const bool apart = b.x >= c.title.x + c.title.width || b.x + b.width <= c.title.x ||
                       b.y >= c.title.y + c.title.height || b.y + b.height <= c.title.y;
    EXPECT_TRUE(apart);
    EXPECT_GE(b.y, 0);
    EXPECT_LE(b.y + b.height, screenH);
  }
}
