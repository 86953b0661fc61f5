// Entries in the place of a file that are there but do not read whole, for
// the tests of readers that must not take them for no file: a folder and a
// FIFO of the file's name, and an input/output error at its first byte
// (reading /proc/self/mem at its start fails with EIO, as a bad disk does).
// Everything runs as root here, so no permission keeps a file from reading.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace UnreadableFiles {

struct Kind {
  const char* name;
  int (*make)(const char* path);  ///< 0 when the entry was made
  std::string reason;             ///< what the system says of reading it
};

inline std::vector<Kind> kinds() {
  return {
      {"folder", [](const char* p) { return mkdir(p, 0700); }, std::strerror(EISDIR)},
      {"FIFO", [](const char* p) { return mkfifo(p, 0600); }, "it is not a regular file"},
      {"input/output error", [](const char* p) { return symlink("/proc/self/mem", p); }, std::strerror(EIO)},
  };
}

/// Removes what make() put at the path.
inline void remove(const char* path) {
  if (rmdir(path) != 0) unlink(path);
}

}  // namespace UnreadableFiles
