// The history of the quick-search field: the last 15 search texts, entry 0
// the newest, free entries (empty) behind the used ones.  It works on the
// array the settings keep, so that it is saved with them.
#pragma once

#include "base/FoxCompat.h"

class QuickSearchHistory {
public:
  static constexpr int NUM_ENTRIES = 15;
  /// The characters a field that takes a quick-search text holds (the main
  /// window's and a list's search dialog's, as the search dialog's name
  /// field): an entry an old settings file keeps longer goes in cut so.
  static constexpr int FIELD_CHARACTERS = 100;

  /// Puts the text at the top: an entry equal to it (exact compare) moves
  /// up, otherwise the oldest entry is lost.
  static void add(FXString* entries, const FXString& text);
  static void clear(FXString* entries);
  /// The entries before the first free one.
  static int used(const FXString* entries);
};
