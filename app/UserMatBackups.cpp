/*
 * Names back-ups by local time and thins them out. Pruning lists the folder, picks regular files
 * whose names have exactly the stamped form, sorts them newest first and unlinks those past the
 * limit. The name test keeps a user's other files from being removed, so it has to agree with the
 * naming.
 */
#include "app/UserMatBackups.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/VoruConstants.h"
#include "app/VoruDataDirectory.h"

namespace {

// "_%Y_%m_%d_%H_%M_%S." with the digits in place.
const char* const STAMP_FORMAT = "_%Y_%m_%d_%H_%M_%S.";
// Each d stands for one digit, every other character for itself. It has to match what STAMP_FORMAT
// yields: 21 characters for a four-digit year.
const char* const STAMP_SHAPE = "_dddd_dd_dd_dd_dd_dd.";

FXString stem() { return FXString(VoruConstants::USER_MAT_FILE).before('.'); }
FXString extension() { return FXString(VoruConstants::USER_MAT_FILE).after('.'); }

bool isRegularFile(const FXString& path) {
  struct stat st;
  // lstat does not follow links, so a symbolic link with a back-up's name is neither counted nor
  // removed.
  return lstat(path.text(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

FXString UserMatBackups::nameFor(const std::tm& localTime) {
  char stamp[64];
  std::strftime(stamp, sizeof stamp, STAMP_FORMAT, &localTime);
  FXString name = VoruConstants::USER_MAT_FILE;
  name.substitute(".", stamp, true);
  return name;
}

bool UserMatBackups::isBackupName(const FXString& name) {
  const FXString head = stem(), tail = extension();
  const FXint shape = (FXint)strlen(STAMP_SHAPE);
  if (name.length() != head.length() + shape + tail.length()) return false;
  if (name.left(head.length()) != head || name.right(tail.length()) != tail) return false;
  for (FXint i = 0; i < shape; ++i) {
    const char c = name[head.length() + i];
    if (STAMP_SHAPE[i] == 'd' ? (c < '0' || c > '9') : c != STAMP_SHAPE[i]) return false;
  }
  return true;
}

int UserMatBackups::prune(const FXString& folder, const FXString& justMade) {
  DIR* dir = opendir(folder.text());
  if (!dir) return 0;
  std::vector<std::string> others;
  while (const dirent* entry = readdir(dir)) {
    const FXString name = entry->d_name;
    if (name != justMade && isBackupName(name) && isRegularFile(VoruDataDirectory::fileIn(folder, name)))
      others.push_back(name.text());
  }
  closedir(dir);
  // The names differ only in their time stamps, which sort as the times do.
  std::sort(others.rbegin(), others.rend());
  // justMade is not among the others but takes one place: with it given, 12 others lose the 3 at
  // indexes 9 to 11; without it, 2.
  const size_t room = justMade.empty() ? KEPT : KEPT - 1;
  int removed = 0;
  for (size_t i = room; i < others.size(); ++i)
    if (unlink(VoruDataDirectory::fileIn(folder, others[i].c_str()).text()) == 0) ++removed;
  return removed;
}
