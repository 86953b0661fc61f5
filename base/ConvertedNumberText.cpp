#include "base/ConvertedNumberText.h"

#include <cmath>

#include "base/TypedNumber.h"

namespace {

FXString printed(double value, int digits) {
  FXString text;
  text.format("%.*g", digits, value);
  return text == "-0" ? FXString("0") : text;
}

}  // namespace

FXString ConvertedNumberText::of(const FXString& text, const Conversion& convert, const Conversion& back) {
  double value = 0.0;
  if (!TypedNumber::parse(FXString(text).trim(), &value) || !std::isfinite(value)) return text;
  const double converted = convert(value);
  if (!std::isfinite(converted)) return text;
  const FXString typed = printed(value, SIGNIFICANT_DIGITS);
  FXString shown;
  for (int digits = SIGNIFICANT_DIGITS; digits <= MAX_SIGNIFICANT_DIGITS; ++digits) {
    shown = printed(converted, digits);
    double again = 0.0;
    if (TypedNumber::parse(shown, &again) && printed(back(again), SIGNIFICANT_DIGITS) == typed) break;
  }
  return shown;
}
