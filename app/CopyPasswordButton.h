// A "Copy" button beside a masked password field: the password is never
// shown, and this button puts it on the clipboard through a hidden field,
// so it can be pasted into a web page.
#pragma once

#include "base/FoxCompat.h"

class CopyPasswordButton : public FXButton {
  FXDECLARE(CopyPasswordButton)

public:
  enum { ID_COPY = FXButton::ID_LAST, ID_LAST };

  /// `hiddenCarrier` holds the password and is never shown.
  CopyPasswordButton(FXComposite* parent, FXTextField* hiddenCarrier);

  long onCmdCopy(FXObject*, FXSelector, void*);

protected:
  CopyPasswordButton() : carrier(nullptr) {}

private:
  FXTextField* carrier;
};
