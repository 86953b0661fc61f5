// A text broken into the lines a widget of a given width can show: at
// blanks where it can, inside a word that is wider than the whole width, and
// cut with "..." after the last line there is room for.  Widths come from a
// measure, so the rule is the same for every font and tests need no display.
#pragma once

#include <functional>

#include "base/FoxCompat.h"

class TextLineFit {
public:
  static constexpr const char* ELLIPSIS = "...";

  /// The text in lines no wider than `width` (by `widthOf`), at most
  /// `maxLines` of them, the last ending in ELLIPSIS when the text goes on.
  /// A width of 0 or less, as before a widget is laid out, keeps the text.
  static FXString fit(const FXString& text, int width, int maxLines,
                      const std::function<int(const FXString&)>& widthOf);
  /// As fit(), but a text whose own lines do not all fit is broken anew as
  /// one paragraph: its line breaks, set for a narrower font, give way to
  /// the fewest lines the width holds.
  static FXString refill(const FXString& text, int width, int maxLines,
                         const std::function<int(const FXString&)>& widthOf);
};
