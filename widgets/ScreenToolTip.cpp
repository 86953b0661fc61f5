/*
 * Breaks each tip it is sent into lines that fit the screen, and keeps the last result so that a
 * repeated request costs only a comparison.
 */
#include "widgets/ScreenToolTip.h"

#include "widgets/ScreenTextFit.h"

FXDEFMAP(ScreenToolTip) ScreenToolTipMap[] = {
    FXMAPFUNC(SEL_COMMAND, FXWindow::ID_SETSTRINGVALUE, ScreenToolTip::onCmdSetStringValue),
};

FXIMPLEMENT(ScreenToolTip, FXToolTip, ScreenToolTipMap, ARRAYNUMBER(ScreenToolTipMap))

ScreenToolTip::ScreenToolTip(FXApp* app, FXuint options) : FXToolTip(app, options) {}

long ScreenToolTip::onCmdSetStringValue(FXObject*, FXSelector, void* data) {
  if (!data) return 0;
  const FXString& text = *static_cast<const FXString*>(data);
  // The tip is asked for at every update while it shows: measured once.
  if (text != asked || getFont() != fittedFor) {
    // The text as it was sent is kept, since the fitted one may differ from it and would never
    // match the next request.
    asked = text;
    fittedFor = getFont();
    fitted = ScreenTextFit::fitTip(getApp(), getFont(), FoxCompat::drawableText(text));
  }
  setText(fitted);
  return 1;
}
