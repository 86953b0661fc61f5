// The program's logo on the splash screen: 128 x 128 pixels, green shades
// and greys on a pure-white field, built into the program.
#pragma once

#include "base/FoxCompat.h"

class SplashLogo {
public:
  static constexpr int SIZE = 128;
  static constexpr int NUM_PIXELS = SIZE * SIZE;

  /// The logo as 128 rows of 128 pixels from the top-left corner, four
  /// bytes a pixel: red, green, blue and an unused fourth byte (255).
  static const unsigned char* bytes();

  /// Converts logo bytes into opaque colours; pure white (255, 255, 255)
  /// takes the colour of the background instead, so the logo sits on the
  /// window.  pixels receives NUM_PIXELS colours.
  static void toPixels(const unsigned char* logoBytes, FXColor background, FXColor* pixels);
};
