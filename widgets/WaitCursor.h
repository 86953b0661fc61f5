// The wait cursor over a stretch of work the user waits for, such as a
// search over the whole database: shown from construction until end() or
// the end of the scope, and counted.  The count is for the window tests:
// the toolkit sets the cursor on the program's windows in the X server,
// and X has no request that reads a window's cursor back, so from outside
// a test cannot tell that a command showed it.
#pragma once

#include "base/FoxCompat.h"

class WaitCursor {
public:
  explicit WaitCursor(FXApp* app);
  ~WaitCursor() { end(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  /// Ends the stretch early, before a window or message the user answers.
  void end();

  /// Stretches begun since the program started (read by the window tests,
  /// which cannot read the cursor itself back from the X server).
  static long timesShown() { return begun; }
  /// Whether a stretch is under way now (likewise).
  static bool showing() { return open > 0; }

private:
  FXApp* app = nullptr;
  bool on = false;
  static long begun;
  static int open;
};
