// A modal window that shows a long explanatory text, read-only, with a
// "Close" button.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class HelpWindow : public FXDialogBox {
  FXDECLARE(HelpWindow)

 protected:
  HelpWindow() {}

 public:
  HelpWindow(FXTopWindow* owner, const FXString& title, const FXString& text, UIColorsStruct colors);
  virtual ~HelpWindow();

  FXText* getTextWidget() const { return text; }

 private:
  FXIcon* icon = nullptr;
  FXText* text = nullptr;
};
