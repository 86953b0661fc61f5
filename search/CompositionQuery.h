// The composition query string: one line that carries a composition search
// from the search dialog to the main window, e.g.
//   Ni|Cr 15.0000 25.0000 0 |Mo -10.0000 -10.0000 1 |-- -10.0000 -10.0000 0 |...
// (base word, then per addition row: name, minimum, maximum, exclude flag).
// Building, checking and parsing it, and the year test of the reference search.
#pragma once

#include "base/FoxCompat.h"

class CompositionQuery {
public:
  static constexpr char SECTION_SEPARATOR = '|';
  static constexpr const char* NO_ELEMENT_STR = "--";
  /// The value an empty minimum or maximum field stands for.
  static constexpr double EMPTY_VALUE = -10.0;
  static constexpr int MAX_ROWS = 8;
  /// At most this many cited works of one reference text are year-tested.
  static constexpr int MAX_REFERENCE_PIECES = 20;

  /// What one addition row of the dialog holds.
  struct Row {
    FXString searchText;  ///< the item's name, or NO_ELEMENT_STR
    double minimum = EMPTY_VALUE;
    double maximum = EMPTY_VALUE;
    bool exclude = false;
  };

  enum BuildResult { BUILT = 0, MAIN_ELEMENT_PICKED, MIN_MAX_OUT_OF_RANGE, NO_ELEMENT_PICKED };

  /// The base word of a base button's caption: "-" read as a blank, cut at
  /// the first blank ("Fe-base" gives Fe, "Filled polymers" gives Filled).
  static FXString baseWord(const FXString& baseCaption);

  /// Builds the query from the base caption and the rows in order.  On
  /// failure *query is empty and *failingRow (when given) holds the
  /// 0-based row that failed (-1 when no row is to blame).
  static BuildResult build(const FXString& baseCaption, const Row* rows, int numRows,
                           FXString* query, int* failingRow = nullptr);

  /// The user message of a failed build (empty for BUILT), and its title.
  static FXString buildMessage(BuildResult result, const FXString& baseWord, int failingRow);
  static FXString buildMessageTitle(BuildResult result);

  /// A minimum or maximum field's value: EMPTY_VALUE when the trimmed text
  /// is empty, else the number it starts with (0 when none).  A number too
  /// large for a double stays infinite, which no range takes (it was read as
  /// 0, a limit nobody typed).  `whole`: the field takes whole numbers only,
  /// and any other text is no value (NaN), not the digits it starts with.
  static double readLimitField(const FXString& text, bool whole = false);

  /// Number of "|" minus 1, at most MAX_ROWS (-1 for a text without "|").
  static int getNumElements(const FXString& query);

  /// Number of "--" sections of a query (the empty rows).
  static int countEmptySections(const FXString& query);

  /// Fills at most `capacity` slots of the four arrays from the query's
  /// sections in row order; with keepEmpty false the empty sections take no
  /// slot.  Returns the number of slots written.
  static int getElementsAndRanges(bool keepEmpty, const FXString& query, int capacity,
                                  FXString* names, double* mins, double* maxs, bool* excludes);

  /// Whether searchText occurs in a cited work of `reference` whose year
  /// "(1xxx)" or "(2xxx)" lies within the given limits.
  static bool getYearFromReference(const FXString& reference, bool startGiven, bool endGiven,
                                   int startYear, int endYear, const FXString& searchText);

  /// The earliest year the reference search treats as a limit.
  static int getMinYearForSearching() { return 1800; }
};
