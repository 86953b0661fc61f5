// The remote user-material folder the user picks with "Set remote
// user_mats.txt file...": the file chosen, clicked or typed as a whole path,
// names the folder kept; and whether a folder is the data directory, which
// holds the local file and is never a remote one.
#pragma once

#include "base/FoxCompat.h"

class RemoteUserMatFolder {
public:
  enum Verdict {
    TAKEN,          ///< a file of the remote name in a folder other than the data directory
    LOCAL_FILE,     ///< the local file itself (its folder is the data directory)
    NOT_USER_MATS,  ///< no file of the name the program reads in a folder
  };
  /// The folder of `chosenFile`, the dialog's file as the user chose it
  /// (an absolute path typed into the file name names its own folder, not
  /// the one the dialog shows), into *folder with no closing "/"; refused
  /// when the file is not named `fileName`, since only that name is read
  /// from a remote folder.
  static Verdict choose(const FXString& chosenFile, const FXString& fileName, const FXString& dataDirectory,
                        FXString* folder);
  /// The message of a refused choice.
  static FXString refusal(const FXString& chosenFile, const FXString& fileName);
  /// Whether two folder paths name the same folder: a closing "/", "." and
  /// ".." parts, a doubled "/" or a symbolic link make no other folder.
  static bool sameFolder(const FXString& a, const FXString& b);

private:
  /// The folder's path with its links resolved when it exists, else the
  /// text simplified; no closing "/" but for the root.
  static FXString canonical(const FXString& folder);
};
