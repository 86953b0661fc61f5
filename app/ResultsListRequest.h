// How the main window's results window is to show the hits of one search:
// columns and their widths and headers, the panes and buttons it offers,
// and what a chosen hit opens.
#pragma once

#include "base/FoxCompat.h"

struct ResultsListRequest {
  static constexpr int DEFAULT_COLUMN_WIDTH = 400;

  int countLimit = -1;             ///< handed to the window; -1 but for the element list
  bool orderByFillerHeader = false;
  bool showReferencePane = false;
  int columns = 1;                 ///< 1 plain list, 2 two columns with headers
  int widths[2] = {DEFAULT_COLUMN_WIDTH, DEFAULT_COLUMN_WIDTH};
  int property = -1;               ///< the data sheet opens on it; -1 takes the window's
  FXString searchText;
  bool showSearchAgain = false;
  bool showCompositionPane = true;
  bool multiPlotMode = false;
  int searchAgainTarget = -1;      ///< 0 composition search, 1 text search, else none
  /// Stored into the data-sheet options when not negative.
  int dataProperty = -1, dataPhase = -1, dataOrientation = -1;
  FXString headers[2];

  /// Widens a column to fit a text of this many pixels (the first fit
  /// replaces the default width).
  void fit(int column, int pixels) {
    if (!measured[column] || pixels > widths[column]) widths[column] = pixels;
    measured[column] = true;
  }

private:
  bool measured[2] = {false, false};
};
