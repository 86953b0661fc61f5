/*
 * Asks the popup to make itself before scrolling while the list has no server window yet, that is,
 * while id() is zero.
 */
#include "widgets/ListScrolledInItsPopup.h"

#include "widgets/PopupCreatedWhenPosted.h"

ListScrolledInItsPopup::ListScrolledInItsPopup(PopupCreatedWhenPosted* p, FXObject* target, FXSelector selector,
                                               FXuint options)
    : FXList(p, target, selector, options), popup(p) {}

void ListScrolledInItsPopup::makeItemVisible(FXint index) {
  if (!id()) popup->makeNow();
  FXList::makeItemVisible(index);
}
