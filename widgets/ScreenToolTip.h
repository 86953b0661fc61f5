// The program's tool tip: a tip that would be wider than the screen (a
// status line quoting a material's name of thousands of characters) is
// broken into lines the screen holds, so that all of it shows.
#pragma once

#include "base/FoxCompat.h"

class ScreenToolTip : public FXToolTip {
  FXDECLARE(ScreenToolTip)

public:
  explicit ScreenToolTip(FXApp* app, FXuint options = TOOLTIP_NORMAL);

  /// A widget's tip, fitted to the screen.
  long onCmdSetStringValue(FXObject*, FXSelector, void*);

protected:
  ScreenToolTip() {}

private:
  FXString asked;   ///< the tip last asked for
  FXString fitted;  ///< what it shows of it
  FXFont* fittedFor = nullptr;
};
