// Keeps the saved position and size of the main window on the screen.
#pragma once

class VoruGeometry {
public:
  /// Corrects a saved position: a window that was minimised comes back at
  /// 10, 50; x below 10 becomes 10 and a negative y 50; a position beyond a
  /// known screen (width or height above 1) goes back to 10 or 50.
  static void checkPosition(bool minimized, int screenWidth, int screenHeight, int* x, int* y);

  /// Corrects a saved size: a width or height below MIN_EXTENT or above
  /// MAX_EXTENT (a damaged settings file) becomes the default size, and one
  /// larger than a known screen becomes 100 pixels less than the screen.
  static void checkSize(int screenWidth, int screenHeight, int* width, int* height);

  /// Moves a window of a checked size left and up so far as it would run
  /// off a known screen, never past the screen's left or top edge; its
  /// size is kept.
  static void fitIntoScreen(int screenWidth, int screenHeight, int width, int height, int* x,
                            int* y);

  static constexpr int MIN_EXTENT = 100;
  static constexpr int MAX_EXTENT = 16384;
  static constexpr int DEFAULT_WIDTH = 1500;
  static constexpr int DEFAULT_HEIGHT = 940;
};
