// Starts other programs (the desktop opener, the text editor) directly from
// an argument vector, never through a shell, and without waiting for them.
#pragma once

#include <sys/types.h>

#include <vector>

#include "base/FoxCompat.h"

class ProgramLauncher {
 public:
  ProgramLauncher() {}
  ~ProgramLauncher() {}

  /// Starts `program` (searched on PATH when it holds no '/') with the
  /// given arguments.  The call returns at once; the finished program is
  /// reaped in the background.  False when the program could not be
  /// started; *pid (when given) receives its process id otherwise.
  static bool start(const FXString& program, const std::vector<FXString>& arguments,
                    pid_t* pid = nullptr);
};
