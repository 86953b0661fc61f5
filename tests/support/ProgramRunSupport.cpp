/*
 * Starts programs as child processes, waits for them, and finds and closes their windows over
 * short X connections of its own. start gives a pid that waitExit later reaps, while runWritingTo
 * does both in one call. findWindow gives a window id that requestClose can take, after which
 * waitExit tells whether the program ended. Temporary directories are noted in one locked list,
 * and an exit handler deletes them.
 */
#include "support/ProgramRunSupport.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace ProgramRun {
namespace {

unsigned long searchTree(Display* dpy, Window w, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(dpy, w, &name) && name) {
    bool match = title == name;
    XFree(name);
    if (match) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) return 0;
  unsigned long found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) found = searchTree(dpy, children[i], title);
  if (children) XFree(children);
  return found;
}

}  // namespace

pid_t start(const std::string& path, const std::vector<std::string>& args,
            const std::vector<std::string>& extraEnv, long fileSizeLimit) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    bool replaced = false;
    // The compared prefix includes the '=': "HOME=/x" replaces "HOME=/root" (5 characters equal)
    // but leaves "HOMEPAGE=1" alone.
    for (const std::string& x : extraEnv)
      if (entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  for (const std::string& x : extraEnv) env.push_back(x);
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Pointers into env are taken only now that it has stopped growing, as a reallocation would move
  // the strings. The arrays are also complete before the fork, so the child need not allocate
  // memory.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(&e[0]);
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (fileSizeLimit <= 0)
    return posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
  // The limit is set in the child alone, between fork and exec.
  struct rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = (rlim_t)fileSizeLimit;
  pid = fork();
  if (pid == 0) {
    // An ignored signal stays ignored across exec, so the default is put back here.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGXFSZ, &byDefault, nullptr);
    if (setrlimit(RLIMIT_FSIZE, &limit) == 0) execve(path.c_str(), argv.data(), envp.data());
    // _exit skips the exit handlers, so a failed child does not run removeMadeDirs on the parent's
    // directories. The parent still gets a pid, and waitExit then reports 127.
    _exit(127);
  }
  return pid;
}

int runWritingTo(const std::vector<std::string>& args, const std::string& output, int timeoutMs) {
  if (args.empty()) return -1;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in order: stderr becomes a copy of the file just opened as stdout, so both
  // share one write position and neither overwrites the other.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : waitExit(pid, timeoutMs);
}

int waitExit(pid_t pid, int timeoutMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  while (std::chrono::steady_clock::now() < until) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

unsigned long findWindow(const std::string& title, int timeoutMs) {
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  unsigned long found = 0;
  while (!found && std::chrono::steady_clock::now() < until) {
    found = searchTree(dpy, DefaultRootWindow(dpy), title);
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  XCloseDisplay(dpy);
  return found;
}

bool requestClose(unsigned long window) {
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return false;
  XEvent ev;
  std::memset(&ev, 0, sizeof(ev));
  ev.xclient.type = ClientMessage;
  ev.xclient.window = window;
  ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  ev.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server hands the event to the client that created the window. The
  // result tells only that the event was sent, not that the window closed.
  Status ok = XSendEvent(dpy, window, False, NoEventMask, &ev);
  XFlush(dpy);
  XCloseDisplay(dpy);
  return ok != 0;
}

namespace {

std::mutex madeLock;
// Held by pointer and never freed, so that no static destructor can take the list away before
// removeMadeDirs reads it.
std::vector<std::string>* made = nullptr;

// Every directory the process made goes when the process ends, with what
// the test left in it.
void removeMadeDirs() {
  std::lock_guard<std::mutex> hold(madeLock);
  if (!made) return;
  for (const std::string& dir : *made) {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
}

}  // namespace

std::string makeTempDir() {
  char tmpl[] = "/tmp/voru-test-XXXXXX";
  char* d = mkdtemp(tmpl);
  if (!d) return std::string();
  std::lock_guard<std::mutex> hold(madeLock);
  if (!made) {
    made = new std::vector<std::string>();
    std::atexit(removeMadeDirs);
  }
  made->push_back(d);
  return std::string(d);
}

// A folder that does not exist counts as removed, since remove_all reports no error for it.
bool removeTree(const std::string& dir) {
  std::error_code failed;
  std::filesystem::remove_all(dir, failed);
  return !failed;
}

}  // namespace ProgramRun
