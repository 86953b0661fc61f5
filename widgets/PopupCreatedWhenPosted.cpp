#include "widgets/PopupCreatedWhenPosted.h"

PopupCreatedWhenPosted::PopupCreatedWhenPosted(FXWindow* owner, FXuint options) : FXPopup(owner, options) {}

void PopupCreatedWhenPosted::create() {
  if (made) FXPopup::create();
}

void PopupCreatedWhenPosted::popup(FXWindow* grabTo, FXint x, FXint y, FXint w, FXint h) {
  makeNow();
  FXPopup::popup(grabTo, x, y, w, h);
}

void PopupCreatedWhenPosted::makeNow() {
  if (id() || !getOwner()->id()) return;
  made = true;
  FXPopup::create();
  // Laid out now, as a popup made with its owner is when the owner's layout
  // sizes it: a list inside scrolls its current row into view only once it
  // has its size.
  layout();
}
