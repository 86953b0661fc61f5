#include "app/VoruGeometry.h"

void VoruGeometry::checkPosition(bool minimized, int screenWidth, int screenHeight, int* x,
                                 int* y) {
  if (minimized) {
    *x = 10;
    *y = 50;
  } else {
    if (*x <= 9) *x = 10;
    if (*y < 0) *y = 50;
  }
  if (screenWidth > 1 && *x > screenWidth + 10) *x = 10;
  if (screenHeight > 1 && *y > screenHeight) *y = 50;
}

void VoruGeometry::checkSize(int screenWidth, int screenHeight, int* width, int* height) {
  if (*width < MIN_EXTENT || *width > MAX_EXTENT) *width = DEFAULT_WIDTH;
  if (*height < MIN_EXTENT || *height > MAX_EXTENT) *height = DEFAULT_HEIGHT;
  if (screenWidth > 1 && *width > screenWidth) *width = screenWidth - 100;
  if (screenHeight > 1 && *height > screenHeight) *height = screenHeight - 100;
}

namespace {

// The start of a span of `extent` on a screen of `screen`, moved back only
// as far as it runs off the screen's end.
int fittedStart(int screen, int extent, int start) {
  if (screen <= 1) return start;
  if (start > screen - extent) start = screen - extent;
  return start < 0 ? 0 : start;
}

}  // namespace

void VoruGeometry::fitIntoScreen(int screenWidth, int screenHeight, int width, int height, int* x,
                                 int* y) {
  *x = fittedStart(screenWidth, width, *x);
  *y = fittedStart(screenHeight, height, *y);
}
