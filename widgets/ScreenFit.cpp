/*
 * Shrinks a window first and moves it second, because the position can only be judged with the
 * size the window will really have. fit() reads the geometry, runs it through both steps and
 * touches the window only when a number changed. A screen extent of 1 or less counts as unknown
 * and leaves that direction alone.
 */
#include "widgets/ScreenFit.h"

namespace {

// The start of a span of `extent` on a screen of `screen`, moved back only
// as far as it runs off the screen's end.
int fittedStart(int screen, int extent, int start) {
  if (screen <= 1) return start;
  // On a screen of 1000, a span of 300 starting at 800 moves to 700; one of 1000 starting at 50
  // moves to 0.
  if (start > screen - extent) start = screen - extent;
  return start < 0 ? 0 : start;
}

}  // namespace

void ScreenFit::fitSize(int screenWidth, int screenHeight, int* width, int* height) {
  if (screenWidth > 1 && *width > screenWidth) *width = screenWidth - MARGIN;
  if (screenHeight > 1 && *height > screenHeight) *height = screenHeight - MARGIN;
}

void ScreenFit::fitPosition(int screenWidth, int screenHeight, int width, int height, int* x,
                            int* y) {
  *x = fittedStart(screenWidth, width, *x);
  *y = fittedStart(screenHeight, height, *y);
}

void ScreenFit::fit(FXWindow* window) {
  FXWindow* root = window->getApp()->getRootWindow();
  const int screenWidth = root->getWidth(), screenHeight = root->getHeight();
  int width = window->getWidth(), height = window->getHeight();
  fitSize(screenWidth, screenHeight, &width, &height);
  int x = window->getX(), y = window->getY();
  fitPosition(screenWidth, screenHeight, width, height, &x, &y);
  if (x != window->getX() || y != window->getY() || width != window->getWidth() ||
      height != window->getHeight())
    window->position(x, y, width, height);
}

void ScreenFit::resizeWithin(FXWindow* window, int width, int height) {
  FXWindow* root = window->getApp()->getRootWindow();
  fitSize(root->getWidth(), root->getHeight(), &width, &height);
  window->resize(width, height);
}
