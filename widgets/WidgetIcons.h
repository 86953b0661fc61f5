// GIF pictures compiled into the program for the generic windows.  Light
// grey (192, 192, 192) marks the transparent pixels.
#pragma once

#include "base/FoxCompat.h"

class WidgetIcons {
 public:
  WidgetIcons() {}
  ~WidgetIcons() {}

  static const unsigned char TRANSPARENT_1X1[];  // 1 x 1, fully transparent
  static const unsigned char INFO_ICON[];        // 32 x 32 speech bubble with an "i"
  static const unsigned char QUESTION_ICON[];    // 32 x 32 speech bubble with a "?"
  static const unsigned char HELP_ICON[];        // 16 x 16 blue sphere with an "i"
  /// 602 x 37: how the special characters of the program's texts ought to
  /// look (superscripts, subscripts, dot operator, degree sign, comparison
  /// signs, arrow, plus-minus, delta, lambda, micro), for the font dialog.
  static const unsigned char UNICODE_CHARACTERS[];

  /// A new (not yet created) icon from one of the pictures above; the
  /// caller owns it.
  static FXIcon* make(FXApp* app, const unsigned char* gif);

  /// Puts an icon on a label or button.  The window system draws only icons
  /// that exist on the display (an uncreated one ends the program at the
  /// next repaint), and a widget creates its icon only when it is created
  /// itself: one swapped in later is created here first.
  static void setIcon(FXLabel* widget, FXIcon* icon);
};
