// Folders that take no lock, as a network folder without a lock service
// gives them (flock(2) answering ENOLCK), for the tests of what a save does
// there: this machine's disks all keep locks.  The header replaces flock
// for the whole test program that includes it, so exactly one file of a
// program includes it; flock does what the system does until a test (or
// the environment of a program a test starts) asks otherwise.
#pragma once

#include <dlfcn.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

namespace LocklessFolders {

/// In the environment of a program a test starts: its folders take no lock.
constexpr const char* VARIABLE = "VORU_TEST_NO_FOLDER_LOCKS";

/// Every flock fails with ENOLCK while this is set.
inline bool& on() {
  static bool set = std::getenv(VARIABLE) != nullptr;
  return set;
}

}  // namespace LocklessFolders

extern "C" int flock(int fd, int operation) __THROW {
  if (LocklessFolders::on()) {
    errno = ENOLCK;
    return -1;
  }
  static const auto system = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
  return system(fd, operation);
}
