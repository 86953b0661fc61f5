// How large the single-curve plot window and its canvas may be: the window
// opens within the screen and no smaller than its menus need, and "Resize
// image" takes a canvas only as large as both the screen and the saved
// picture (drawn anew at up to eight times the canvas) allow.
#pragma once

#include "base/FoxCompat.h"
#include "base/TypedNumber.h"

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

  /// The smallest canvas: the one that leaves the window (its own frame
  /// `chrome` around the canvas) at its smallest size, where every menu
  /// shows, and never below `leastSide` pixels a side.
  static Size smallestCanvas(Size smallestWindow, Size chrome, int leastSide);
  /// The canvas size typed into "Resize image", in whole pixels: a side
  /// below the smallest becomes the smallest (a window below it hid its
  /// menus, Image size among them, for good); a size beyond the largest,
  /// or a text that is no whole number (1e999 was taken as 1999), is
  /// refused with its message.
  static bool readCanvasSize(const FXString& width, const FXString& height, Size smallest, Size largest,
                             Size* size, FXString* refusal);
  static constexpr const char* NOT_WHOLE_PIXELS = "Enter the width and the height as whole numbers of pixels.";
};
