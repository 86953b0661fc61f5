#include "support/GuiTestSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <chrono>

extern char** environ;

namespace GuiTest {

FXApp* g_app = nullptr;

FXApp* app() { return g_app; }

void runEventsFor(int milliseconds) {
  if (!g_app) return;
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    g_app->runWhileEvents();
    g_app->flush(true);
  } while (std::chrono::steady_clock::now() < until);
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

}  // namespace GuiTest
