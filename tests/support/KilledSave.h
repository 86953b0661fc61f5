// A save killed half-way, for the tests of the start-up and folder
// clean-ups: the writer's own temporary file, left beside its target.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"

namespace KilledSave {

inline std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* e = readdir(dir))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(dir);
  }
  return names;
}

/// A process of its own starts a save of `path` and is killed in the
/// middle of it.  The name of the file it left in the folder of `path`,
/// made a minute old (the clean-ups leave a fresh one alone: it may be a
/// save just begun); "" when it left none.
inline std::string leaveTemporaryOf(const std::string& path) {
  const std::string folder = path.substr(0, path.rfind('/'));
  const std::vector<std::string> before = namesIn(folder);
  const pid_t child = fork();
  if (child == 0) {
    AtomicFileWriter writer(path.c_str());
    if (writer.open()) writer.write(FXString("<half of a save"));
    kill(getpid(), SIGKILL);
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  for (const std::string& name : namesIn(folder)) {
    bool old = false;
    for (const std::string& b : before) old = old || b == name;
    if (old) continue;
    const timespec aMinuteAgo[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
    utimensat(AT_FDCWD, (folder + "/" + name).c_str(), aMinuteAgo, 0);
    return name;
  }
  return "";
}

}  // namespace KilledSave
