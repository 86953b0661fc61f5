#include "base/WindowThread.h"

#include <sys/syscall.h>
#include <unistd.h>

// The first thread of a process has the process's id as its own.
bool WindowThread::isCurrent() { return syscall(SYS_gettid) == getpid(); }
