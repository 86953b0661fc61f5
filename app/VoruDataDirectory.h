// The per-user data directory of the program: "VORU_WEXO" in the home
// directory, created for the owner alone on first use.
#pragma once

#include "base/FoxCompat.h"

class VoruDataDirectory {
public:
  static constexpr const char* FOLDER_NAME = "VORU_WEXO";

  /// The value of HOME; when it is not set, the home directory of the
  /// real user in the password database; else the toolkit's fallback.
  static FXString homeDirectory();

  /// The folder FOLDER_NAME in `home` when it is a directory or can be made
  /// one (mode 0700), otherwise `home` itself; with "/" appended.
  static FXString chooseDataDirectory(const FXString& home);

  /// The path of `name` in `folder`, one "/" between them whether or not
  /// the folder ends in one (the data directory does).
  static FXString fileIn(const FXString& folder, const FXString& name);
};
