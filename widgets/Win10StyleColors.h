// Hover colours of the flat menu titles and tool buttons.
#pragma once

#include "base/FoxCompat.h"

class Win10StyleColors {
 public:
  Win10StyleColors() {}
  ~Win10StyleColors() {}

  /// A colour that stands out a little from `color` while the pointer is
  /// over a flat widget: darker for light colours, lighter for dark ones.
  static FXColor getEnterColor(FXColor color);
};
