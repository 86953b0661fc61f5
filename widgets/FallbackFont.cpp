// The fallback font and the making of fonts from descriptions the program
// did not choose itself (FallbackFont.h).
#include "widgets/FallbackFont.h"

#include <cstring>

namespace {

// Built on first use, so the description is ready even for a caller that comes before
// setDefault().
FXFontDesc& defaultFont() {
  static FXFontDesc desc = FallbackFont::toolkitDefault();
  return desc;
}

}  // namespace

FXFontDesc FallbackFont::toolkitDefault() {
  FXFontDesc desc;
  std::memset(&desc, 0, sizeof(desc));
  // Copies one byte less than the face holds; the zeroed last byte ends the string.
  std::strncpy(desc.face, "Sans", sizeof(desc.face) - 1);
  // In tenths of a point.
  desc.size = 90;
  desc.weight = FXFont::Normal;
  desc.slant = FXFont::Straight;
  desc.setwidth = FXFont::NonExpanded;
  desc.encoding = FONTENCODING_DEFAULT;
  return desc;
}

void FallbackFont::setDefault(const FXFontDesc& desc) { defaultFont() = desc; }

const FXFontDesc& FallbackFont::getDefault() { return defaultFont(); }

bool FallbackFont::create(FXFont* font) { return FoxCompat::createFont(font, defaultFont()); }

// The result of create() is dropped on purpose: a font that fell back is returned like one made as
// asked.
FXFont* FallbackFont::make(FXApp* app, const FXFontDesc& desc) {
  FXFont* font = new FXFont(app, desc);
  create(font);
  return font;
}

// Tries the description on a temporary font and reads back what was made if create() fell back.
FXFontDesc FallbackFont::usable(FXApp* app, const FXFontDesc& desc) {
  FXFont font(app, desc);
  if (create(&font)) return desc;
  FXFontDesc made;
  font.getFontDesc(made);
  return made;
}
