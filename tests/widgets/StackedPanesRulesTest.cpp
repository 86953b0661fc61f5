// How two stacked panes share a window's height: the upper keeps its part
// that must show whole so long as the lower keeps its least (a couple of
// lines of text); below that the lower keeps all it asks and the upper
// scrolls.
#include <gtest/gtest.h>

#include "widgets/StackedPanesFrame.h"

TEST(StackedPanesRules, TheUpperKeepsItsWholePartWhileTheLowerKeepsItsLeast) {
  // An upper pane asking 500 (its column of buttons 470), a lower asking 90
  // of which it needs 60.
  const struct {
    int space, lowerLeast, upper;
  } cases[] = {
      {700, 60, 500},  // room for both
      {590, 60, 500},
      {580, 60, 490},  // the lower gets its ask, the upper the rest
      {560, 60, 470},  // the whole part kept, the lower left 90
      {530, 60, 470},  // ... and 60
      {529, 60, 439},  // less would be left: the lower keeps its 90, the column scrolls
      {200, 60, 110},
      {80, 60, 0},
      {0, 60, 0},
      {529, 0, 470},   // no least asked: the whole part is kept however short
      {300, 0, 300},
      {529, 120, 409}, // a least above the lower's ask is kept
  };
  for (const auto& c : cases)
    EXPECT_EQ(StackedPanesFrame::upperHeight(c.space, 500, 470, 90, c.lowerLeast), c.upper)
        << c.space << " pixels, the lower's least " << c.lowerLeast;
}
