#include "support/GuiTestSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

// A pointer event at (x, y) of the window; the crossing and button events
// of Xlib share these fields, in the same places.
XEvent pointerEvent(int type, Display* display, FXWindow* window, int x, int y, int rootX, int rootY) {
  XEvent event{};
  event.xbutton.type = type;
  event.xbutton.display = display;
  event.xbutton.window = (Window)window->id();
  event.xbutton.root = DefaultRootWindow(display);
  event.xbutton.x = x;
  event.xbutton.y = y;
  event.xbutton.x_root = rootX;
  event.xbutton.y_root = rootY;
  return event;
}

// Button events sent to the window through the server, which hands them
// back to the loop as it does the user's.
void sendButton(FXWindow* window, int x, int y, unsigned int button, int times) {
  if (!g_app || !window->id()) return;
  Display* display = (Display*)g_app->getDisplay();
  FXint rootX = 0, rootY = 0;
  window->translateCoordinatesTo(rootX, rootY, g_app->getRootWindow(), x, y);
  // The pointer comes into the window first: the loop sends the buttons,
  // the wheel's among them, to the window the pointer is in.
  XEvent enter = pointerEvent(EnterNotify, display, window, x, y, rootX, rootY);
  enter.xcrossing.mode = NotifyNormal;
  enter.xcrossing.detail = NotifyAncestor;
  enter.xcrossing.same_screen = True;
  XSendEvent(display, (Window)window->id(), True, EnterWindowMask, &enter);
  for (int n = 0; n < times; ++n) {
    for (int type : {ButtonPress, ButtonRelease}) {
      XEvent event = pointerEvent(type, display, window, x, y, rootX, rootY);
      event.xbutton.button = button;
      event.xbutton.same_screen = True;
      XSendEvent(display, (Window)window->id(), True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                 &event);
    }
  }
  XSync(display, False);
  g_app->runWhileEvents();
}

}  // namespace

void turnWheel(FXWindow* window, int notches) {
  sendButton(window, window->getWidth() / 2, window->getHeight() / 2, notches > 0 ? Button4 : Button5,
             notches < 0 ? -notches : notches);
}

void clickAt(FXWindow* window, int x, int y) { sendButton(window, x, y, Button1, 1); }

FXColor pixelOnScreen(FXWindow* window, int x, int y) {
  if (!g_app || !window->id()) return 0;
  Display* display = (Display*)g_app->getDisplay();
  XImage* image = XGetImage(display, (Window)window->id(), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  // A channel of the pixel by its mask, scaled to 8 bits.
  auto channel = [pixel](unsigned long mask) {
    if (mask == 0) return 0u;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long top = mask >> shift;
    return (unsigned)(((pixel & mask) >> shift) * 255 / top);
  };
  const FXColor color = FXRGB(channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask));
  XDestroyImage(image);
  return color;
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
