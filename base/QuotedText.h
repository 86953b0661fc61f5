// A user's text (a material's or a file's name, a typed value) as a message
// box or a tool tip quotes it: on one line, of whole characters, and short
// enough that no box or tip grows wider than a screen for its sake.
#pragma once

#include "base/FoxCompat.h"

class QuotedText {
public:
  /// Longest quote, in characters; a longer text keeps its start and its
  /// end (a file's extension, say) with "..." between them.
  static constexpr int MAX_CHARACTERS = 64;
  static constexpr const char* CUT_MARK = "...";

  /// The text made valid UTF-8, each control character (a line break, a
  /// tab) a blank, and cut to MAX_CHARACTERS.
  static FXString of(const FXString& text);
  /// The same cut to `maxCharacters` (MIN_CHARACTERS at least), where less
  /// room is left (a menu entry at a large font).
  static FXString of(const FXString& text, int maxCharacters);
  static constexpr int MIN_CHARACTERS = 8;

  QuotedText() = delete;
};
