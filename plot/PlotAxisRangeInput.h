// The four limits typed into the axis range dialog: read, checked, and
// handed on.  A field left empty keeps the limit the caller started with.
#pragma once

#include "base/FoxCompat.h"

class PlotAxisRangeInput {
public:
  enum Field { MIN_X = 0, MAX_X, MIN_Y, MAX_Y, NUM_FIELDS };

  /// A field as the OK check reads it: a text that holds no number is 0.
  static double checkedValue(const FXString& text);
  /// The refusal message of the four texts ("Check your min/max X values."
  /// or the same for Y; X is checked first), empty when they pass.
  static FXString refusal(const FXString texts[NUM_FIELDS]);
  /// Each trimmed, non-empty text read as a number into its value; the
  /// others leave their value alone.
  static void read(const FXString texts[NUM_FIELDS], double values[NUM_FIELDS]);
};
