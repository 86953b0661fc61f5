// Trimming in place that leaves a text without outer white space alone:
// FXString::trim() moves and re-sizes every text, trimmed or not, and the
// data model trims each of the many thousand texts it is handed at start-up.
#pragma once

#include "base/FoxCompat.h"

class TextTrim {
public:
  static bool hasOuterBlanks(const FXString& text) {
    const FXint n = text.length();
    return n > 0 && (Ascii::isSpace(text[0]) || Ascii::isSpace(text[n - 1]));
  }
  /// The same as text.trim().
  static void trim(FXString& text) {
    if (hasOuterBlanks(text)) text.trim();
  }
};
