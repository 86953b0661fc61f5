// One material-class list box of the main window.
#pragma once

#include "model/MaterialTypes.h"
#include "base/FoxCompat.h"

struct ListBoxStruct {
  long index = 0;       ///< the list-box id, equal to the record's position
  long firstIndex = 0;  ///< material-array index of the first entry
  long lastIndex = 0;   ///< of the last entry; below firstIndex when empty
  int tabIndex = 0;     ///< the tab that shows the list box
  int count = 0;        ///< entries that are not separator records
  MaterialTypes::MatType type = MaterialTypes::UNKNOWN;  ///< class given to every entry
  bool inCompositionSearch = false;      ///< takes part in the composition search
  bool compositionInTextSearch = false;  ///< composition searched with the names
  FXString title;                        ///< label syntax, as tab titles
};
