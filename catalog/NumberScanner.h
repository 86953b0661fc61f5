// Reads blank-separated numbers from a text in the C locale.
#pragma once

#include "base/FoxCompat.h"

class NumberScanner {
public:
  /// Reads up to max numbers, each after optional white space, and stops at
  /// the first place that holds no number (as "%le %le ..." would).
  /// Returns how many were read into values.
  static int scan(const FXString& text, double* values, int max);
};
