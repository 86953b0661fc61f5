/*
 * Counts the rows of the tallest block first, then builds the text one row at a time.
 */
#include "datasheet/SideBySideTables.h"

FXString SideBySideTables::join(const std::vector<FXString>& blocks, const FXString& separator) {
  int rows = 0;
  // Lines are newlines plus one: "a\nb" has 2.
  for (const FXString& b : blocks) rows = FXMAX(rows, b.contains('\n') + 1);
  FXString out;
  for (int r = 0; r < rows; ++r) {
    for (const FXString& b : blocks) {
      if (r < b.contains('\n') + 1)
        out += b.section('\n', r) + separator;
      else
        out += separator + separator;
    }
    out += "\n";
  }
  return out;
}
