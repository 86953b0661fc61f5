// A text as a message box or a tool tip shows it: broken at blanks (inside
// a word wider than the room) into lines no wider than the screen holds
// beside the window's icon and frame, and no more lines than its height
// holds, cut with "..." after them.  A text that fits comes back as it is.
#pragma once

#include <functional>

#include "base/FoxCompat.h"

class ScreenTextFit {
public:
  /// What the lines leave free of the screen's width and height: the
  /// message box's icon, frame and buttons, and a margin.
  static constexpr int MARGIN = 200;

  /// The text for a window drawn in `font` (created) on `app`'s screen.
  static FXString fit(FXApp* app, FXFont* font, const FXString& text);
  /// The same for a tool tip, which shows below the pointer or, where the
  /// screen has no room for it there, above it: no more lines than half
  /// the screen's height holds, so that one of the two has room for all.
  static FXString fitTip(FXApp* app, FXFont* font, const FXString& text);
  /// The same for a screen of the given size, lines measured by `widthOf`.
  static FXString fit(int screenWidth, int screenHeight, int lineHeight, const FXString& text,
                      const std::function<int(const FXString&)>& widthOf);

  ScreenTextFit() = delete;
};
