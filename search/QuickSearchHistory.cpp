// Inserting into the quick-search history.
#include "search/QuickSearchHistory.h"

void QuickSearchHistory::add(FXString* entries, const FXString& text) {
  if (entries[0] == text) return;
  int last = NUM_ENTRIES - 1;  // the entry that is overwritten by the move
  for (int k = NUM_ENTRIES - 1; k > 0; --k)
    if (entries[k] == text) {
      last = k;
      break;
    }
  for (int k = last; k > 0; --k) entries[k] = entries[k - 1];
  entries[0] = text;
}

void QuickSearchHistory::clear(FXString* entries) {
  for (int k = 0; k < NUM_ENTRIES; ++k) entries[k] = FXString();
}

int QuickSearchHistory::used(const FXString* entries) {
  int n = 0;
  while (n < NUM_ENTRIES && !entries[n].empty()) ++n;
  return n;
}
