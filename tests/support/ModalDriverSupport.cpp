/*
 * Answers modal dialogs from inside the event loop, where the code that opened them is blocked. A
 * timer looks at the current modal window every 20 ms and hands it to the action at the front of
 * the queue if the class name matches. Expectations are therefore met strictly in the order they
 * were queued. The free functions share one Driver, which holds the queue and the count of
 * unexpected dialogs.
 */
#include "support/ModalDriverSupport.h"

#include <chrono>
#include <cstdio>
#include <deque>

#include "support/GuiTestSupport.h"

namespace ModalDriver {
namespace {

struct Expectation {
  std::string className;
  Action action;
};

class Driver : public FXObject {
  FXDECLARE(Driver)
 public:
  enum { ID_TICK = 1 };
  std::deque<Expectation> queue;
  int unexpectedCount = 0;
  FXWindow* strayWindow = nullptr;
  std::chrono::steady_clock::time_point straySince;
  bool armed = false;

  void arm() {
    // At most one timer is pending. Before the application exists nothing is armed, and a later
    // expect() or reset() has to start the ticking.
    if (armed || !FXApp::instance()) return;
    armed = true;
    FXApp::instance()->addTimeout(this, ID_TICK, 20);
  }

  long onTick(FXObject*, FXSelector, void*) {
    // Cleared before the action runs, so an expect() made inside it can arm a new tick for a
    // dialog the action itself opens.
    armed = false;
    FXApp* app = FXApp::instance();
    FXWindow* modal = app->getModalWindow();
    // The start-up splash (a plain FXMainWindow) is modal only while the
    // loader pumps its events; a slow load keeps it up for seconds, and it
    // is no dialog a test answers.
    const bool splash = modal && modal->getMetaClass() == FXMETACLASS(FXMainWindow);
    if (modal && !splash && modal->shown() && modal->isMemberOf(FXMETACLASS(FXTopWindow))) {
      if (!queue.empty() && queue.front().className == modal->getClassName()) {
        // Copied and removed first, since the action may change the queue or run events that bring
        // the next tick.
        Expectation next = queue.front();
        queue.pop_front();
        strayWindow = nullptr;
        next.action(static_cast<FXTopWindow*>(modal));
      } else if (modal != strayWindow) {
        strayWindow = modal;
        straySince = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - straySince > std::chrono::seconds(2)) {
        ++unexpectedCount;
        // Say which window it was: the count alone leaves a failure under load unexplained.
        std::fprintf(stderr, "ModalDriver: closing unexpected %s \"%s\" (waiting for %s)\n", modal->getClassName(),
                     static_cast<FXTopWindow*>(modal)->getTitle().text(),
                     queue.empty() ? "nothing" : queue.front().className.c_str());
        strayWindow = nullptr;
        // Ends the dialog's modal loop with result 0, so the blocked caller continues.
        app->stopModal(modal, 0);
      }
    }
    arm();
    return 1;
  }
};

FXDEFMAP(Driver) DriverMap[] = {FXMAPFUNC(SEL_TIMEOUT, Driver::ID_TICK, Driver::onTick)};
FXIMPLEMENT(Driver, FXObject, DriverMap, ARRAYNUMBER(DriverMap))

Driver& driver() {
  // Never deleted, as a pending timeout keeps a pointer to it.
  static Driver* d = new Driver;
  return *d;
}

// Depth first, one line per label; buttons are labels in FOX, so their captions are included.
void collect(FXWindow* w, std::string& out) {
  if (w->isMemberOf(FXMETACLASS(FXLabel))) {
    out += static_cast<FXLabel*>(w)->getText().text();
    out += "\n";
  }
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) collect(c, out);
}

}  // namespace

void expect(const std::string& className, Action action) {
  driver().queue.push_back({className, std::move(action)});
  driver().arm();
}

int unexpected() { return driver().unexpectedCount; }

int pending() { return (int)driver().queue.size(); }

// The armed flag stays as it is, because a timer already pending is not removed.
void reset() {
  driver().queue.clear();
  driver().unexpectedCount = 0;
  driver().strayWindow = nullptr;
  driver().arm();
}

std::string textOf(FXWindow* window) {
  std::string out;
  if (window) collect(window, out);
  return out;
}

void accept(FXTopWindow* modal) { modal->handle(modal, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr); }

void cancel(FXTopWindow* modal) { modal->handle(modal, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr); }

void clickYes(FXTopWindow* modal) {
  modal->handle(modal, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_YES), nullptr);
}

void clickNo(FXTopWindow* modal) {
  modal->handle(modal, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_NO), nullptr);
}

void expectMessageBox(std::string* title, std::string* text, const char* screenshot) {
  // The action runs later, so title and text must still exist then. Both are read before accept()
  // closes the box.
  expect("FXMessageBox", [title, text, screenshot](FXTopWindow* box) {
    if (title) *title = box->getTitle().text();
    if (text) *text = textOf(box);
    if (screenshot) {
      GuiTest::runUntilMappedAndIdle(box);
      GuiTest::screenshotWhenAsked(screenshot);
    }
    accept(box);
  });
}

void chooseFile(FXTopWindow* modal, const std::string& path) {
  // The cast is unchecked: the expectation must name a file dialog class.
  static_cast<FXFileDialog*>(modal)->setFilename(path.c_str());
  accept(modal);
}

}  // namespace ModalDriver
