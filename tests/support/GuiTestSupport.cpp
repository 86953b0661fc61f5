#include "support/GuiTestSupport.h"

#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <deque>
#include <string>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

extern char** environ;

namespace GuiTest {

FXApp* g_app = nullptr;

FXApp* app() { return g_app; }

namespace {

// Runs queued actions from timeouts, one timeout per action.
class Later : public FXObject {
  FXDECLARE(Later)
 public:
  enum { ID_RUN = 1 };
  std::deque<std::function<void()>> queue;

  long onRun(FXObject*, FXSelector, void*) {
    if (queue.empty()) return 1;
    std::function<void()> action = queue.front();
    queue.pop_front();
    if (!queue.empty()) FXApp::instance()->addTimeout(this, ID_RUN, 1);
    action();
    return 1;
  }
};

FXDEFMAP(Later) LaterMap[] = {FXMAPFUNC(SEL_TIMEOUT, Later::ID_RUN, Later::onRun)};
FXIMPLEMENT(Later, FXObject, LaterMap, ARRAYNUMBER(LaterMap))

Later& later() {
  static Later* l = new Later;
  return *l;
}

}  // namespace

void runLater(int milliseconds, std::function<void()> action) {
  if (!g_app) return;
  later().queue.push_back(std::move(action));
  // FOX keeps one timeout per target and message: a later call reschedules
  // it, and the queued actions then run one per expiry, in order.
  g_app->addTimeout(&later(), Later::ID_RUN, milliseconds > 0 ? milliseconds : 1);
}

FXMainWindow* openOwnerWindow(int x, int y, int width, int height) {
  FXMainWindow* owner =
      new FXMainWindow(app(), "owner", nullptr, nullptr, DECOR_ALL, x, y, width, height);
  owner->create();
  owner->show();
  return owner;
}

bool screenIs(int width, int height) {
  if (!g_app) return false;
  FXWindow* root = g_app->getRootWindow();
  return root->getWidth() == width && root->getHeight() == height;
}

void runEventsFor(int milliseconds) {
  if (!g_app) return;
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    g_app->runWhileEvents();
    g_app->flush(true);
  } while (std::chrono::steady_clock::now() < until);
}

namespace {

int windowsBelow(FXWindow* window) {
  int count = 1;
  for (FXWindow* child = window->getFirst(); child; child = child->getNext()) count += windowsBelow(child);
  return count;
}

bool mapped(FXWindow* window) {
  if (!window->id()) return false;
  XWindowAttributes attributes;
  return XGetWindowAttributes((Display*)g_app->getDisplay(), (Window)window->id(), &attributes) &&
         attributes.map_state == IsViewable;
}

}  // namespace

bool runUntilMappedAndIdle(FXWindow* window, const std::function<bool()>& ready, int limitMilliseconds) {
  if (!g_app) return false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
  do {
    g_app->runWhileEvents();
    g_app->flush(true);
    if (std::chrono::steady_clock::now() >= until) return false;
  } while (!mapped(window) || (ready && !ready()));
  // An idle turn of the loop updates or lays out one widget at most: a turn
  // per widget, twice over, finishes the walk under way and one more.  (A
  // test's own timer, such as the modal driver's, keeps the loop from ever
  // being quiet for as long.)
  const int turns = 2 * windowsBelow(g_app->getRootWindow()) + 64;
  for (int turn = 0; turn < turns; ++turn) g_app->runWhileEvents();
  g_app->flush(true);  // what the server still had to say is queued now
  g_app->runWhileEvents();
  return true;
}

