// Rewrites the unit texts shown by a dialog's labels, radio buttons and
// group-box captions with proper symbols (degree signs, micro sign, dot
// operator, superscripts, subscripts).
#pragma once

#include "base/FoxCompat.h"

class UnitNameWidgets {
 public:
  UnitNameWidgets() {}
  ~UnitNameWidgets() {}

  /// Converts the text of every window of exactly the classes FXLabel,
  /// FXRadioButton and FXGroupBox in the tree of `window`; buttons, check
  /// buttons and other subclasses with names of their own keep theirs.
  static void replaceASCIIWithUnicodeInUnitNames(FXWindow* window);
};
