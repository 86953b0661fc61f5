#include <gtest/gtest.h>

#include "widgets/ChangeWidgetColors.h"
#include "widgets/Win10StyleColors.h"

using FoxCompat::fromARGB;

// Colours are written as 0xAARRGGBB and turned into toolkit colours by
// channel, so these hold whatever byte order the toolkit uses.
TEST(ThemeColours, ReadableTextColour) {
  struct Case { FXuint argb; FXColor want; };
  const FXColor black = FXRGB(0, 0, 0), white = FXRGB(255, 255, 255);
  const Case cases[] = {
      {0xFF646464, white},  // luminance exactly 100
      {0xFF656565, black},  {0xFF0000FF, white}, {0xFFFF0000, white},
      {0xFFD4D0C8, black},  {0xFF00FF00, black}, {0xFF000000, white}, {0xFFFFFFFF, black},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChangeWidgetColors::getFontColor(fromARGB(c.argb)), c.want) << std::hex << c.argb;
}

TEST(ThemeColours, HoverColour) {
  struct Case { FXuint in, want; };
  const Case cases[] = {
      {0xFFD4D0C8, 0xFFF3EFE6}, {0xFFC8C8C8, 0xFFE6E6E6}, {0xFFFFFFFF, 0xFFD8D8D8},
      {0xFF1E1E1E, 0xFF666666}, {0xFF000000, 0xFF4D4D4D}, {0xFF0001D8, 0xFF12130A},
      {0xFF300000, 0xFF787878},  // dark: all channels become m + 50 = 98, h = 8
      {0xFFD9D9D9, 0xFFB8B8B8},  // one channel above 216: darker
  };
  for (const Case& c : cases)
    EXPECT_EQ(FoxCompat::toARGB(Win10StyleColors::getEnterColor(fromARGB(c.in))), c.want)
        << std::hex << c.in;
}
