// The notice that transport-property data below room temperature may not
// fit the user's material, with a check box to stop it coming back.
#pragma once

#include "base/FoxCompat.h"

class LowTemperatureWarning : public FXDialogBox {
  FXDECLARE(LowTemperatureWarning)

 protected:
  LowTemperatureWarning() {}

 public:
  LowTemperatureWarning(FXTopWindow* owner, FXColor windowBackground, FXColor widgetBackground);
  virtual ~LowTemperatureWarning() {}

  /// True while the check box is unticked: the warning is to be shown again.
  void getData(bool* showAgain) const;
  FXCheckButton* getCheckButton() const { return doNotShowAgain; }

 private:
  FXCheckButton* doNotShowAgain = nullptr;
};
