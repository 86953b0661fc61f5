// A notch of the mouse wheel as the X server makes it: the pointer moved
// over a window, then button 4 or 5 pressed and released through the XTEST
// extension, so that the server picks the window the press goes to, as it
// does for a real wheel (an event sent to a window straight is taken by that
// window whatever it asks for).  The XTEST client library is loaded when
// first needed; only its run-time part is installed with the X libraries.
#pragma once

#include <dlfcn.h>

#include <X11/Xlib.h>

#include "base/FoxCompat.h"

namespace ServerWheel {

/// Whether the server takes made-up pointer input (XTEST, in every Xvfb).
inline bool available(FXApp* app) {
  typedef int (*QueryExtension)(Display*, int*, int*, int*, int*);
  static void* library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!library) return false;
  QueryExtension query = (QueryExtension)dlsym(library, "XTestQueryExtension");
  int event = 0, error = 0, major = 0, minor = 0;
  return query && query((Display*)app->getDisplay(), &event, &error, &major, &minor);
}

/// One notch over the middle of `window`: towards the user (down the
/// page) when `down`, else away.  False when the server takes no such input.
inline bool turnOver(FXWindow* window, bool down) {
  typedef int (*FakeButton)(Display*, unsigned int, int, unsigned long);
  FXApp* app = window->getApp();
  if (!available(app)) return false;
  static FakeButton fake = (FakeButton)dlsym(dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL),
                                             "XTestFakeButtonEvent");
  Display* display = (Display*)app->getDisplay();
  FXint x = 0, y = 0;
  window->translateCoordinatesTo(x, y, app->getRootWindow(), window->getWidth() / 2,
                                 window->getHeight() / 2);
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
  XSync(display, False);
  const unsigned int button = down ? Button5 : Button4;
  fake(display, button, True, CurrentTime);
  fake(display, button, False, CurrentTime);
  XSync(display, False);
  return true;
}

}  // namespace ServerWheel
