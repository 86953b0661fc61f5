// Fits the text of a label or button to the width it was laid out to: the
// text broken into lines there (TextLineFit), "&" and tabs shown as such.
// The widgets that wrap their text (FittedLabel, FittedButton) share it.
#pragma once

#include "base/FoxCompat.h"

class LabelFit {
public:
  /// Gives `widget` the lines of `fullText` its width holds, at most
  /// `maxLines`; `shown` keeps what it was last given, so an unchanged text
  /// does not lay the window out again.  True when the text changed: a
  /// change made while the window is laid out needs a layout after it, for
  /// the height of the new lines (the widgets ask for it by a chore).
  /// `refill`: the text's own line breaks may give way (TextLineFit::refill).
  static bool refit(FXLabel* widget, const FXString& fullText, int maxLines, FXString* shown,
                    bool refill = false);
  /// The narrowest such a widget may be: room for the ellipsis.
  static FXint narrowestWidth(FXLabel* widget);
};
