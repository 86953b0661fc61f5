// The program's start with the whole built-in database: the time from the
// start of the process to the main window's MapNotify on the display, and
// the memory resident then and once the program has settled, with the most
// that was resident at once until then (the peak, VmHWM).  Medians of 9
// starts, each with the same settings folder (made by one start before).
//
// The floor is an empty toolkit main window of the same size started the
// same way (this program with --empty-window): what any start of the
// toolkit costs, in time and in memory.
//
// Needs a display: run it under tests/support/with_display.sh.  Without one
// it fails.  VORU_PROGRAM names the program (default: voru in the build
// folder above this program's).
#include <benchmark/benchmark.h>

// Before the display's headers, whose macros (Status) its names would meet.
#include "bench/BenchSupport.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/VoruConstants.h"
#include "base/FoxCompat.h"

extern char** environ;

namespace {

const int STARTS = 9;
const char* const EMPTY_WINDOW_TITLE = "empty toolkit window";
// Waited after the map for the memory of a settled program.
const int SETTLE_MS = 1000;
// A start that maps no window within this time has failed.
const int MAP_TIMEOUT_MS = 20000;

struct Start {
  double seconds = 0;
  double residentAtMapMB = 0;
  double residentSettledMB = 0;
  double peakSettledMB = 0;
};

std::string selfDirectory() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string p(path, (size_t)n);
  return p.substr(0, p.rfind('/'));
}

std::string programPath() {
  if (const char* given = std::getenv("VORU_PROGRAM")) return given;
  return selfDirectory() + "/../voru";
}

// A size line of the process's status ("VmRSS:", "VmHWM:") in MB.
double statusMB(pid_t pid, const char* key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const std::size_t n = std::strlen(key);
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, n, key) == 0) return std::atof(line.c_str() + n) / 1024.0;
  return 0;
}
double residentMB(pid_t pid) { return statusMB(pid, "VmRSS:"); }

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "StartUpBench: %s\n", what);
  std::exit(1);
}

bool titleStarts(Display* display, Window w, const char* prefix) {
  char* name = nullptr;
  if (!XFetchName(display, w, &name) || !name) return false;
  const bool match = std::strncmp(name, prefix, std::strlen(prefix)) == 0;
  XFree(name);
  return match;
}

// One start of argv (with HOME set to home): until the window whose title
// begins with `title` is mapped.
Start startOnce(Display* display, std::vector<std::string> args, const std::string& home, const char* title) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);
  std::vector<std::string> env{"HOME=" + home, std::string("DISPLAY=") + std::getenv("DISPLAY")};
  if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(&e[0]);
  envp.push_back(nullptr);
  pid_t pid = 0;
  const auto begin = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) fail("cannot start the program");
  Start s;
  bool mapped = false;
  const int fd = ConnectionNumber(display);
  while (!mapped) {
    while (!mapped && XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == MapNotify && titleStarts(display, e.xmap.window, title)) {
        s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        s.residentAtMapMB = residentMB(pid);
        mapped = true;
      }
    }
    if (mapped) break;
    if (std::chrono::steady_clock::now() - begin > std::chrono::milliseconds(MAP_TIMEOUT_MS)) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      fail("the program mapped no main window");
    }
    fd_set read;
    FD_ZERO(&read);
    FD_SET(fd, &read);
    timeval wait{0, 1000};
    select(fd + 1, &read, nullptr, nullptr, &wait);
  }
  usleep(SETTLE_MS * 1000);
  s.residentSettledMB = residentMB(pid);
  s.peakSettledMB = statusMB(pid, "VmHWM:");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XSelectInput(display, root, NoEventMask);
  return s;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

Start medians(Display* display, const std::vector<std::string>& args, const std::string& home, const char* title) {
  startOnce(display, args, home, title);  // makes the settings folder, fills the file cache
  std::vector<double> t, atMap, settled, peak;
  for (int i = 0; i < STARTS; ++i) {
    const Start s = startOnce(display, args, home, title);
    t.push_back(s.seconds);
    atMap.push_back(s.residentAtMapMB);
    settled.push_back(s.residentSettledMB);
    peak.push_back(s.peakSettledMB);
  }
  Start m;
  m.seconds = median(t);
  m.residentAtMapMB = median(atMap);
  m.residentSettledMB = median(settled);
  m.peakSettledMB = median(peak);
  return m;
}

void BM_StartUp(benchmark::State& state) {
  Display* display = XOpenDisplay(std::getenv("DISPLAY"));
  if (!display) fail("no X display (run under tests/support/with_display.sh)");
  char pattern[] = "/tmp/voru-start-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) fail("cannot make a settings folder");
  Start program, empty;
  for (auto _ : state) {
    // The main window's title is the program's name and its version; the
    // splash screen's the name alone.
    const std::string title = std::string(VoruConstants::APP_NAME.text()) + " v";
    program = medians(display, {programPath()}, home, title.c_str());
    empty = medians(display, {"/proc/self/exe", "--empty-window"}, home, EMPTY_WINDOW_TITLE);
  }
  XCloseDisplay(display);
  BenchSupport::removeFolder(home);
  state.counters["start_s"] = program.seconds;
  state.counters["floor_s"] = empty.seconds;
  state.counters["start_to_floor"] = empty.seconds > 0 ? program.seconds / empty.seconds : 0;
  state.counters["rss_at_map_MB"] = program.residentAtMapMB;
  state.counters["rss_settled_MB"] = program.residentSettledMB;
  state.counters["peak_MB"] = program.peakSettledMB;
  state.counters["floor_rss_MB"] = empty.residentSettledMB;
  state.counters["floor_peak_MB"] = empty.peakSettledMB;
  state.counters["rss_to_floor"] =
      empty.residentSettledMB > 0 ? program.residentSettledMB / empty.residentSettledMB : 0;
}

// The floor: an empty main window of the program's default size.
int emptyWindow(int argc, char** argv) {
  FXApp app("VoruStartUpFloor", "bench");
  app.init(argc, argv);
  app.create();
  FXMainWindow* window = new FXMainWindow(&app, EMPTY_WINDOW_TITLE, nullptr, nullptr, DECOR_ALL, 0, 0, 1000, 700);
  window->create();
  window->show();
  return app.run();
}

}  // namespace

BENCHMARK(BM_StartUp)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--empty-window") == 0) return emptyWindow(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
