// The folder lock: flock(2) on the folder itself, tried until the wait ends.
#include "base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {
constexpr int POLL_MS = 5;
}  // namespace

FolderLock::FolderLock(const FXString& folder, int waitMs) {
  fd = ::open(folder.text(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return;
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      current = HELD;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      // Not another holder: a file system that keeps no locks (ENOLCK,
      // EOPNOTSUPP, or EBADF where locks need a file open for writing).
      error = errno;
      return;
    }
    if (std::chrono::steady_clock::now() >= until) {
      current = BUSY;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
  }
}

FolderLock::~FolderLock() {
  if (fd < 0) return;
  if (current == HELD) flock(fd, LOCK_UN);
  ::close(fd);
}
