// The colour of the SOLIDWORKS material being started: every change of the
// colour well reaches the owner at once as message ID_MATERIAL_COLOR.
#pragma once

#include "base/FoxCompat.h"

class SolidWorksColorWindow : public FXDialogBox {
  FXDECLARE(SolidWorksColorWindow)

public:
  /// The owner's message for a colour change (sent by number).
  static constexpr FXSelector ID_MATERIAL_COLOR = 100;

  /// Colours are 0xAARRGGBB.
  SolidWorksColorWindow(FXWindow* owner, FXuint startColor, FXuint windowColor, FXuint widgetColor);
  FXColorWell* getWell() const { return well; }

protected:
  SolidWorksColorWindow() {}

private:
  FXColorWell* well = nullptr;
};
