// Marks the selected radio and check buttons of a dialog by colour and/or
// a bold font.  The fonts belong to the dialog, not to this record.
#pragma once

#include "base/FoxCompat.h"

class HighLightWidgets {
 public:
  HighLightWidgets(bool useColors, bool useBoldFont, FXColor normalColor, FXColor highlightColor,
                   FXFont* normalFont, FXFont* boldFont);
  ~HighLightWidgets() {}

  void updateColorsAndFonts(bool useColors, bool useBoldFont, FXColor normalColor,
                            FXColor highlightColor, FXFont* normalFont, FXFont* boldFont);
  void updateHighlightingOptions(bool useColors, bool useBoldFont);

  /// Styles the radio and check buttons that are direct children of a
  /// matrix, horizontal or vertical frame or group box in the tree of
  /// `window`.  Does nothing while both options are off.
  void highLightWidgets(FXWindow* window);

  bool useColors;
  bool useBoldFont;
  FXColor normalColor;
  FXColor highlightColor;
  FXFont* normalFont;
  FXFont* boldFont;

 private:
  void styleButton(FXLabel* button, bool checked, bool enabledForColour);
  void walk(FXWindow* window);
};
