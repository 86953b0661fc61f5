// Starting the real program in a test and talking to its windows through X.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace ProgramRun {

/// Starts a program with the given arguments and extra environment entries
/// ("NAME=value"), without a shell.  With a file-size limit (in bytes) no
/// file of it grows beyond that, as under "ulimit -f", and it starts with
/// the system's default for the signal of that limit, as from a shell.
/// Returns its pid, or -1.
pid_t start(const std::string& path, const std::vector<std::string>& args,
            const std::vector<std::string>& extraEnv, long fileSizeLimit = 0);

/// Runs a program (args[0] its path) without a shell, its standard output
/// and error going to the file `output`, and waits up to timeoutMs for it:
/// its exit code as waitExit gives it, -1 also when it did not start.
int runWritingTo(const std::vector<std::string>& args, const std::string& output, int timeoutMs);

/// Waits up to timeoutMs for the process to end; returns its exit code, or
/// -1 when it did not end in time (it is then killed) or died by a signal.
int waitExit(pid_t pid, int timeoutMs);

/// Finds a top-level window whose title is exactly `title` on $DISPLAY,
/// polling up to timeoutMs.  Returns the X window id, or 0.
unsigned long findWindow(const std::string& title, int timeoutMs);

/// Asks the window manager way to close the window (WM_DELETE_WINDOW).
bool requestClose(unsigned long window);

/// Returns a fresh empty directory under /tmp; it is removed, with what
/// it holds, when the process ends.
std::string makeTempDir();

/// Removes a folder with everything in it; false when something stayed.
bool removeTree(const std::string& dir);

}  // namespace ProgramRun
