// Drawing marked-up texts: rotated through an image, and word-wrapped boxes.
#include <gtest/gtest.h>

#include "plot/GraphicsTextUtilities.h"
#include "support/GuiTestSupport.h"

namespace {

using G = GraphicsTextUtilities;
// Draws text into a white 200 by 300 image and judges the result by which pixel rows are no longer
// white. Each drawing context lives in a block of its own that ends before the rows are counted,
// so that its output is finished first.
const FXColor WHITE = FXRGB(255, 255, 255), BLACK = FXRGB(0, 0, 0);

struct Canvas {
  FXImage image{GuiTest::app(), nullptr, IMAGE_KEEP | IMAGE_OWNED, 200, 300};
  FXFont font{GuiTest::app(), "helvetica", 12};
  Canvas() {
    image.fill(WHITE);
    image.create();
    font.create();
  }
  // Counts rows holding at least one non-white pixel, from the first up to but not including the
  // last. It restores the image itself, so callers needn't.
  int inkRows(int from, int to) {
    image.restore();
    int rows = 0;
    for (int y = from; y < to; ++y)
      for (int x = 0; x < image.getWidth(); ++x)
        if (image.getPixel(x, y) != WHITE) {
          ++rows;
          break;
        }
    return rows;
  }
};

}  // namespace

TEST(PlotTextDrawing, VerticalTextInAShortSpanStartsAtTheTop) {
  Canvas c;
  const FXString parts[1] = {"A long vertical axis title"};
  const G::TEXT_POSITION levels[1] = {G::NORMAL};
  const int textWidth = c.font.getTextWidth(parts[0]);
  {
    FXDCWindow dc(&c.image);
    dc.setFont(&c.font);
    dc.setForeground(BLACK);
    G::drawText(dc, GuiTest::app(), 1, parts, levels, WHITE, BLACK, 20, 250, G::ROTATE_90, 40, G::CENTERED);
  }
  EXPECT_GT(c.inkRows(0, 10), 0);
  // Turned by 90 degrees, the text is as tall as it was wide, so nothing may reach below that
  // length.
  EXPECT_EQ(c.inkRows(textWidth + 2, 300), 0);
}

TEST(PlotTextDrawing, BoxRefusesAWordWiderThanItself) {
  Canvas c;
  bool placed;
  {
    FXDCWindow dc(&c.image);
    dc.setFont(&c.font);
    dc.setForeground(BLACK);
    placed = G::drawTextToBox(dc, "a Supercalifragilisticexpialidocious word", 0, 20, 60, 200, 2, 2);
  }
  EXPECT_FALSE(placed);
  EXPECT_EQ(c.inkRows(0, 300), 0);
  {
    FXDCWindow dc(&c.image);
    dc.setFont(&c.font);
    dc.setForeground(BLACK);
    placed = G::drawTextToBox(dc, "short words wrap onto more lines", 0, 20, 90, 200, 2, 2);
  }
  EXPECT_TRUE(placed);
  EXPECT_GT(c.inkRows(0, 300), c.font.getFontHeight());
  FXDCWindow dc(&c.image);
  dc.setFont(&c.font);
  // Blank text has no word to place, so even a tiny box counts as success.
  EXPECT_TRUE(G::drawTextToBox(dc, "   ", 0, 0, 10, 10, 0, 0));
}
