// Identifiers of the material-class list boxes of the main window.
#pragma once

#include "base/TextConstant.h"

class ListBoxIDs {
public:
  /// List-box ids 0 to 100; 100 is the user-material list.
  enum LIST_BOX_INDEX : int {
    FIRST_LIST_BOX = 0,
    SALTS_LIST_BOX_B = 86,
    SALTS_LIST_BOX_C = 87,
    USER_MATERIALS_LIST_BOX = 100,
    NUM_LIST_BOXES = 101
  };

  /// Base titles of the two binary-salt-mixture boxes, in label markup.
  static constexpr TextConstant SALTS_LIST_BOX_B_BASE_TITLE{
      "Salts (binary mixtures; CC(Ca(NO2)2)CC-KBr)"};
  static constexpr TextConstant SALTS_LIST_BOX_C_BASE_TITLE{
      "Salts (binary mixtures; CC(KCHO2)CC-CC(LiClO4)CC)"};
};
