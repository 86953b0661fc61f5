// What the benchmarks of windows share: the one toolkit application on the
// display (run them under tests/support/with_display.sh), the wait until a
// window is on the screen and drawn, and the answering of the modal windows
// a command brings up, each the moment it is up.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "base/FoxCompat.h"

namespace WindowDrawn {

/// The application, opened on $DISPLAY once; null without a display.
inline FXApp* application() {
  static FXApp* app = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (!std::getenv("DISPLAY")) return nullptr;
    app = new FXApp("VoruBench", "VORU");
    static int argc = 1;
    static char name[] = "VoruBench";
    static char* argv[] = {name, nullptr};
    app->init(argc, argv);
    app->create();
  }
  return app;
}

inline bool mapped(FXWindow* window) {
  XWindowAttributes attributes;
  return window->id() &&
         XGetWindowAttributes((Display*)FXApp::instance()->getDisplay(), (Window)window->id(), &attributes) &&
         attributes.map_state == IsViewable;
}

/// Runs the event loop until the window is mapped and the display has
/// nothing more to tell: every expose of it handled, so drawn.  False
/// after `limitMs` without.
/// The events already come are handled as the program's own loop handles
/// them, without a word to the server in between: the toolkit keeps each
/// expose for the painting and hands it back as "no event", so a round trip
/// after each (two: the sync and the map state) would time some 800 round
/// trips for a dialog of 150 drop-down lists, where the program makes none.
/// Once none is left, a pass with nothing queued paints what the exposes
/// asked for, then one sync shows whether the server has more to tell.
inline bool waitUntilDrawn(FXWindow* window, int limitMs = 10000) {
  FXApp* app = FXApp::instance();
  Display* display = (Display*)app->getDisplay();
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  for (;;) {
    app->runWhileEvents();
    const bool late = std::chrono::steady_clock::now() >= until;
    if (XEventsQueued(display, QueuedAfterReading) > 0 && !late) continue;
    app->runWhileEvents();
    app->flush(true);
    if (mapped(window) && XPending(display) == 0) return true;
    if (late) return false;
  }
}

/// The program's main window (of class Window), made in a fresh settings
/// folder so that it has the program's own defaults, shown and drawn;
/// `home` is the folder's mkdtemp pattern, the folder's name after.
template <class Window>
Window* drawnInFreshHome(char* home) {
  if (mkdtemp(home)) setenv("HOME", home, 1);
  Window* window = new Window(application());
  window->create();
  waitUntilDrawn(window);
  return window;
}

/// Answers the modal windows of one command: `answer` is called on each
/// modal top window the moment it is shown (the loop looks every
/// millisecond) and must close it.
class ModalAnswers : public FXObject {
  FXDECLARE(ModalAnswers)
public:
  enum { ID_LOOK = 1 };
  typedef std::function<void(FXTopWindow* modal)> Answer;

  explicit ModalAnswers(Answer a) : answer(std::move(a)) { FXApp::instance()->addTimeout(this, ID_LOOK, 1); }
  ~ModalAnswers() { FXApp::instance()->removeTimeout(this, ID_LOOK); }

  long onLook(FXObject*, FXSelector, void*) {
    FXWindow* modal = FXApp::instance()->getModalWindow();
    if (modal && modal->shown() && modal->isMemberOf(FXMETACLASS(FXTopWindow)))
      answer(static_cast<FXTopWindow*>(modal));
    FXApp::instance()->addTimeout(this, ID_LOOK, 1);
    return 1;
  }

private:
  ModalAnswers() {}
  Answer answer;
};

}  // namespace WindowDrawn

// The one source of a benchmark program includes this header: its message
// map is defined here.
namespace WindowDrawn {
FXDEFMAP(ModalAnswers) ModalAnswersMap[] = {FXMAPFUNC(SEL_TIMEOUT, ModalAnswers::ID_LOOK, ModalAnswers::onLook)};
FXIMPLEMENT(ModalAnswers, FXObject, ModalAnswersMap, ARRAYNUMBER(ModalAnswersMap))
}  // namespace WindowDrawn
