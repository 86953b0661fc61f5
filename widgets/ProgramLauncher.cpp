#include "widgets/ProgramLauncher.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace {

// Waits for the child off the GUI thread so that it leaves no zombie.
void reapInBackground(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

bool ProgramLauncher::start(const FXString& program, const std::vector<FXString>& arguments,
                            pid_t* pidOut) {
  if (program.empty()) return false;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.text()));
  for (const FXString& a : arguments) argv.push_back(const_cast<char*>(a.text()));
  argv.push_back(nullptr);

  // The child starts with default signal handling and nothing blocked,
  // whatever the toolkit set up for this process.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, program.text(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return false;
  reapInBackground(pid);
  if (pidOut) *pidOut = pid;
  return true;
}
