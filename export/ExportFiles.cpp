/*
 * Creates a folder path from the top down by recursion and judges success by a final stat, so a
 * folder that something else made meanwhile counts too.
 */
#include "export/ExportFiles.h"

#include <sys/stat.h>

namespace {
bool isFolder(const FXString& path) {
  struct stat st;
  return stat(path.text(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

bool ExportFiles::makeFolder(const FXString& path) {
  if (path.empty()) return false;
  if (isFolder(path)) return true;
  const FXString parent = FXPath::directory(path);
  if (!parent.empty() && parent != path && !isFolder(parent) && !makeFolder(parent)) return false;
  mkdir(path.text(), FOLDER_MODE);
  return isFolder(path);
}
