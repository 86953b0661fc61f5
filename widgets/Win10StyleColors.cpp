/*
 * Scales a colour with any channel above 216 to 85 percent, and others to 115 percent plus an
 * offset that shrinks as m grows.
 */
#include "widgets/Win10StyleColors.h"

#include <cmath>

FXColor Win10StyleColors::getEnterColor(FXColor color) {
  int r = FXREDVAL(color), g = FXGREENVAL(color), b = FXBLUEVAL(color);
  if (r > 216 || g > 216 || b > 216)
    return FXRGB(r * 85 / 100, g * 85 / 100, b * 85 / 100);

  // Pairwise pick of the brightest channel (green wins whenever red < green).
  int m;
  if (r < g) m = g;
  else if (r >= b) m = r;
  else m = b;
  // For black, m stays 0: channels become 50, h is 20, result 57 + 20 = 77.
  if (r < 50 && g < 50 && b < 50) r = g = b = m + 50;
  const int h = m >= 100 ? 0 : 20 - 2 * (int)std::floor(std::sqrt((double)m));
  return FXRGB((r * 115 / 100 + h) & 0xff, (g * 115 / 100 + h) & 0xff, (b * 115 / 100 + h) & 0xff);
}
