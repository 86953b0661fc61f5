// The texts in which the Search/Report options keep the window's property
// settings and class checks (searchSettingsStr, searchReportCheckedMaterialTypes):
//   property settings: 52 include/optional digit pairs, 'Z', then per
//     property " lower upper" with 'z' for an empty field (104 blanks);
//   class checks: "%d " for each of the 18 checks.
// They come from the settings file, so reading accepts any text.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class SearchSettingsText {
public:
  static constexpr int NUM_PROPERTIES = 52;
  static constexpr int NUM_CLASS_CHECKS = 18;

  struct PropertyState {
    bool include = false;
    bool optional = false;
    FXString lower;
    FXString upper;
  };

  static FXString writeProperties(const std::vector<PropertyState>& states);
  /// False when the text does not hold the flags (nothing restored); *limitsRead
  /// tells whether the limit texts could be restored too.
  static bool readProperties(const FXString& text, std::vector<PropertyState>* states,
                             bool* limitsRead);

  static FXString writeClassChecks(const bool checks[NUM_CLASS_CHECKS]);
  /// Ticks the checks the text names; false when it ticks none.
  static bool readClassChecks(const FXString& text, bool checks[NUM_CLASS_CHECKS]);
};
