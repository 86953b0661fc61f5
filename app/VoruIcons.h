// The pictures of the main window, compiled into the program: 16 x 16 menu
// and tool-bar icons and the 32 x 32 window icon, GIF with light grey
// (192, 192, 192) as the transparent colour (made with WidgetIcons::make).
#pragma once

#include "base/FoxCompat.h"

class VoruIcons {
public:
  VoruIcons() {}
  ~VoruIcons() {}

  static const unsigned char OPEN_FILE[];
  static const unsigned char SAVE_FILE[];
  static const unsigned char UNITS[];
  static const unsigned char OUTPUT_OPTIONS[];
  static const unsigned char TEMPERATURE_CONVERTER[];
  static const unsigned char SEARCH_REPORT[];
  static const unsigned char FIND[];
  static const unsigned char ABOUT[];
  static const unsigned char FONT[];
  static const unsigned char COLORS[];
  static const unsigned char ADD[];
  static const unsigned char EDIT[];
  static const unsigned char COPY[];
  static const unsigned char CLEAR[];
  static const unsigned char SPACER_BEFORE[];
  static const unsigned char SPACER_AFTER[];
  static const unsigned char DATABASE[];
  static const unsigned char VORU_32x32_transparent[];  // 32x32
};
