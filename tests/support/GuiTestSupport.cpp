#include "support/GuiTestSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <string>

#include <X11/Xlib.h>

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
