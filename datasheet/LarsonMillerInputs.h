// The temperature and the time typed into the Larson-Miller form, read with
// the checked reading of typed numbers: a value the form can work with, or
// the message that says why not (too low or no number, or too high).
#pragma once

#include "base/FoxCompat.h"
#include "base/TypedNumber.h"

class LarsonMillerInputs {
public:
  /// The typed values the form takes, the temperature in its own unit and
  /// the time in hours: finite through every parameter it works out.
  static constexpr TypedNumber::Range TYPED = {-1e300, 1e300};

  /// The temperature typed in `unit` (0 K, 1 C, 2 R, 3 F; its letter shown)
  /// in kelvin, when it is a number above absolute zero the form takes.
  static bool readTemperature(const FXString& text, int unit, char letter, double* kelvin, FXString* refusal);
  /// The time typed in hours, when it is a number above 0 the form takes.
  static bool readTime(const FXString& text, double* hours, FXString* refusal);
};
