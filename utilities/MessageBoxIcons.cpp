/*
 * Paints the message-box pictures and the reduced logo straight into pixel buffers. The make
 * functions allocate an icon, let the matching draw function fill the buffer it owns, and return
 * it. Each pixel of a kind's picture is decided on its own: a shape test picks figure or
 * transparency, then the glyph picks mark or figure colour.
 */
#include "utilities/MessageBoxIcons.h"

#include <cmath>

#include "utilities/SplashLogo.h"

namespace {

// 5 x 7 glyphs, one row a string, '#' set.
const char* const QUESTION_GLYPH[7] = {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."};
const char* const INFO_GLYPH[7] = {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."};
const char* const CROSS_GLYPH[7] = {".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."};
const char* const EXCLAMATION_GLYPH[7] = {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};

const int GLYPH_SCALE = 3;

// With left 9, columns 9 to 11 fall in glyph column 0. The test for col < left is needed because
// integer division truncates towards zero, so column 8 would land there too.
bool glyphSet(const char* const* glyph, int col, int row, int left, int top) {
  const int gx = (col - left) / GLYPH_SCALE, gy = (row - top) / GLYPH_SCALE;
  if (col < left || row < top || gx >= 5 || gy >= 7) return false;
  return glyph[gy][gx] == '#';
}

// Whether (col, row) lies in the warning triangle (apex up).
bool inTriangle(double col, double row) {
  // The half-width grows linearly from 0 at top to 14.5 at bottom: row 3 allows about 0.53, so
  // columns 15 and 16; row 29 allows about 14.24, so columns 2 to 29.
  const double top = 2.0, bottom = 29.5, half = 14.5, mid = 15.5;
  if (row < top || row > bottom) return false;
  return std::fabs(col - mid) <= half * (row - top) / (bottom - top);
}

}  // namespace

void MessageBoxIcons::drawKind(int kind, FXColor* pixels) {
  const char* const* glyph = INFO_GLYPH;
  FXColor figure = FXRGB(40, 96, 200), mark = FXRGB(255, 255, 255);
  if (kind == 0) {
    glyph = QUESTION_GLYPH;
    figure = FXRGB(52, 120, 60);
  } else if (kind == 2) {
    glyph = CROSS_GLYPH;
    figure = FXRGB(200, 32, 32);
  } else if (kind == 3) {
    glyph = EXCLAMATION_GLYPH;
    figure = FXRGB(244, 196, 24);
    mark = FXRGB(0, 0, 0);
  }
  // The scaled glyph is 15 x 21 pixels, giving left 17 / 2 + 1 = 9 and top 11 / 2 = 5; the
  // warning's starts lower, clear of the narrow apex.
  const int left = (SIZE - 5 * GLYPH_SCALE) / 2 + 1, top = kind == 3 ? 9 : (SIZE - 7 * GLYPH_SCALE) / 2;
  for (int row = 0; row < SIZE; ++row)
    for (int col = 0; col < SIZE; ++col) {
      const bool inside = kind == 3 ? inTriangle(col, row)
                                    : std::hypot(col - 15.5, row - 15.5) <= 15.0;
      FXColor c = FXRGBA(0, 0, 0, 0);
      if (inside) c = glyphSet(glyph, col, row, left, top) ? mark : figure;
      pixels[row * SIZE + col] = c;
    }
}

void MessageBoxIcons::drawProgramIcon(FXColor* pixels) {
  const unsigned char* logo = SplashLogo::bytes();
  const int step = SplashLogo::SIZE / SIZE;
  for (int row = 0; row < SIZE; ++row)
    for (int col = 0; col < SIZE; ++col) {
      int r = 0, g = 0, b = 0, opaque = 0;
      for (int dy = 0; dy < step; ++dy)
        for (int dx = 0; dx < step; ++dx) {
          const unsigned char* p = logo + 4 * ((row * step + dy) * SplashLogo::SIZE + col * step + dx);
          if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;  // the white field
          r += p[0];
          g += p[1];
          b += p[2];
          ++opaque;
        }
      // A block needs at least half its pixels non-white to show: with a step of 4, 8 of 16. Only
      // those are averaged, so white does not pale the edges.
      pixels[row * SIZE + col] =
          opaque * 2 < step * step ? FXRGBA(0, 0, 0, 0)
                                   : FXRGB(r / opaque, g / opaque, b / opaque);
    }
}

namespace {

FXIcon* newIcon(FXApp* app) {
  // The icon allocates and owns its pixel buffer.
  return new FXIcon(app, nullptr, 0, IMAGE_OWNED | IMAGE_KEEP, MessageBoxIcons::SIZE,
                    MessageBoxIcons::SIZE);
}

}  // namespace

FXIcon* MessageBoxIcons::makeKind(FXApp* app, int kind) {
  FXIcon* icon = newIcon(app);
  drawKind(kind, icon->getData());
  return icon;
}

FXIcon* MessageBoxIcons::makeProgramIcon(FXApp* app) {
  FXIcon* icon = newIcon(app);
  drawProgramIcon(icon->getData());
  return icon;
}
