// The icons of the themed message boxes and the program's own small icon,
// drawn into the program (32 x 32 pixels, transparent outside the figure).
#pragma once

#include "base/FoxCompat.h"

class MessageBoxIcons {
public:
  static constexpr int SIZE = 32;
  static constexpr int NUM_PIXELS = SIZE * SIZE;

  /// The picture of an icon kind: 0 question, 2 error, 3 warning, any other
  /// value information.  pixels receives NUM_PIXELS colours with alpha.
  static void drawKind(int kind, FXColor* pixels);

  /// The program's icon: the logo reduced to 32 x 32 on a transparent field.
  static void drawProgramIcon(FXColor* pixels);

  /// A new icon of the given picture on the application (not created yet);
  /// the caller deletes it.
  static FXIcon* makeKind(FXApp* app, int kind);
  static FXIcon* makeProgramIcon(FXApp* app);
};
