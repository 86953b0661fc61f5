// The calls to the X server that FOX 1.6 makes no call for, and the fonts it
// refuses to make (FoxCompat.h).
#include "base/FoxCompat.h"

#include <X11/Xlib.h>

#include <cstring>

namespace FoxCompat {

void takeWheelOverDisabledChildren(FX::FXWindow* pane) {
  if (!pane->id()) return;
  Display* display = (Display*)pane->getApp()->getDisplay();
  // A passive grab of the wheel buttons: owner events, so that a window of
  // the program that asks for button presses takes the notch as before; the
  // rest, which the server would drop, goes to the pane.
  for (unsigned int button : {Button4, Button5})
    XGrabButton(display, button, AnyModifier, (Window)pane->id(), True, ButtonPressMask | ButtonReleaseMask,
                GrabModeAsync, GrabModeAsync, None, None);
}

bool createFont(FX::FXFont* font, const FX::FXFontDesc& fallback) {
  try {
    font->create();
    return true;
  } catch (const FX::FXResourceException&) {
  }
  FX::FXFontDesc desc;
  font->getFontDesc(desc);
  std::memcpy(desc.face, fallback.face, sizeof(desc.face));
  font->setFontDesc(desc);
  try {
    font->create();
    return false;
  } catch (const FX::FXResourceException&) {
  }
  font->setFontDesc(fallback);
  font->create();
  return false;
}

}  // namespace FoxCompat
