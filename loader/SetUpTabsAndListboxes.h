// Fills the definitions of the 25 material tabs and the 101 list boxes.
#pragma once

#include "loader/ListBoxStruct.h"
#include "loader/TabIDs.h"

class SetUpTabsAndListboxes {
public:
  SetUpTabsAndListboxes() {}
  ~SetUpTabsAndListboxes() {}

  /// Sets title, list boxes and widths of the 25 tabs.
  static void defineTabs(TabIDs::TabStruct* tabs);

  /// Sets id, title, material class and search flags of the 101 list boxes
  /// and the tab of each; tabs must be filled by defineTabs.  Returns true
  /// when every list box was found on a tab (one that is not keeps its
  /// tabIndex).
  static bool defineListBoxes(const TabIDs::TabStruct* tabs, ListBoxStruct* listBoxes);

  /// The first tab that lists the list box, or -1.
  static int findTab(const TabIDs::TabStruct* tabs, long listBoxId);
};
