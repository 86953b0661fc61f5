// How far a notch of the wheel moves a pane of rows: three rows, or the
// user's wheel setting when that asks for more, never more than a page.
#include <gtest/gtest.h>

#include "widgets/RowScrollWindow.h"

TEST(RowScrollRules, ANotchMovesThreeRowsOrTheUsersSettingWithinAPage) {
  const struct {
    int row, lines, page, pixels;
  } cases[] = {
      {23, 1, 533, 69},   // the program's first setting
      {23, 3, 533, 69},
      {23, 4, 533, 92},
      {23, 5, 533, 115},  // the most the setting offers
      {23, 10, 533, 69},  // the toolkit's own default, nobody's setting: it moved 230
      {23, 6, 533, 69},
      {23, 0, 533, 69},
      {23, -2, 533, 69},
      {23, 5, 40, 40},    // a short pane: a page
      {23, 5, 0, 115},    // before it is laid out
      {0, 4, 533, 4},     // a row of no height counts one pixel
  };
  for (const auto& c : cases)
    EXPECT_EQ(RowScrollWindow::wheelStep(c.row, c.lines, c.page), c.pixels)
        << c.lines << " lines, rows of " << c.row << ", a page of " << c.page;
}
