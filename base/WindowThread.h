// The window thread: the program's first thread, which runs the toolkit's
// event loop and every command.  What the data trees build when first read,
// the registry of the tables they are built from and the values the
// searches keep are made for it alone and locked by nothing: each of them
// guards itself, and a call from any other thread stops the program with
// its name (a worker that reaches them is a fault to mend, never a race to
// live with).
//
// The guards are compiled in unless the build turns them off
// (VORU_WINDOW_THREAD_CHECKS, on by default): a guard reads one flag of
// the calling thread, and no guard stands in a loop over values.
#pragma once

class WindowThread {
public:
  /// Whether the caller runs in the window thread.
  static bool isCurrent();
  /// Stops the program, naming the call, unless the caller runs in the
  /// window thread; nothing in a build without the guards.
  static void guard(const char* call);
};
