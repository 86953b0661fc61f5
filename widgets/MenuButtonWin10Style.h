// A flat tool button: no visible border, and a hover colour while the
// pointer is over it.
#pragma once

#include "base/FoxCompat.h"

class MenuButtonWin10Style : public FXButton {
  FXDECLARE(MenuButtonWin10Style)

 protected:
  MenuButtonWin10Style() {}

 public:
  MenuButtonWin10Style(FXComposite* parent, const FXString& text, FXIcon* icon = nullptr,
                       FXObject* target = nullptr, FXSelector selector = 0,
                       FXuint options = BUTTON_NORMAL, FXint x = 0, FXint y = 0, FXint w = 0,
                       FXint h = 0, FXint padLeft = DEFAULT_PAD, FXint padRight = DEFAULT_PAD,
                       FXint padTop = DEFAULT_PAD, FXint padBottom = DEFAULT_PAD);
  virtual ~MenuButtonWin10Style() {}

  long onEnter(FXObject* sender, FXSelector sel, void* ptr);
  long onLeave(FXObject* sender, FXSelector sel, void* ptr);
};
