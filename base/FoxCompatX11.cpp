// The calls to the X server that FOX 1.6 makes no call for (FoxCompat.h).
#include "base/FoxCompat.h"

#include <X11/Xlib.h>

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

}  // namespace FoxCompat
