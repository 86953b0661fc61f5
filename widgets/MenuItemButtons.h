// Check and radio items of the menus: check and radio buttons placed in a
// menu pane (toggling one leaves the menu open), their boxes in one column
// at the pane's left edge and their texts left-aligned beside them.
#pragma once

#include "base/FoxCompat.h"

class MenuItemButtons {
public:
  /// Layout options of such an item: filling the pane's width, box first,
  /// text at the left.
  static constexpr FXuint ITEM_OPTIONS = JUSTIFY_LEFT | ICON_BEFORE_TEXT | LAYOUT_FILL_X;

  static FXCheckButton* addCheck(FXComposite* pane, const FXString& text, FXObject* target = nullptr,
                                 FXSelector id = 0);
  static FXRadioButton* addRadio(FXComposite* pane, const FXString& text, FXObject* target = nullptr,
                                 FXSelector id = 0);
};
