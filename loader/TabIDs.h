// The material tabs of the main window.
#pragma once

#include "base/FoxCompat.h"

class TabIDs {
public:
  static constexpr int NUM_TABS = 25;
  static constexpr int MAX_LIST_BOXES_PER_TAB = 7;
  static constexpr int DEFAULT_WIDTH = 30;

  /// One material tab: its button title, the list boxes it shows from left
  /// to right and their relative column widths.  A width of 0 right after a
  /// non-zero width puts that list box below the previous one.
  struct TabStruct {
    FXString title;  ///< label syntax: "&&" shows "&", "\n" breaks the line
    bool useWidths = false;
    int numListBoxes = 0;
    int listBoxIds[MAX_LIST_BOXES_PER_TAB] = {0, 0, 0, 0, 0, 0, 0};
    int widths[MAX_LIST_BOXES_PER_TAB] = {DEFAULT_WIDTH, DEFAULT_WIDTH, DEFAULT_WIDTH,
                                          DEFAULT_WIDTH, DEFAULT_WIDTH, DEFAULT_WIDTH,
                                          DEFAULT_WIDTH};
  };
};
