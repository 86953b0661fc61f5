// Unit labels are stored in ASCII ("micro-", "-" between factors, "^2",
// bare temperature letters).  These rewrite them with proper symbols for
// display: degree signs, the micro sign, the dot operator, superscript
// digits and subscript letters.  No state.
#pragma once

#include "base/FoxCompat.h"

class UserLabelsUnitNames {
public:
  /// A degree sign before every "C", then every "F", then every "R" ("K"
  /// stays).  Only for texts whose capital C, F and R are temperature letters.
  static FXString addDegreeSymbolTemperatureLabels(FXString text);
  /// "1/C", "1/F", "1/R" become "1/ " + degree sign + letter; "1/K" stays.
  static FXString addDegreeSymbolMteCteLabels(FXString text);
  /// The full conversion of a unit label or unit caption.
  static FXString replaceASCIIWithUnicodeInUnitNames(FXString text);
  /// Only "micro-" and the "-" between factors (plot axis texts).
  static FXString replaceASCIIwithUnicodeIgnoreSuperScripts(FXString text);
  /// Every dot operator back to "-".
  static FXString replaceUnicodeDotWithASCDash(FXString text);

  UserLabelsUnitNames() = delete;
};
