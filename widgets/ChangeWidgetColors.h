// Applies the colour theme to a whole widget tree, by toolkit class name.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class ChangeWidgetColors {
 public:
  ChangeWidgetColors() {}
  ~ChangeWidgetColors() {}

  /// Opaque black or white, whichever reads better on `background`.
  static FXColor getFontColor(FXColor background);

  /// Recolours `window` and all its descendants: window background W,
  /// widget background G, shadow S and hilite H.  Windows whose class name
  /// the theme does not know keep their colours; their children are still
  /// visited.
  static void changeWidgetColors(FXWindow* window, FXColor windowBack, FXColor widgetBack,
                                 FXColor shadow, FXColor hilite);
  static void changeWidgetColors(FXWindow* window, UIColorsStruct colors);
};