namespace {

Display* display() { return (Display*)g_app->getDisplay(); }

// The server's clock now, in its milliseconds: a property change on a
// window of a connection of our own reports it.  The pointer's events carry
// it as real ones do, so a press long after another is no double click and
// a grab asked for with the event's time is taken.
Time serverTime() {
  static Display* own = XOpenDisplay(DisplayString(display()));
  static Window probe = 0;
  if (!own) return CurrentTime;
  if (!probe) {
    probe = XCreateSimpleWindow(own, DefaultRootWindow(own), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(own, probe, PropertyChangeMask);
  }
  const Atom stamp = XInternAtom(own, "VORU_TEST_TIME", False);
  XChangeProperty(own, probe, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent ev;
  XWindowEvent(own, probe, PropertyChangeMask, &ev);
  return ev.xproperty.time;
}

// Once the server has answered a round trip, what it sent before is in the
// queue; the loop takes it, and then what that asked for on the way.  (Not
// all of it: a turn of the loop ends at the first event it puts aside, an
// exposure, so that it may still be waiting after these rounds.)
void takeWhatTheServerSent() {
  for (int round = 0; round < 2; ++round) {
    g_app->runWhileEvents();
    g_app->flush(true);
  }
  g_app->runWhileEvents();
}

// No hand is quicker than the screen: before the pointer moves, the loop
// has taken what the server sent and the windows have laid themselves out
// again (one layout per idle turn of the loop).
void settle() {
  takeWhatTheServerSent();
  for (int turn = 0; turn < 1000; ++turn) {
    bool layoutDue = false;
    for (FXWindow* shell = g_app->getRootWindow()->getFirst(); shell && !layoutDue; shell = shell->getNext())
      layoutDue = g_app->hasChore(shell, FXSEL(SEL_CHORE, FXShell::ID_LAYOUT));
    if (!layoutDue) break;
    g_app->runWhileEvents();
  }
  takeWhatTheServerSent();
}

// Whether an event like `sent` (the same kind, window, time and place,
// sent by a client) still waits in the program's queue, read or not.
bool stillQueued(const XEvent& sent) {
  struct Search {
    const XEvent* sent;
    bool found;
  } search{&sent, false};
  auto same = [](Display*, XEvent* e, XPointer arg) -> Bool {
    Search* s = reinterpret_cast<Search*>(arg);
    const XButtonEvent &a = e->xbutton, &b = s->sent->xbutton;  // the fields all pointer events share
    s->found = s->found || (a.send_event && a.type == b.type && a.window == b.window && a.time == b.time &&
                            a.x == b.x && a.y == b.y);
    return False;  // the queue stays as it is
  };
  XEvent none;
  XCheckIfEvent(display(), &none, same, reinterpret_cast<XPointer>(&search));
  return search.found;
}

// The loop takes events until the one sent has been handled: what was
// queued before it first, each in its turn, as the loop takes a real
// pointer's events.  A turn of the loop ends at an exposure it puts aside or
// with nothing to do, so that a fixed number of turns left a press now and
// then waiting until after the release, or after the test had closed the
// dialog it was meant for.
void dispatchUntilTaken(const XEvent& sent) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (stillQueued(sent) && std::chrono::steady_clock::now() < until) {
    g_app->runWhileEvents();
    g_app->flush(true);
  }
}

// An event of the pointer or the keyboard for `window`, its fields as the
// server fills them (a button's and a key's event are laid out alike).
XEvent inputEvent(int type, FXWindow* window) {
  XEvent ev;
  std::memset(&ev, 0, sizeof(ev));
  XButtonEvent& b = ev.xbutton;
  b.type = type;
  b.display = display();
  b.window = (Window)window->id();
  b.root = DefaultRootWindow(display());
  b.time = serverTime();
  b.same_screen = True;
  return ev;
}

void sendPointer(FXWindow* window, int type, int x, int y, int button, bool secondOfDouble = false) {
  if (!g_app || !window || !window->id()) return;
  settle();
  XEvent ev = inputEvent(type, window);
  FXint rootX = 0, rootY = 0;
  window->translateCoordinatesTo(rootX, rootY, g_app->getRootWindow(), x, y);
  XButtonEvent& b = ev.xbutton;
  b.x = x;
  b.y = y;
  b.x_root = rootX;
  b.y_root = rootY;
  if (type == ButtonPress && button <= 3) {  // not the wheel
    // The loop takes two presses of a button within its double-click time
    // for a double click, wherever they are: a press of these helpers says
    // it came at least that long after the one before (its release and the
    // pointer's motion keep the server's own time).
    // The second press of a double click comes at once after the first.
    static Time lastPress = 0;
    b.time = secondOfDouble ? lastPress + 1 : FXMAX(b.time, lastPress + (Time)g_app->getClickSpeed() + 1);
    lastPress = b.time;
  }
  long mask = PointerMotionMask;  // motion and button events share these fields
  if (type == EnterNotify) {
    // A crossing event keeps its last fields in other places.
    ev.xcrossing.mode = NotifyNormal;
    ev.xcrossing.detail = NotifyAncestor;
    ev.xcrossing.same_screen = True;
    ev.xcrossing.focus = False;
    ev.xcrossing.state = 0;
    mask = EnterWindowMask;
  } else if (type != MotionNotify) {
    b.button = (unsigned)button;
    if (type == ButtonRelease) b.state = Button1Mask << (button - 1);
    mask = type == ButtonPress ? ButtonPressMask : ButtonReleaseMask;
  }
  XSendEvent(display(), (Window)window->id(), True, mask, &ev);
  g_app->flush(true);  // the server has sent it back: it waits in the queue
  dispatchUntilTaken(ev);
  takeWhatTheServerSent();
}

}  // namespace

void movePointer(FXWindow* window, int x, int y) { sendPointer(window, MotionNotify, x, y, 0); }
void movePointerInto(FXWindow* window, int x, int y) {
  if (!g_app || !window || !window->id()) return;
  FXint rootX = 0, rootY = 0;
  window->translateCoordinatesTo(rootX, rootY, g_app->getRootWindow(), x, y);
  putServerPointer(rootX, rootY);
  sendPointer(window, EnterNotify, x, y, 0);
  movePointer(window, x, y);
}

void serverPointer(int* rootX, int* rootY) {
  *rootX = *rootY = 0;
  if (!g_app) return;
  Window root = 0, child = 0;
  int x = 0, y = 0;
  unsigned int buttons = 0;
  if (XQueryPointer(display(), DefaultRootWindow(display()), &root, &child, rootX, rootY, &x, &y, &buttons) != True)
    *rootX = *rootY = 0;
}

void putServerPointer(int rootX, int rootY) {
  if (!g_app) return;
  XWarpPointer(display(), None, DefaultRootWindow(display()), 0, 0, 0, 0, rootX, rootY);
  g_app->flush(true);
}
void pressPointer(FXWindow* window, int x, int y, int button) { sendPointer(window, ButtonPress, x, y, button); }
void releasePointer(FXWindow* window, int x, int y, int button) {
  sendPointer(window, ButtonRelease, x, y, button);
}

void clickPointer(FXWindow* window, int x, int y) {
  pressPointer(window, x, y);
  releasePointer(window, x, y);
}

void doubleClickPointer(FXWindow* window, int x, int y) {
  clickPointer(window, x, y);
  sendPointer(window, ButtonPress, x, y, 1, true);
  releasePointer(window, x, y);
}

void turnWheel(FXWindow* window, int notches) {
  if (!window) return;
  const int x = window->getWidth() / 2, y = window->getHeight() / 2;
  // The loop sends the wheel's buttons to the window the pointer is in.
  sendPointer(window, EnterNotify, x, y, 0);
  const int button = notches > 0 ? 4 : 5;
  for (int n = 0; n < (notches < 0 ? -notches : notches); ++n) {
    pressPointer(window, x, y, button);
    releasePointer(window, x, y, button);
  }
}

void clickAt(FXWindow* window, int x, int y) { clickPointer(window, x, y); }

std::vector<unsigned long> cursorsShownWhile(FXWindow* window, const std::function<void()>& action) {
  std::vector<unsigned long> shown;
  if (!g_app || !window) return shown;
  // A connection of its own, whose events the program's loop never sees.
  Display* d = XOpenDisplay(DisplayString(static_cast<Display*>(g_app->getDisplay())));
  int events = 0, errors = 0;
  if (!d) return shown;
  if (!XFixesQueryExtension(d, &events, &errors)) {
    XCloseDisplay(d);
    return shown;
  }
  FXint x = 0, y = 0;
  window->translateCoordinatesTo(x, y, g_app->getRootWindow(), window->getWidth() / 2, window->getHeight() / 2);
  const Window root = DefaultRootWindow(d);
  XWarpPointer(d, None, root, 0, 0, 0, 0, x, y);
  XFixesSelectCursorInput(d, root, XFixesDisplayCursorNotifyMask);
  XSync(d, False);
  if (XFixesCursorImage* image = XFixesGetCursorImage(d)) {
    shown.push_back(image->cursor_serial);
    XFree(image);
  }
  while (XPending(d)) {  // the pointer's own way in
    XEvent e;
    XNextEvent(d, &e);
  }
  action();
  // Whatever the program asked of the server is done before it is read.
  g_app->flush(true);
  XSync(d, False);
  while (XPending(d)) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == events + XFixesCursorNotify)
      shown.push_back(reinterpret_cast<XFixesCursorNotifyEvent*>(&e)->cursor_serial);
  }
  XCloseDisplay(d);
  return shown;
}

