// The small pictures of the plot windows: menu icons (save, copy or write,
// reset) drawn from text pictures, and the cross cursor of the read-out.
#pragma once

#include "base/FoxCompat.h"

class PlotIcons {
public:
  enum Picture { SAVE = 0, COPY, RESET, NUM_PICTURES };
  static constexpr int ICON_SIZE = 16;
  static constexpr int CURSOR_SIZE = 24;
  static constexpr int CURSOR_HOT_SPOT = 12;

  /// A new 16 x 16 icon (not yet created); the caller owns it.
  static FXIcon* make(FXApp* app, Picture picture);
  /// A new 24 x 24 cross cursor (not yet created): row and column 12
  /// white on a black plot background, black otherwise.
  static FXCursor* makeCrossCursor(FXApp* app, bool blackBackground);
};
