// Drawing and keeping the random colour sets.
#include "dialogs/RandomColorHistory.h"

// Keeps the colour sets newest first in a fixed array. draw only fills the caller's array; a set
// enters the history through push.
RandomColorHistory::RandomColorHistory() : count(0), cursor(-1), generator(std::random_device{}()) {
  for (auto& set : sets)
    for (FXColor& c : set) c = FXRGB(0, 0, 0);
}

void RandomColorHistory::draw(FXColor colors[ColorSchemes::NUM_WELLS]) {
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < ColorSchemes::NUM_WELLS; ++i) {
    const int red = byte(generator);
    const int green = byte(generator);
    const int blue = byte(generator);
    colors[i] = FXRGB(red, green, blue);
  }
}

void RandomColorHistory::push(const FXColor colors[ColorSchemes::NUM_WELLS]) {
  // Runs from the last row down so that each row is copied before it is overwritten; upwards, row
  // 0 would spread over the whole history.
  for (int r = CAPACITY - 1; r > 0; --r)
    for (int i = 0; i < ColorSchemes::NUM_WELLS; ++i) sets[r][i] = sets[r - 1][i];
  for (int i = 0; i < ColorSchemes::NUM_WELLS; ++i) sets[0][i] = colors[i];
  if (count < CAPACITY) ++count;
  cursor = 0;
}

void RandomColorHistory::older() {
  // Before the first set the limit is -1, so the cursor stays at -1.
  if (cursor < count - 1) ++cursor;
}

void RandomColorHistory::newer() {
  if (cursor > 0) --cursor;
}
