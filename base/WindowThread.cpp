#include "base/WindowThread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

bool WindowThread::isCurrent() {
  // The first thread of a process has the process's id as its own.  A
  // thread's answer never changes: it is asked once per thread.
  thread_local const bool current = syscall(SYS_gettid) == getpid();
  return current;
}

#if VORU_WINDOW_THREAD_CHECKS
void WindowThread::guard(const char* call) {
  if (isCurrent()) return;
  std::fprintf(stderr, "VORU: %s was called from a thread other than the window's\n", call);
  std::abort();
}
#else
void WindowThread::guard(const char*) {}
#endif
