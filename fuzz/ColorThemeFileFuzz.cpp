// Fuzz target of the colour theme file reader: any bytes either give six
// opaque colours or are refused, without touching the colours.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "dialogs/ColorThemeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (size_t)ColorThemeFile::MAX_BYTES) size = (size_t)ColorThemeFile::MAX_BYTES;
  const FXColor untouched = FXRGBA(1, 2, 3, 0);
  FXColor colors[ColorThemeFile::NUM_COLORS];
  for (FXColor& c : colors) c = untouched;
  const bool read = ColorThemeFile::parse(reinterpret_cast<const char*>(data), (FXlong)size, colors);
  for (FXColor c : colors)
    if (read ? FXALPHAVAL(c) != 255 : c != untouched) std::abort();
  return 0;
}
