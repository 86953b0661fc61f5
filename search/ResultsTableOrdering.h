// Ordering the rows of the Search/Report results table by one column: the
// material column by its upper-case text, the value columns by the number
// each cell starts with (a "," read as the decimal point; no number counts
// as 0).  Row 0 (the titles) never moves; rows with equal keys keep their
// order in both directions.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class ResultsTableOrdering {
public:
  /// The number a value cell shows, "," or "." as decimal point; 0 for none.
  static double cellNumber(const FXString& cell);

  /// For each row of the table, the row that ends there; rows[0] stays 0.
  /// `cells` holds the text of `column` for every row, row 0 included.
  static std::vector<int> order(const std::vector<FXString>& cells, bool byText, bool ascending);
};
