#include "base/TypedNumber.h"

#include <cmath>

bool TypedNumber::parse(const FXString& text, double* value) {
  *value = NAN;
  const char* s = text.text();
  const char* end = s;
  const double v = FoxCompat::scanDouble(s, &end);
  if (end == s) return false;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  if (*end != '\0' || std::isnan(v)) return false;
  *value = v;
  return true;
}

TypedNumber::Verdict TypedNumber::read(const FXString& text, Range range, double* value) {
  double v = 0.0;
  if (!parse(text, &v)) return NOT_A_NUMBER;
  if (v < range.lowest) return TOO_LOW;
  if (v > range.highest) return TOO_HIGH;
  *value = v;
  return ACCEPTED;
}

bool TypedNumber::accepts(double value, Range range) {
  return std::isfinite(value) && value >= range.lowest && value <= range.highest;
}
