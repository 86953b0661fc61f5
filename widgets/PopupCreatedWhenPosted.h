// A popup whose windows are made on the server only when it is first posted
// (or its list first scrolls): a dialog of a hundred drop-down lists would
// otherwise make five windows for each list the user may never open.
#pragma once

#include "base/FoxCompat.h"

class PopupCreatedWhenPosted : public FXPopup {
 public:
  PopupCreatedWhenPosted(FXWindow* owner, FXuint options);
  virtual ~PopupCreatedWhenPosted() {}

  /// Does nothing until the popup has been made once; then as any popup.
  virtual void create();
  /// Makes the popup's windows first, then posts it.
  virtual void popup(FXWindow* grabTo, FXint x, FXint y, FXint w = 0, FXint h = 0);
  /// Makes its windows now, laid out, when its owner is on the server.
  void makeNow();

 private:
  bool made = false;
};
