// Moving entries of the recently used list.
#include "app/RecentlyUsedList.h"

// Keeps two parallel arrays in step as one list with the newest entry first. Entries are matched
// by plain name alone, so adding a known material also refreshes its display name.
void RecentlyUsedList::add(FXString* displayNames, FXString* plainNames,
                           const FXString& displayName, const FXString& plainName) {
  int last = NUM_ENTRIES - 1;  // the entry the move overwrites
  for (int k = 0; k < NUM_ENTRIES; ++k)
    if (plainNames[k] == plainName) {
      last = k;
      break;
    }
  // Runs from the back so that no entry is overwritten before it is copied. A match at 3 moves
  // entries 0 to 2 down and leaves 4 onwards alone.
  for (int k = last; k > 0; --k) {
    displayNames[k] = displayNames[k - 1];
    plainNames[k] = plainNames[k - 1];
  }
  displayNames[0] = displayName;
  plainNames[0] = plainName;
}

void RecentlyUsedList::remove(FXString* displayNames, FXString* plainNames, int n) {
  if (n < 0 || n >= NUM_ENTRIES) return;
  for (int k = n; k < NUM_ENTRIES - 1; ++k) {
    displayNames[k] = displayNames[k + 1];
    plainNames[k] = plainNames[k + 1];
  }
  displayNames[NUM_ENTRIES - 1] = FXString();
  plainNames[NUM_ENTRIES - 1] = FXString();
}

void RecentlyUsedList::clear(FXString* displayNames, FXString* plainNames) {
  for (int k = 0; k < NUM_ENTRIES; ++k) displayNames[k] = plainNames[k] = FXString();
}

bool RecentlyUsedList::empty(const FXString* displayNames) {
  for (int k = 0; k < NUM_ENTRIES; ++k)
    if (!displayNames[k].empty()) return false;
  return true;
}

