// Pictures of the plot windows' menus and the read-out cursor.
#include "plot/PlotIcons.h"

namespace {

// One letter per pixel: '.' transparent, 'k' dark, 'b' blue, 'w' white, 'g' green.
const char* const PICTURES[PlotIcons::NUM_PICTURES][PlotIcons::ICON_SIZE] = {
    {"................", ".kkkkkkkkkkkkkk.", ".kbbwwwwwwwwbbk.", ".kbbwwwwwwwwbbk.", ".kbbwwwwwwwwbbk.",
     ".kbbwwwwwwwwbbk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kbbkkkkkkkkbbk.", ".kbbkkkkwwkkbbk.",
     ".kbbkkkkwwkkbbk.", ".kbbkkkkwwkkbbk.", ".kbbkkkkkkkkbbk.", ".kkkkkkkkkkkkkk.", "................",
     "................"},
    {"................", ".kkkkkkkk.......", ".kwwwwwwk.......", ".kwkkkkwk.......", ".kwwwwkkkkkkkk..",
     ".kwkkkkwwwwwwk..", ".kwwwwkwkkkkwk..", ".kwkkkkwwwwwwk..", ".kwwwwkwkkkkwk..", ".kkkkkkwwwwwwk..",
     "......kwkkkkwk..", "......kwwwwwwk..", "......kwkkkkwk..", "......kwwwwwwk..", "......kkkkkkkk..",
     "................"},
    {"................", "......gggg......", "....gg....gg....", "...g........g...", "..g..........g..",
     "..g..........g..", ".g............g.", ".g............g.", ".g.........ggggg", ".g..........ggg.",
     "..g..........g..", "..g.............", "...g............", "....gg....g.....", "......gggg......",
     "................"},
};

// FXRGBA with alpha 0 covers '.' as well as unknown letters, but make() handles '.' itself and so
// does not pass it here.
FXColor colorOf(char c) {
  switch (c) {
    case 'k': return FXRGB(40, 40, 40);
    case 'b': return FXRGB(40, 90, 190);
    case 'w': return FXRGB(255, 255, 255);
    case 'g': return FXRGB(30, 150, 60);
    default: return FXRGBA(0, 0, 0, 0);
  }
}

}  // namespace

FXIcon* PlotIcons::make(FXApp* app, Picture picture) {
  // With no pixel array given, IMAGE_OWNED makes the icon allocate its own buffer, which
  // setPixel() below needs. IMAGE_KEEP retains that buffer after create(). Under IMAGE_ALPHACOLOR
  // the light gray passed here marks the transparent pixels.
  FXIcon* icon = new FXIcon(app, nullptr, FXRGB(192, 192, 192), IMAGE_OWNED | IMAGE_KEEP | IMAGE_ALPHACOLOR,
                            ICON_SIZE, ICON_SIZE);
  for (int y = 0; y < ICON_SIZE; ++y)
    for (int x = 0; x < ICON_SIZE; ++x) {
      // The row comes first: in SAVE, x = 4 and y = 2 pick the fifth letter of the third string,
      // 'w'. NUM_PICTURES is a count and no valid picture.
      const char c = PICTURES[picture][y][x];
      // '.' must give exactly the transparency colour passed to the constructor; if the two
      // differ, the background is drawn as a solid square.
      icon->setPixel(x, y, c == '.' ? FXRGB(192, 192, 192) : colorOf(c));
    }
  return icon;
}

FXCursor* PlotIcons::makeCrossCursor(FXApp* app, bool blackBackground) {
  // The cursor reads its pixels when it is created, so they must outlive
  // the call: one buffer per colour.
  static FXColor whiteCross[CURSOR_SIZE * CURSOR_SIZE], blackCross[CURSOR_SIZE * CURSOR_SIZE];
  // A later call for the same background refills the same buffer with the same values, so cursors
  // made earlier keep their picture.
  FXColor* pixels = blackBackground ? whiteCross : blackCross;
  const FXColor line = blackBackground ? FXRGBA(255, 255, 255, 255) : FXRGBA(0, 0, 0, 255);
  for (int y = 0; y < CURSOR_SIZE; ++y)
    for (int x = 0; x < CURSOR_SIZE; ++x)
      pixels[y * CURSOR_SIZE + x] = (x == CURSOR_HOT_SPOT || y == CURSOR_HOT_SPOT) ? line : FXRGBA(0, 0, 0, 0);
  return new FXCursor(app, pixels, CURSOR_SIZE, CURSOR_SIZE, CURSOR_HOT_SPOT, CURSOR_HOT_SPOT);
}
