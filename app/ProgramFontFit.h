// The largest program font at which every menu of the main window still
// fits on the screen: a menu grows by its lines of text as the font grows,
// and a font that makes one taller than the screen leaves its lowest items
// (the font command among them) out of reach.
#pragma once

#include <functional>

#include "base/FoxCompat.h"

class ProgramFontFit {
public:
  /// The tallest menu now: its height in pixels and the lines of text in it.
  struct TallestMenu {
    int height;
    int textLines;
  };

  /// The largest size in tenths of a point, within `smallest` to `largest`,
  /// whose line height (`lineHeightOf`, pixels) keeps the tallest menu
  /// within the screen, the menu now being laid out with lines of
  /// `lineHeight`; `smallest` when even that does not fit.
  static FXushort largestSize(TallestMenu menu, int lineHeight, int screenHeight, FXushort smallest,
                              FXushort largest, const std::function<int(FXushort)>& lineHeightOf);
};
