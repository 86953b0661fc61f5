// The random colour sets of the colour dialog: the newest 50, with a cursor
// for "Previous Random" (older) and "Next Random" (newer).
#pragma once

#include <random>

#include "dialogs/ColorSchemes.h"

class RandomColorHistory {
public:
  static constexpr int CAPACITY = 50;

  RandomColorHistory();

  /// Six opaque colours, each channel drawn from 0 to 255, in well order.
  void draw(FXColor colors[ColorSchemes::NUM_WELLS]);
  /// Stores a set as the newest and shows it (cursor 0); the oldest of a
  /// full history is dropped.
  void push(const FXColor colors[ColorSchemes::NUM_WELLS]);

  /// One set older / newer, stopping at the ends.
  void older();
  void newer();
  bool hasOlder() const { return cursor < count - 1; }
  bool hasNewer() const { return cursor > 0; }

  int getCount() const { return count; }
  /// The set shown: 0 the newest; -1 before the first set.
  int getCursor() const { return cursor; }
  /// The set at the cursor (opaque black before the first set).
  const FXColor* current() const { return sets[cursor < 0 ? 0 : cursor]; }

private:
  FXColor sets[CAPACITY][ColorSchemes::NUM_WELLS];
  int count;
  int cursor;
  std::mt19937 generator;
};
