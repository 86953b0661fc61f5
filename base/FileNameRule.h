// What a file name must be for the program to offer it or take it: one name
// a folder holds as it stands, which leads nowhere outside that folder.
// Every name suggested from a material's name comes from suggest(); every
// save dialog refuses a typed name that check() finds fault with.
#pragma once

#include "base/FoxCompat.h"

class FileNameRule {
public:
  /// The longest file name a folder takes, in bytes.
  static constexpr int MAX_BYTES = 255;

  /// A file name made of `name` (a material's name) for a file ending in
  /// `extension` (".f3d_dbs"; it may be empty): each folder separator,
  /// character the save dialogs refuse and control character becomes "_"
  /// (so do blanks, when asked), each run of points one point, and points
  /// and blanks go from both ends; it is then cut, between whole
  /// characters, so that with the extension it fits MAX_BYTES.  The
  /// extension is not part of the result.  Empty when nothing is left.
  static FXString suggestTitle(const FXString& name, const FXString& extension,
                               bool blanksToUnderscores = false);
  /// suggestTitle() with the extension; empty when the title is.
  static FXString suggest(const FXString& name, const FXString& extension,
                          bool blanksToUnderscores = false);

  /// What keeps a typed file name (without its folder) from being saved.
  enum Problem { FITS, FOLDER_NAME, CONTROL_CHARACTER, TOO_LONG };
  static Problem check(const FXString& fileName);
  /// Why `fileName` is refused for that problem, one sentence for a message.
  static FXString reason(Problem problem, const FXString& fileName);

  FileNameRule() = delete;
};
