// The highlighter of a data-sheet window: made by the window's first
// setData, renewed with the same values by a later one.
#pragma once

#include "widgets/HighLightWidgets.h"
#include "base/UIColorsStruct.h"

class ThemeHighlighting {
public:
  /// Normal colour: the theme's window background; highlight: its highlight.
  static void prepare(HighLightWidgets** highlighter, bool useColors, bool useBold,
                      const UIColorsStruct& colors, FXFont* normalFont, FXFont* boldFont) {
    if (*highlighter)
      (*highlighter)->updateColorsAndFonts(useColors, useBold, colors.windowBackgroundColor,
                                           colors.highlight_color, normalFont, boldFont);
    else
      *highlighter = new HighLightWidgets(useColors, useBold, colors.windowBackgroundColor,
                                          colors.highlight_color, normalFont, boldFont);
  }
};
