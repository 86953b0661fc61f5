/*
 * Finds neighbouring list boxes that share a column and looks up a list's partner among the pairs
 * collected.
 */
#include "app/VoruStackedLists.h"

int VoruStackedLists::collect(const TabIDs::TabStruct* tabs, Pair pairs[MAX_PAIRS]) {
  int n = 0;
  for (int t = 0; t < TabIDs::NUM_TABS; ++t) {
    const TabIDs::TabStruct& tab = tabs[t];
    const int k = tab.numListBoxes < TabIDs::MAX_LIST_BOXES_PER_TAB
                      ? tab.numListBoxes
                      : TabIDs::MAX_LIST_BOXES_PER_TAB;
    // Widths 30, 0, 0 make one pair, the first two: the last 0 follows no positive width.
    for (int i = 0; i + 1 < k && n < MAX_PAIRS; ++i)
      if (tab.widths[i] > 0 && tab.widths[i + 1] == 0)
        pairs[n++] = Pair{tab.listBoxIds[i], tab.listBoxIds[i + 1]};
  }
  return n;
}

int VoruStackedLists::find(const Pair* pairs, int numPairs, int listBoxId, bool upper) {
  for (int i = 0; i < numPairs; ++i)
    if ((upper ? pairs[i].upper : pairs[i].lower) == listBoxId) return i;
  return -1;
}
