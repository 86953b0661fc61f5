// The pictures of the Search/Report window, compiled into the program: 16 x 16
// GIF pictures with light grey (192, 192, 192) as the transparent colour
// (WidgetIcons::make makes an icon of one).
#pragma once

class SearchReportIcons {
public:
  static const unsigned char WINDOW[];                 ///< a table under a magnifying glass
  static const unsigned char TEMPERATURE_CONVERTER[];  ///< a thermometer with two arrows
  static const unsigned char UNITS[];                  ///< a ruler
  static const unsigned char SAVE[];                   ///< a floppy disk
  static const unsigned char ABOUT[];                  ///< an "i" in a blue disc
  static const unsigned char COPY[];                   ///< two pages
  static const unsigned char OPEN_SPREADSHEET[];       ///< a sheet of cells with an arrow
  static const unsigned char SORT_ASCENDING[];         ///< "Order values" sorts smallest first
  static const unsigned char SORT_DESCENDING[];        ///< "Order values" sorts largest first
};
