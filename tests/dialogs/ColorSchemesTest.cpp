// The colour dialog's schemes and random history, without a display.
#include <gtest/gtest.h>

#include "dialogs/ColorSchemes.h"
#include "dialogs/RandomColorHistory.h"

namespace {

// Checks the colour dialog's preset table and its history of random colour sets by calling both
// directly, with no window opened. The scheme tests copy a scheme's wells into an array and
// compare them with fixed colours, then check that each scheme's preset number lies in the allowed
// range. The history tests push whole sets and walk with older() and newer(), where cursor 0 is
// the newest set and a larger cursor is an older one.
TEST(ColorSchemes, SchemesTakeTheirElementColoursFromTheirPreset) {
  FXColor c[ColorSchemes::NUM_WELLS];
  ColorSchemes::schemeColors(ColorSchemes::SCHEMES[3], c);  // "Blue", preset 5
  EXPECT_STREQ(ColorSchemes::SCHEMES[3].caption, "Blue");
  EXPECT_EQ(c[ColorSchemes::WINDOW_WELL], FXRGB(60, 140, 185));
  EXPECT_EQ(c[ColorSchemes::WIDGET_WELL], FXRGB(15, 30, 95));
  EXPECT_EQ(c[ColorSchemes::GAS_WELL], FXRGB(110, 205, 135));
  EXPECT_EQ(c[ColorSchemes::LIQUID_WELL], FXRGB(170, 100, 104));
  EXPECT_EQ(c[ColorSchemes::SOLID_WELL], FXRGB(220, 215, 190));
  EXPECT_EQ(c[ColorSchemes::HIGHLIGHT_WELL], FXRGB(0, 100, 0));
  for (const ColorSchemes::Scheme& s : ColorSchemes::SCHEMES) {
    EXPECT_GE(s.elementPreset, 1) << s.caption;
    EXPECT_LE(s.elementPreset, ColorSchemes::NUM_ELEMENT_PRESETS) << s.caption;
  }
}

TEST(ColorSchemes, DefaultsArePresetOneAndTheLightGreenHighlight) {
  EXPECT_EQ(ColorSchemes::DEFAULT_GAS, ColorSchemes::GAS_COLORS[0]);
  EXPECT_EQ(ColorSchemes::DEFAULT_LIQUID, ColorSchemes::LIQUID_COLORS[0]);
  EXPECT_EQ(ColorSchemes::DEFAULT_SOLID, ColorSchemes::SOLID_COLORS[0]);
  EXPECT_EQ(FXREDVAL(ColorSchemes::DEFAULT_HIGHLIGHT), 220);
  EXPECT_EQ(FXGREENVAL(ColorSchemes::DEFAULT_HIGHLIGHT), 255);
  EXPECT_EQ(FXBLUEVAL(ColorSchemes::DEFAULT_HIGHLIGHT), 220);
}

// Fills the set with colours that tell which set and which well they belong to: n is split over
// red and green, the well index goes into blue. Set 51 starts with (51, 0, 0). The caller's array
// is overwritten, also when only the returned first colour is wanted.
FXColor setOf(int n, FXColor set[ColorSchemes::NUM_WELLS]) {
  for (int i = 0; i < ColorSchemes::NUM_WELLS; ++i) set[i] = FXRGB(n % 256, n / 256, i);
  return set[0];
}

TEST(RandomColorHistory, OneSetCanBeShownAgainButHasNoOlderOne) {
  RandomColorHistory history;
  // -1 marks a history without sets; the first push moves the cursor to 0.
  EXPECT_EQ(history.getCursor(), -1);
  FXColor set[ColorSchemes::NUM_WELLS];
  history.draw(set);
  for (FXColor c : set) EXPECT_EQ(FXALPHAVAL(c), 255);
  history.push(set);
  EXPECT_EQ(history.getCursor(), 0);
  // With a single set there is nothing older, so the step must leave the cursor at 0.
  history.older();
  EXPECT_EQ(history.getCursor(), 0);
  EXPECT_FALSE(history.hasOlder());
  EXPECT_FALSE(history.hasNewer());
  EXPECT_EQ(history.current()[0], set[0]);
}

TEST(RandomColorHistory, KeepsTheNewestFiftyAndStopsAtTheEnds) {
  RandomColorHistory history;
  FXColor set[ColorSchemes::NUM_WELLS];
  // One push more than the history holds, from one array that is refilled each time, so the checks
  // below pass only if push keeps its own copy of the colours.
  for (int n = 1; n <= 51; ++n) {
    setOf(n, set);
    history.push(set);
  }
  EXPECT_EQ(history.getCount(), RandomColorHistory::CAPACITY);
  EXPECT_EQ(history.current()[0], setOf(51, set));
  // Sixty steps are more than the fifty sets, so the cursor has to stop at the oldest, index 49.
  // Counting back from set 51 at index 0, that is set 51 - 49 = 2.
  for (int i = 0; i < 60; ++i) history.older();
  EXPECT_EQ(history.getCursor(), 49);
  EXPECT_EQ(history.current()[0], setOf(2, set));  // set 1 was dropped
  EXPECT_FALSE(history.hasOlder());
  EXPECT_TRUE(history.hasNewer());
  for (int i = 0; i < 60; ++i) history.newer();
  EXPECT_EQ(history.getCursor(), 0);
}

}  // namespace
