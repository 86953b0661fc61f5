/*
 * Computes the sizes that the plot window and its canvas may take, from plain numbers and without
 * touching a window. The largest and smallest canvas are worked out first and passed to
 * readCanvasSize, which turns the typed texts into a size or a refusal message. No state is kept
 * between calls.
 */
#include "plot/PlotWindowGeometry.h"

#include <algorithm>
#include <cmath>

// The cut to the screen comes last, so it wins over the smallest size: on a screen 1024 wide, a
// smallest width of 1100 still gives 1008.
PlotWindowGeometry::Size PlotWindowGeometry::fitted(Size wanted, Size smallest, Size screen) {
  const int w = std::max(wanted.width, smallest.width), h = std::max(wanted.height, smallest.height);
  return Size{std::min(w, std::max(screen.width - FRAME_ALLOWANCE_WIDTH, 1)),
              std::min(h, std::max(screen.height - FRAME_ALLOWANCE_HEIGHT, 1))};
}

PlotWindowGeometry::Size PlotWindowGeometry::largestCanvas(Size screen, Size chrome, int largestScale) {
  const int scale = std::max(largestScale, 1);
  // The saved side is the canvas side times the scale, so the bound is divided by it: at scale 8 a
  // side may be 3750.
  int w = std::min(screen.width - FRAME_ALLOWANCE_WIDTH - chrome.width, MAX_SAVED_SIDE / scale);
  int h = std::min(screen.height - FRAME_ALLOWANCE_HEIGHT - chrome.height, MAX_SAVED_SIDE / scale);
  w = std::max(w, 1);
  h = std::max(h, 1);
  // A screen that large only: both sides shrink alike to the pixel count.
  const double pixels = (double)w * h * scale * scale;
  // The count grows with the square of the side, hence the root. A canvas of 3750 x 3750 at scale
  // 8 makes 900 million pixels, f is about 0.882, and both sides become 3307.
  if (pixels > MAX_SAVED_PIXELS) {
    const double f = std::sqrt(MAX_SAVED_PIXELS / pixels);
    w = std::max((int)(w * f), 1);
    h = std::max((int)(h * f), 1);
  }
  return Size{w, h};
}

bool PlotWindowGeometry::canvasSizeAllowed(Size canvas, Size largest) {
  return canvas.width <= largest.width && canvas.height <= largest.height;
}

FXString PlotWindowGeometry::tooLargeMessage(Size largest) {
  FXString text;
  return text.format("The image can be at most %d x %d pixels: the plot window must fit on the screen.\n"
                     "Use \"Scale image by 8x when saving\" for a larger picture in the file.",
                     largest.width, largest.height);
}

PlotWindowGeometry::Size PlotWindowGeometry::smallestCanvas(Size smallestWindow, Size chrome, int leastSide) {
  return Size{std::max(smallestWindow.width - chrome.width, leastSide),
              std::max(smallestWindow.height - chrome.height, leastSide)};
}

bool PlotWindowGeometry::readCanvasSize(const FXString& width, const FXString& height, Size smallest, Size largest,
                                        Size* size, FXString* refusal) {
  // A side below the smallest is raised to it; one beyond the largest is
  // kept one pixel beyond it, for the check below to refuse.
  long sides[2] = {0, 0};
  const FXString* texts[2] = {&width, &height};
  const long least[2] = {smallest.width, smallest.height};
  const long beyond[2] = {(long)largest.width + 1, (long)largest.height + 1};
  for (int i = 0; i < 2; ++i) {
    switch (TypedNumber::readInteger(*texts[i], {least[i], beyond[i]}, &sides[i])) {
      case TypedNumber::ACCEPTED: break;
      case TypedNumber::TOO_HIGH: sides[i] = beyond[i]; break;
      case TypedNumber::TOO_LOW: sides[i] = least[i]; break;
      default: *refusal = NOT_WHOLE_PIXELS; return false;
    }
  }
  const Size read{(int)sides[0], (int)sides[1]};
  if (!canvasSizeAllowed(read, largest)) {
    *refusal = tooLargeMessage(largest);
    return false;
  }
  *size = read;
  return true;
}
