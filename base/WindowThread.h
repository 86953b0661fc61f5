// The window thread: the program's first thread, which runs the toolkit's
// event loop and every command.  What the data trees build when first read,
// the registry of the tables they are built from and the values the
// searches keep are made for it alone and locked by nothing: a debug build
// stops at a call from any other thread (a worker that reaches them is a
// fault to mend, never a race to live with).
#pragma once

#include <cassert>

class WindowThread {
public:
  /// Whether the caller runs in the window thread.
  static bool isCurrent();
  /// Stops a debug build unless the caller runs in the window thread.
  static void assertCurrent() { assert(isCurrent() && "reached from a thread other than the window's"); }
};
