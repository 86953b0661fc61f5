/*
 * Turns typed text into a double or a long and grades it against an inclusive range. read() builds
 * on parse(), while readInteger() scans the digits itself; both leave *value alone unless they
 * return ACCEPTED.
 */
#include "base/TypedNumber.h"

#include <climits>
#include <cmath>

bool TypedNumber::parse(const FXString& text, double* value) {
  *value = NAN;
  const char* s = text.text();
  const char* end = s;
  const double v = FoxCompat::scanDouble(s, &end);
  if (end == s) return false;
  // strtod reads hexadecimal too ("0x10" as 16): nobody types a value so.
  for (const char* c = s; c < end; ++c)
    if (*c == 'x' || *c == 'X') return false;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  // An infinity passes here, so that read() can grade it against the limits.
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

TypedNumber::Verdict TypedNumber::readInteger(const FXString& text, IntegerRange range, long* value) {
  const char* s = text.text();
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (blank(*s)) ++s;
  const bool negative = *s == '-';
  if (*s == '-' || *s == '+') ++s;
  if (*s < '0' || *s > '9') return NOT_A_NUMBER;
  // Counted towards the sign's end, so that LONG_MIN itself is read.
  long v = 0;
  // Scanning goes on after an overflow, so too many digits followed by letters are still
  // NOT_A_NUMBER.
  bool overflow = false;
  for (; *s >= '0' && *s <= '9'; ++s) {
    const int digit = *s - '0';
    // Tested before multiplying, as signed overflow is undefined: with a 64-bit long,
    // 922337203685477580 may take a 7 but not an 8.
    if (negative ? v < (LONG_MIN + digit) / 10 : v > (LONG_MAX - digit) / 10) overflow = true;
    else v = v * 10 + (negative ? -digit : digit);
  }
  while (blank(*s)) ++s;
  if (*s != '\0') return NOT_A_NUMBER;
  if (overflow) return negative ? TOO_LOW : TOO_HIGH;
  if (v < range.lowest) return TOO_LOW;
  if (v > range.highest) return TOO_HIGH;
  *value = v;
  return ACCEPTED;
}
