/*
 * Repairs window geometry in place through the pointers, with the final fitting of size and
 * position left to ScreenFit.
 */
#include "app/VoruGeometry.h"

#include "widgets/ScreenFit.h"

void VoruGeometry::checkPosition(bool minimized, int screenWidth, int screenHeight, int* x,
                                 int* y) {
  if (minimized) {
    *x = 10;
    *y = 50;
  } else {
    if (*x <= 9) *x = 10;
    if (*y < 0) *y = 50;
  }
  // The x limit has 10 pixels of slack: at width 1920, 1930 stays and 1931 becomes 10. The y limit
  // has none.
  if (screenWidth > 1 && *x > screenWidth + 10) *x = 10;
  if (screenHeight > 1 && *y > screenHeight) *y = 50;
}

void VoruGeometry::checkSize(int screenWidth, int screenHeight, int* width, int* height) {
  if (*width < MIN_EXTENT || *width > MAX_EXTENT) *width = DEFAULT_WIDTH;
  if (*height < MIN_EXTENT || *height > MAX_EXTENT) *height = DEFAULT_HEIGHT;
  ScreenFit::fitSize(screenWidth, screenHeight, width, height);
}

void VoruGeometry::fitIntoScreen(int screenWidth, int screenHeight, int width, int height, int* x,
                                 int* y) {
  ScreenFit::fitPosition(screenWidth, screenHeight, width, height, x, y);
}
