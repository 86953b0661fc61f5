// The pictures of the data sheet's and the Larson-Miller form's menus and
// tool bars, compiled into the program (see DataSheetIcons.cpp).
#pragma once

class DataSheetIcons {
public:
  static const unsigned char OPEN_FILE[];
  static const unsigned char SAVE_FILE[];
  static const unsigned char UNITS[];
  static const unsigned char OUTPUT_OPTIONS[];
  static const unsigned char TEMPERATURE_CONVERTER[];
  static const unsigned char COPY[];
};
