// Keeps a window on the screen: a size larger than the screen becomes a
// margin less than the screen, and a window that would run off it moves
// left and up, never past the screen's left or top edge.  The main window,
// the data sheet and every window that opens at a size it kept are fitted
// alike.
#pragma once

#include "base/FoxCompat.h"

class ScreenFit {
public:
  /// What a window larger than the screen keeps free of it.
  static constexpr int MARGIN = 100;

  /// A width or height larger than a known screen (above 1 pixel) becomes
  /// MARGIN pixels less than the screen.
  static void fitSize(int screenWidth, int screenHeight, int* width, int* height);
  /// Moves a window of the given size left and up so far as it would run
  /// off a known screen, never past its left or top edge.
  static void fitPosition(int screenWidth, int screenHeight, int width, int height, int* x, int* y);
  /// Both, for a window on its application's screen.
  static void fit(FXWindow* window);
  /// Resizes a window to a size it was kept at, made to fit its screen
  /// first (fitSize): a size kept on a larger screen opens within this one.
  static void resizeWithin(FXWindow* window, int width, int height);
};
