/*
 * Checks the file picked as remote user materials and derives its folder. choose() compares the
 * file's name, then uses sameFolder() to tell the data directory from other folders; refusal()
 * words the message for a wrong name.
 */
#include "app/RemoteUserMatFolder.h"

#include <climits>
#include <cstdlib>

#include "base/QuotedText.h"

namespace {
const char* const NOT_THE_FILE =
    "The remote file must be named %s: only that file of a folder is read.\n"
    "\"%s\" is not taken; the remote folder stays as it was.";
}  // namespace

FXString RemoteUserMatFolder::canonical(const FXString& folder) {
  char resolved[PATH_MAX];
  // realpath() fails for a folder that does not exist, and the path is then only tidied as text.
  if (!folder.empty() && realpath(folder.text(), resolved)) return FXString(resolved);
  FXString simplified = FXPath::simplify(folder);
  // Stopping at length 1 keeps the root "/" whole.
  while (simplified.length() > 1 && simplified[simplified.length() - 1] == PATHSEP)
    simplified.trunc(simplified.length() - 1);
  return simplified;
}

bool RemoteUserMatFolder::sameFolder(const FXString& a, const FXString& b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  return canonical(a) == canonical(b);
}

RemoteUserMatFolder::Verdict RemoteUserMatFolder::choose(const FXString& chosenFile, const FXString& fileName,
                                                         const FXString& dataDirectory, FXString* folder) {
  // A refusal leaves *folder untouched, whereas LOCAL_FILE still sets it.
  if (chosenFile.empty()) return NOT_USER_MATS;
  // The dialog gives a whole path; a relative one is of the working folder.
  const FXString path = FXPath::simplify(FXPath::absolute(chosenFile));
  if (FXPath::name(path) != fileName) return NOT_USER_MATS;
  *folder = FXPath::directory(path);
  return sameFolder(*folder, dataDirectory) ? LOCAL_FILE : TAKEN;
}

FXString RemoteUserMatFolder::refusal(const FXString& chosenFile, const FXString& fileName) {
  FXString text;
  return text.format(NOT_THE_FILE, fileName.text(), QuotedText::of(chosenFile).text());
}
