#include "model/ScientificText.h"

#include <charconv>
#include <cstdio>

FXString ScientificText::format(double value, int decimals) {
  char text[64];
  if (decimals < 0) {
    const int n = std::snprintf(text, sizeof text, "%.*E", decimals, value);
    return FXString(text, n);
  }
  // Both round the exact binary value to nearest, ties to even, and write
  // at least two exponent digits; printf's E form is in capitals.
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, decimals);
  for (char* c = text; c < r.ptr; ++c)
    if (*c >= 'a' && *c <= 'z') *c = (char)(*c - 'a' + 'A');
  return FXString(text, (FXint)(r.ptr - text));
}
