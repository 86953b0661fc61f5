// The colour theme of the program: five colours, passed by value to every
// themed window.  The member names are also the settings-file keys.
#pragma once

#include "base/FoxCompat.h"

struct UIColorsStruct {
  FXColor windowBackgroundColor;  // windows, frames, labels, buttons, menus
  FXColor widgetBackgroundColor;  // text fields, lists, tables, other inputs
  FXColor widgetShadowColor;      // shadow of 3-D borders
  FXColor widgetHiliteColor;      // hilite of 3-D borders
  FXColor highlight_color;        // marks selected radio and check buttons
};