bool isViewable(FXWindow* window) { return g_app && window && mapped(window); }

namespace {

// Calls `seen` with every pixel of the window's rectangle (x0, y0, width,
// height) the server shows, as FXColor; false when none can be read.
bool forEachPixel(FXWindow* window, int x0, int y0, int width, int height,
                  const std::function<void(FXColor)>& seen) {
  if (!isViewable(window)) return false;
  FXint x = 0, y = 0;
  window->translateCoordinatesTo(x, y, g_app->getRootWindow(), x0, y0);
  FXWindow* root = g_app->getRootWindow();
  const int left = FXMAX(x, 0), top = FXMAX(y, 0);
  const int right = FXMIN(x + width, root->getWidth());
  const int bottom = FXMIN(y + height, root->getHeight());
  if (right <= left || bottom <= top) return false;
  g_app->flush(true);
  XImage* image = XGetImage(display(), DefaultRootWindow(display()), left, top, (unsigned)(right - left),
                            (unsigned)(bottom - top), AllPlanes, ZPixmap);
  if (!image) return false;
  for (int j = 0; j < bottom - top; ++j)
    for (int i = 0; i < right - left; ++i) {
      const unsigned long p = XGetPixel(image, i, j);
      seen(FXRGB((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff));
    }
  XDestroyImage(image);
  return true;
}

bool forEachPixel(FXWindow* window, const std::function<void(FXColor)>& seen) {
  return window && forEachPixel(window, 0, 0, window->getWidth(), window->getHeight(), seen);
}

}  // namespace

FXColor pixelOnScreen(FXWindow* window, int x, int y) {
  FXColor color = 0;
  forEachPixel(window, x, y, 1, 1, [&color](FXColor c) { color = c; });
  return color;
}

int countPixels(FXWindow* window, FXColor color) {
  int n = 0;
  const FXColor wanted = FXRGB(FXREDVAL(color), FXGREENVAL(color), FXBLUEVAL(color));
  return forEachPixel(window, [&](FXColor c) { n += c == wanted; }) ? n : -1;
}

int countPixelsOtherThan(FXWindow* window, std::initializer_list<FXColor> colors) {
  int n = 0;
  return forEachPixel(window, [&](FXColor c) {
           bool listed = false;
           for (FXColor k : colors) listed = listed || c == FXRGB(FXREDVAL(k), FXGREENVAL(k), FXBLUEVAL(k));
           n += !listed;
         })
             ? n
             : -1;
}

std::vector<FXColor> pixelsOnScreen(FXWindow* window, int x, int y, int width, int height) {
  std::vector<FXColor> pixels;
  pixels.reserve((size_t)FXMAX(width, 0) * (size_t)FXMAX(height, 0));
  if (!forEachPixel(window, x, y, width, height, [&](FXColor c) { pixels.push_back(c); }) ||
      pixels.size() != (size_t)width * (size_t)height)
    pixels.clear();
  return pixels;
}

std::string clipboardThroughServer(int limitMilliseconds) {
  if (!g_app) return std::string();
  // A connection of its own, as another program has.
  Display* other = XOpenDisplay(DisplayString(display()));
  if (!other) return std::string();
  const Window requestor = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(other, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(other, "UTF8_STRING", False);
  const Atom into = XInternAtom(other, "VORU_TEST_PASTE", False);
  XConvertSelection(other, clipboard, utf8, into, requestor, CurrentTime);
  XFlush(other);
  std::string text;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
  bool answered = false;
  while (!answered && std::chrono::steady_clock::now() < until) {
    g_app->runWhileEvents();  // the owner answers the request in its loop
    g_app->flush(true);
    XEvent ev;
    while (XCheckTypedWindowEvent(other, requestor, SelectionNotify, &ev)) {
      answered = true;
      if (ev.xselection.property == None) break;
      Atom type = None;
      int format = 0;
      unsigned long count = 0, left = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(other, requestor, into, 0, 1L << 24, True, AnyPropertyType, &type, &format, &count,
                             &left, &data) == Success &&
          data) {
        text.assign((const char*)data, count * (size_t)(format / 8));
        XFree(data);
      }
    }
    if (!answered) usleep(2000);
  }
  XDestroyWindow(other, requestor);
  XCloseDisplay(other);
  return text;
}

bool saveScreenshot(const char* pngPath) {
  if (!g_app) return false;
  g_app->flush(true);
  char* args[] = {(char*)"import", (char*)"-window", (char*)"root", (char*)pngPath, nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "import", nullptr, nullptr, args, environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const char* screenshotDir() { return std::getenv("VORU_SCREENSHOT_DIR"); }

void screenshotWhenAsked(const char* fileName) {
  if (const char* dir = screenshotDir()) saveScreenshot((std::string(dir) + "/" + fileName).c_str());
}

}  // namespace GuiTest

namespace GuiTest {

namespace {

// One key event of `keysym` sent through the server to the shell of
// `window`, which the loop gives to the shell's focused widget as it gives
// a real key; false when the server's keyboard has no key for it.
bool sendKey(FXWindow* window, int type, FXuint keysym, FXuint state) {
  if (!g_app || !window || !window->id()) return false;
  FXWindow* shell = window->getShell();
  const KeyCode code = XKeysymToKeycode(display(), (KeySym)keysym);
  if (!code) return false;
  XEvent ev = inputEvent(type, shell);
  ev.xkey.state = state;
  ev.xkey.keycode = code;
  XSendEvent(display(), (Window)shell->id(), True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &ev);
  g_app->flush(true);
  dispatchUntilTaken(ev);
  takeWhatTheServerSent();
  return true;
}

// The shell of `window` takes the keyboard's focus, as when the user
// clicks into it.
void focusShell(FXWindow* window) {
  FXWindow* shell = window->getShell();
  XEvent ev;
  std::memset(&ev, 0, sizeof(ev));
  ev.xfocus.type = FocusIn;
  ev.xfocus.display = display();
  ev.xfocus.window = (Window)shell->id();
  ev.xfocus.mode = NotifyNormal;
  ev.xfocus.detail = NotifyNonlinear;
  XSendEvent(display(), (Window)shell->id(), False, FocusChangeMask, &ev);
  g_app->flush(true);
  takeWhatTheServerSent();
}

}  // namespace

bool pressKey(FXWindow* window, FXuint keysym, FXuint state) {
  if (!g_app || !window || !window->id()) return false;
  settle();
  focusShell(window);
  const unsigned int xState = ((state & SHIFTMASK) ? ShiftMask : 0) | ((state & CONTROLMASK) ? ControlMask : 0);
  return sendKey(window, KeyPress, keysym, xState) && sendKey(window, KeyRelease, keysym, xState);
}

bool typeText(FXWindow* window, const std::string& text) {
  for (char c : text) {
    const KeySym sym = (KeySym)(unsigned char)c;
    const KeyCode code = XKeysymToKeycode(display(), sym);
    // A character on the key's second level needs Shift.
    const bool shifted = code && XkbKeycodeToKeysym(display(), code, 0, 0) != sym;
    if (!pressKey(window, (FXuint)sym, shifted ? SHIFTMASK : 0)) return false;
  }
  return true;
}

void clickCloseBox(FXTopWindow* window) {
  if (!g_app || !window || !window->id()) return;
  settle();
  XEvent ev;
  std::memset(&ev, 0, sizeof(ev));
  ev.xclient.type = ClientMessage;
  ev.xclient.display = display();
  ev.xclient.window = (Window)window->id();
  ev.xclient.message_type = XInternAtom(display(), "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = (long)XInternAtom(display(), "WM_DELETE_WINDOW", False);
  ev.xclient.data.l[1] = (long)serverTime();
  XSendEvent(display(), (Window)window->id(), False, NoEventMask, &ev);
  g_app->flush(true);
  takeWhatTheServerSent();
}

}  // namespace GuiTest
