// The moment just before a save replaces its file, when another program
// may write that file: a save's new file is flushed (fsync) right before
// it is checked and renamed, so a call made at the next flush lands there.
// The header replaces fsync for the whole test program that includes it,
// so exactly one file of a program includes it.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <functional>

namespace BeforeFlush {

/// Runs once, at the next fsync of any file, before it.
inline std::function<void()>& next() {
  static std::function<void()> call;
  return call;
}

}  // namespace BeforeFlush

extern "C" int fsync(int fd) {
  if (BeforeFlush::next()) {
    const std::function<void()> call = BeforeFlush::next();
    BeforeFlush::next() = nullptr;
    call();
  }
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  return system(fd);
}
