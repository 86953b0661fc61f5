// The cell-reference rules of the spreadsheet cell dialog: the F4 key's
// cycle of "$" signs (A2, $A$2, A$2, $A2, A2) and the column next to a cell.
#pragma once

#include "base/FoxCompat.h"

class ExcelCellReference {
public:
  /// The reference in the form of F4 press number `presses` (modulo 4):
  /// 1 $A$2, 2 A$2, 3 $A2, 0 A2; the letters keep their case.  A text that
  /// is no cell reference comes back unchanged.
  static FXString cycleDollarSigns(const FXString& cell, int presses);
  /// The press count that leads to the form a reference already has (so
  /// the next press moves on from it); 0 for a text that is no reference.
  static int pressesForForm(const FXString& cell);
  /// The cell one column to the right in the same row, with the same "$"
  /// signs: A2 -> B2, $Z$9 -> $AA$9, A$2 -> B$2, $C4 -> $D4.
  static FXString nextColumn(const FXString& cell);
  /// A cell as the record keeps it: trimmed, letters in upper case (ASCII
  /// only, so any typed text is safe).
  static FXString normalized(const FXString& cell);
};
