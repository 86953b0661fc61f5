// Which parts of the material array a Search/Report run visits: the
// "Materials to include" checks turned into index ranges of the main
// window's list boxes.
#pragma once

#include <utility>
#include <vector>

#include "model/MaterialTypes.h"

class SearchReportRanges {
public:
  static constexpr int NUM_CLASS_CHECKS = 18;
  static constexpr int NUM_LIST_BOXES = 101;
  static constexpr int USER_MATERIAL_LIST_BOX = 100;
  /// Element records 0 to 102 stand for the periodic-table tab.
  static constexpr long LAST_ELEMENT_INDEX = 102;

  /// Indices of the class checks (positions in the settings text).
  enum Check {
    CURRENT_LIST = 0, ALL_MATERIALS, METAL_ALLOYS, POLYMERS, GLASSES, BORIDES, CARBIDES, CARBONS,
    NITRIDES, SILICIDES, INTERMETALLICS, SALTS, FOODS, WOODS, ELEMENTS, SEMI_SUPER_OPTICAL,
    ORGANICS, OXIDES
  };

  /// The list boxes as the main window holds them (101 entries each).
  struct ListBoxes {
    const long* first = nullptr;
    const long* last = nullptr;
    const MaterialTypes::MatType* type = nullptr;
  };

  /// The ranges, both ends inclusive, in visiting order.
  static std::vector<std::pair<long, long>> ranges(const bool checks[NUM_CLASS_CHECKS],
                                                   const ListBoxes& boxes, long materialCount,
                                                   int currentTab, int currentListBox);

  /// Whether the last range ends where the user-material list ends.
  static bool endsWithUserMaterials(const std::vector<std::pair<long, long>>& ranges,
                                    const ListBoxes& boxes);

  /// The caption of a class check (index 0 without its list name).
  static const char* caption(int check);
};
