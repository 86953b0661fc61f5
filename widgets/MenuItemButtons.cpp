/*
 * Makes check and radio buttons with the same ITEM_OPTIONS, so both kinds line up in a pane that
 * owns them.
 */
#include "widgets/MenuItemButtons.h"

FXCheckButton* MenuItemButtons::addCheck(FXComposite* pane, const FXString& text, FXObject* target, FXSelector id) {
  return new FXCheckButton(pane, text, target, id, ITEM_OPTIONS);
}

FXRadioButton* MenuItemButtons::addRadio(FXComposite* pane, const FXString& text, FXObject* target, FXSelector id) {
  return new FXRadioButton(pane, text, target, id, ITEM_OPTIONS);
}
