#include "widgets/MenuPanePlacement.h"

namespace {

// The pane's left edge sits one pixel left of the title, as the toolkit's
// own titles place it; it moves left when the screen ends first.
int keptOnScreen(int position, int size, int screenSize) {
  if (position + size > screenSize) position = screenSize - size;
  return position < 0 ? 0 : position;
}

}  // namespace

MenuPanePlacement::Box MenuPanePlacement::place(const Box& title, int paneWidth, int paneHeight, int screenWidth,
                                                int screenHeight) {
  const int below = title.y + title.height;
  const int x = keptOnScreen(title.x - 1, paneWidth, screenWidth);
  if (below + paneHeight <= screenHeight) return Box{x, below, paneWidth, paneHeight};
  if (title.y - paneHeight >= 0) return Box{x, title.y - paneHeight, paneWidth, paneHeight};
  // Taller than the room on either side: beside the title, level with it
  // as far as the screen lets it.
  const int y = keptOnScreen(title.y, paneHeight, screenHeight);
  const int right = title.x + title.width;
  if (right + paneWidth <= screenWidth) return Box{right, y, paneWidth, paneHeight};
  if (title.x - paneWidth >= 0) return Box{title.x - paneWidth, y, paneWidth, paneHeight};
  return Box{x, y, paneWidth, paneHeight};
}
