// The recently used materials of the Materials menu: 15 pairs of display
// name and plain name, entry 0 the newest, free entries (both empty) at the
// end.  It works on the two arrays the settings keep.
#pragma once

#include "base/FoxCompat.h"

class RecentlyUsedList {
public:
  static constexpr int NUM_ENTRIES = 15;

  /// Puts the material at the top; an entry with the same plain name moves
  /// up, otherwise the oldest entry is lost.
  static void add(FXString* displayNames, FXString* plainNames, const FXString& displayName,
                  const FXString& plainName);
  /// Drops entry n; the later ones move up and the last becomes free.
  static void remove(FXString* displayNames, FXString* plainNames, int n);
  static void clear(FXString* displayNames, FXString* plainNames);
  static bool empty(const FXString* displayNames);
};
