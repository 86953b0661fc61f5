// A menu entry that quotes a user's text, a material's name most often: the
// text whole while the entry fits the screen's width, else quoted as a
// message box quotes it (QuotedText: its start and end around "..."), so
// that no menu grows wider than the screen for its sake.
#pragma once

#include <functional>

#include "base/FoxCompat.h"

class MenuEntryText {
public:
  /// What a menu takes of the screen's width beside its entries' texts: the
  /// icon and shortcut columns, the padding, the frame and a margin.
  static constexpr int MARGIN = 100;

  /// The entry `before` + the quoted text + `after` as an entry in `font`
  /// (created) on `app`'s screen shows it: the program's own texts before
  /// and after as they are, the quoted one literally (FoxCompat::labelText),
  /// whole or cut.
  static FXString of(FXApp* app, FXFont* font, const FXString& before, const FXString& quoted,
                     const FXString& after = FXString());
  /// The same for a screen `screenWidth` wide, entries measured by `widthOf`.
  static FXString of(int screenWidth, const FXString& before, const FXString& quoted, const FXString& after,
                     const std::function<int(const FXString&)>& widthOf);

  MenuEntryText() = delete;
};
