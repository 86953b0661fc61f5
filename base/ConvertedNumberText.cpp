/*
 * Converts the number in a text and looks for the shortest print, from six to fifteen significant
 * digits, that converts back to the same six-digit number. Text it cannot convert comes back
 * unchanged.
 */
#include "base/ConvertedNumberText.h"

#include <cmath>

#include "base/TypedNumber.h"

namespace {

FXString printed(double value, int digits) {
  FXString text;
  text.format("%.*g", digits, value);
  return ConvertedNumberText::withoutNegativeZero(text);
}

}  // namespace

FXString ConvertedNumberText::of(const FXString& text, const Conversion& convert, const Conversion& back) {
  double value = 0.0;
  if (!TypedNumber::parse(FXString(text).trim(), &value) || !std::isfinite(value)) return text;
  const double converted = convert(value);
  if (!std::isfinite(converted)) return text;
  const FXString typed = printed(value, SIGNIFICANT_DIGITS);
  FXString shown;
  // When no digit count passes the check, the loop runs out and the fifteen-digit print is
  // returned.
  for (int digits = SIGNIFICANT_DIGITS; digits <= MAX_SIGNIFICANT_DIGITS; ++digits) {
    shown = printed(converted, digits);
    double again = 0.0;
    if (TypedNumber::parse(shown, &again) && printed(back(again), SIGNIFICANT_DIGITS) == typed) break;
  }
  return shown;
}

FXString ConvertedNumberText::withoutNegativeZero(const FXString& printed) {
  if (printed.length() < 2 || printed[0] != '-') return printed;
  bool zero = false;
  // The scan stops at the exponent, whose digits do not decide whether the number is zero:
  // "-0.0E+05" loses its sign, "-0.1" keeps it.
  for (int i = 1; i < printed.length() && printed[i] != 'e' && printed[i] != 'E'; ++i) {
    if (printed[i] == '0') zero = true;
    else if (printed[i] != '.' && printed[i] != ',') return printed;
  }
  return zero ? printed.right(printed.length() - 1) : printed;
}
