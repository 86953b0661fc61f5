// GIF pictures of the options dialogs' window and menu icons.  Light grey
// (192, 192, 192) marks the transparent pixels; WidgetIcons::make makes an
// icon of one.
#pragma once

#include "base/FoxCompat.h"

class DialogIcons {
public:
  static const unsigned char OPTIONS_WINDOW[];  // 16 x 16 sheet with lines: the output options dialog
  static const unsigned char COLOR_WINDOW[];  // 16 x 16 three coloured dots: the colour dialog
  static const unsigned char READ_THEME[];  // 16 x 16 open folder: "Read theme..."
  static const unsigned char UNITS_WINDOW[];  // 16 x 16 ruler and weight: the units dialog
};
