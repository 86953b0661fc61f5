/*
 * Pairs a field's text with the number it stands for and tells by exact text comparison whether
 * the field was edited; typed() trims just a copy, so the shown text keeps its blanks.
 */
#include "base/ShownNumber.h"

#include <cmath>

#include "base/TypedNumber.h"

ShownNumber::ShownNumber(const FXString& text, double value, bool rounded)
    : shown(text), number(value), roundedForm(rounded) {}

ShownNumber ShownNumber::typed(const FXString& text) {
  double value = NAN;
  TypedNumber::parse(FXString(text).trim(), &value);
  return ShownNumber(text, value, false);
}

ShownNumber ShownNumber::rounded(double value, const FXString& text) {
  // A number that is none stands for nothing but its text.
  return std::isfinite(value) ? ShownNumber(text, value, true) : typed(text);
}

ShownNumber ShownNumber::inField(const FXString& text) const { return text == shown ? *this : typed(text); }

// Seventeen significant digits let a double be read back unchanged.
FXString ShownNumber::meaning() const {
  if (!roundedForm) return shown;
  FXString full;
  return full.format("%.17g", number);
}
