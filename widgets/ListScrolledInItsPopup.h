// The list of a popup made when first needed: it scrolls a row into view
// only on the server, so the first time the program or the keys move its
// current row while the popup is not yet made, the popup is made, and the
// list scrolls from where a list made with its owner would be.
#pragma once

#include "base/FoxCompat.h"

class PopupCreatedWhenPosted;

class ListScrolledInItsPopup : public FXList {
 public:
  ListScrolledInItsPopup(PopupCreatedWhenPosted* popup, FXObject* target, FXSelector selector, FXuint options);
  virtual ~ListScrolledInItsPopup() {}

  virtual void makeItemVisible(FXint index);

 private:
  PopupCreatedWhenPosted* popup;
};
