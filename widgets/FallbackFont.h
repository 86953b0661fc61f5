// The font that stands in for one the window system cannot make (a face
// left empty in the settings file): the program's default font, which the
// main window names at start-up.  Every font made from a description the
// program did not choose itself is made here, so that none ends the program.
#pragma once

#include "base/FoxCompat.h"

class FallbackFont {
public:
  /// The toolkit's own normal font, 9 points: the fallback until the
  /// program names its default, and the font a settings record starts with.
  static FXFontDesc toolkitDefault();

  static void setDefault(const FXFontDesc& desc);
  static const FXFontDesc& getDefault();

  /// Creates `font`; one that cannot be made is made in the default face,
  /// at its own size, weight and slant.  False when it fell back.
  static bool create(FXFont* font);
  /// A new font of `desc`, created as create() does; the caller owns it.
  static FXFont* make(FXApp* app, const FXFontDesc& desc);
  /// The description a font of `desc` is made with (`desc` itself, or the
  /// fallback): what a caller measures with and keeps.
  static FXFontDesc usable(FXApp* app, const FXFontDesc& desc);
};
