// How large the single-curve plot window and its canvas may be: the window
// opens within the screen and no smaller than its menus need, and "Resize
// image" takes a canvas only as large as both the screen and the saved
// picture (drawn anew at up to eight times the canvas) allow.
#pragma once

#include "base/FoxCompat.h"

class PlotWindowGeometry {
public:
  /// Room the window manager's frame and title bar take around a window.
  static constexpr int FRAME_ALLOWANCE_WIDTH = 16;
  static constexpr int FRAME_ALLOWANCE_HEIGHT = 48;
  /// The saved picture: each side within the drawing coordinates the
  /// window system takes, and its BMP bytes within one text buffer.
  static constexpr int MAX_SAVED_SIDE = 30000;
  static constexpr double MAX_SAVED_PIXELS = 700.0e6;

  struct Size {
    int width, height;
  };

  /// A window size as wanted, grown to the smallest size and then cut to
  /// the screen less the window manager's frame.
  static Size fitted(Size wanted, Size smallest, Size screen);

  /// The largest canvas: the window (its own frame `chrome` around the
  /// canvas) within the screen, and the picture saved at `largestScale`
  /// within the save path's bounds.
  static Size largestCanvas(Size screen, Size chrome, int largestScale);

  /// Whether "Resize image" takes the size; the refusal message otherwise.
  static bool canvasSizeAllowed(Size canvas, Size largest);
  static FXString tooLargeMessage(Size largest);
};
