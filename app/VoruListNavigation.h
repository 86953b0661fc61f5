// Keyboard movement through the material lists of a tab: the arrow keys
// wrap around within a list, Left, Right and Tab wrap around the lists.
#pragma once

class VoruListNavigation {
public:
  /// The row Up (up true) or Down selects in a list of numRows rows whose
  /// current row is `current` (-1 for none): one row up or down, wrapping
  /// at both ends, so that from no row Up reaches the last and Down the
  /// first.  -1 for an empty list.
  static int nextRow(int current, int numRows, bool up);

  /// The position of the list that Right or Tab (forward true), or Left or
  /// Shift+Tab, moves to from position `position` of numLists lists,
  /// wrapping at both ends.
  static int nextList(int position, int numLists, bool forward);
};
