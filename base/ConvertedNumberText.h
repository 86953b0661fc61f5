// The number of a typed field rewritten in another unit: what a unit change
// shows in a field whose caption it changes, so that the field goes on
// meaning what the user typed.
#pragma once

#include <functional>

#include "base/FoxCompat.h"

class ConvertedNumberText {
public:
  using Conversion = std::function<double(double)>;

  /// Few enough digits that a conversion's rounding never shows (80.33,
  /// not 80.33000000000004).
  static constexpr int SIGNIFICANT_DIGITS = 6;
  /// At most this many where six would not convert back.
  static constexpr int MAX_SIGNIFICANT_DIGITS = 15;

  /// The text's number passed through `convert`, printed with six
  /// significant digits, or with more where six would not give back the
  /// number typed when converted back by `back` and printed with six
  /// (100 W/(m-K) shows as 57.77893 Btu/(h-ft-F), which goes back to 100,
  /// where 57.7789 would give 99.9999); "-0" shows as "0".  A text that is
  /// no number, or one whose number or converted value is not finite,
  /// stays as it is.
  static FXString of(const FXString& text, const Conversion& convert, const Conversion& back);

  /// A printed number without the minus sign of a negative zero, whatever
  /// its format ("-0", "-0.00" and "-0.0E+00" show as "0", "0.00" and
  /// "0.0E+00"): no number a user writes.  Any other text stays as it is.
  static FXString withoutNegativeZero(const FXString& printed);
};
