/*
 * Paints the logo by arithmetic: a pixel's distance from the centre picks white field, grey rim or
 * green disc, and inside the disc its distance to two strokes picks letter, dark outline or green.
 * The first call of bytes() draws into a static buffer, which later calls return as it is.
 * toPixels treats pure white as see-through, so nothing inside the disc may be drawn as 255, 255,
 * 255.
 */
#include "utilities/SplashLogo.h"

#include <cmath>

namespace {

// Distance from point p to the segment a-b.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  // Position of the nearest point along the line, 0 at a and 1 at b; the two ends must differ, or
  // this divides by zero.
  double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  const double qx = ax + t * dx - px, qy = ay + t * dy - py;
  return std::sqrt(qx * qx + qy * qy);
}

void put(unsigned char* p, int r, int g, int b) {
  p[0] = (unsigned char)r;
  p[1] = (unsigned char)g;
  p[2] = (unsigned char)b;
  p[3] = 255;
}

// A green disc with a grey rim carrying a grey "V", on white.
void drawLogo(unsigned char* out) {
  // 63.5 lies between the two middle pixels, so the disc is symmetric; the strokes start 27.5 to
  // either side, at 36 and 91.
  const double centre = (SplashLogo::SIZE - 1) / 2.0;
  for (int row = 0; row < SplashLogo::SIZE; ++row) {
    for (int col = 0; col < SplashLogo::SIZE; ++col) {
      unsigned char* p = out + 4 * (row * SplashLogo::SIZE + col);
      const double r = std::hypot(col - centre, row - centre);
      if (r > 61.0) {
        put(p, 255, 255, 255);
        continue;
      }
      if (r > 57.0) {
        put(p, 112, 116, 112);
        continue;
      }
      const double v = std::fmin(segmentDistance(col, row, 36, 34, 63.5, 96),
                                 segmentDistance(col, row, 91, 34, 63.5, 96));
      if (v < 6.5) {
        // The letter darkens downwards: row 50 gives 222 - 22 = 200.
        const int shade = 222 - (int)(row * 0.45);
        put(p, shade, shade, shade + 4);
      } else if (v < 9.0) {
        put(p, 72, 78, 74);
      } else {
        const double f = r / 57.0;  // lighter centre, deeper rim
        put(p, (int)(96 - 70 * f), (int)(186 - 80 * f), (int)(96 - 52 * f));
      }
    }
  }
}

}  // namespace

const unsigned char* SplashLogo::bytes() {
  static unsigned char logo[4 * NUM_PIXELS];
  static bool drawn = false;
  if (!drawn) {
    drawLogo(logo);
    drawn = true;
  }
  return logo;
}

void SplashLogo::toPixels(const unsigned char* logoBytes, FXColor background, FXColor* pixels) {
  for (int k = 0; k < NUM_PIXELS; ++k) {
    const unsigned char* p = logoBytes + 4 * k;
    if (p[0] == 255 && p[1] == 255 && p[2] == 255)
      pixels[k] = FXRGB(FXREDVAL(background), FXGREENVAL(background), FXBLUEVAL(background));
    else
      pixels[k] = FXRGB(p[0], p[1], p[2]);
  }
}
