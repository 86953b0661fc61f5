// What the options dialogs share to mark their selected radio and check
// buttons: the highlighter of the widget library and the bold font it uses,
// owned together and set up from the caller's choices.
#pragma once

#include "base/FoxCompat.h"

class HighLightWidgets;

class SelectionHighlighter {
public:
  /// Makes the bold copy of the application's normal font.
  explicit SelectionHighlighter(FXApp* app);
  ~SelectionHighlighter();
  SelectionHighlighter(const SelectionHighlighter&) = delete;
  SelectionHighlighter& operator=(const SelectionHighlighter&) = delete;

  /// Colours, bold font or both for the selection; unselected buttons get
  /// the normal colour and font.
  void configure(bool useColors, bool useBoldFont, FXColor normalColor, FXColor highlightColor);
  /// Re-marks the buttons below the window (nothing before configure).
  void apply(FXWindow* window);

private:
  FXApp* app;
  FXFont* boldFont;
  HighLightWidgets* highlighter = nullptr;
};
