// Which list boxes of the material tabs stand below another one: a list
// box whose relative width is 0 directly after one of positive width is
// placed under that one, in the same column.
#pragma once

#include "loader/TabIDs.h"

class VoruStackedLists {
public:
  /// At most one pair per tab position but the last.
  static constexpr int MAX_PAIRS = TabIDs::NUM_TABS * (TabIDs::MAX_LIST_BOXES_PER_TAB - 1);

  struct Pair {
    int upper;  ///< list-box id of the list on top
    int lower;  ///< list-box id of the list below it
  };

  /// Collects the stacked pairs of all tabs in tab and position order;
  /// returns their number.
  static int collect(const TabIDs::TabStruct* tabs, Pair pairs[MAX_PAIRS]);

  /// Index of the pair whose upper (upper true) or lower list is the list
  /// box, or -1.
  static int find(const Pair* pairs, int numPairs, int listBoxId, bool upper);
};
