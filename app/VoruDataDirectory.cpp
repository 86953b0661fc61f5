/*
 * Works out where the program's per-user files live. The result of homeDirectory can be passed to
 * chooseDataDirectory, and fileIn accepts the folder that returns.
 */
#include "app/VoruDataDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool isDirectory(const FXString& path) {
  struct stat info;
  return stat(path.text(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

FXString VoruDataDirectory::homeDirectory() {
  if (const char* home = std::getenv("HOME")) return home;
  if (const struct passwd* entry = getpwuid(getuid()))
    if (entry->pw_dir) return entry->pw_dir;
  return FXSystem::getHomeDirectory();
}

FXString VoruDataDirectory::chooseDataDirectory(const FXString& home) {
  const FXString candidate = home + "/" + FOLDER_NAME;
  // The result of mkdir is ignored because the next line tests again, which covers both a failure
  // and a folder just made by another process.
  if (!isDirectory(candidate)) mkdir(candidate.text(), 0700);
  const FXString chosen = isDirectory(candidate) ? candidate : home;
  return chosen + "/";
}

FXString VoruDataDirectory::fileIn(const FXString& folder, const FXString& name) {
  const bool endsWithSlash = !folder.empty() && folder[folder.length() - 1] == PATHSEP;
  return (endsWithSlash ? folder : folder + PATHSEPSTRING) + name;
}
