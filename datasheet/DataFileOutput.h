// Writes the text of the data sheet or the Larson-Miller form to a new
// file, or appends it to an existing one, always through a temporary file
// that replaces the target only once it holds everything.
#pragma once

#include "base/FoxCompat.h"

class DataFileOutput {
public:
  /// Line ends put between the old content and an appended text: one after
  /// Abaqus output with its keyword lines, three otherwise.
  static FXString appendSeparator(bool abaqusWithHeaders);

  /// Writes `text` as the whole file, or (append) after the file's present
  /// bytes and `separator`.  False when the file cannot be read (append)
  /// or written; the file is then as it was, and `errorNumber` (when
  /// given) says why.
  static bool write(const FXString& path, const FXString& text, bool append,
                    const FXString& separator, int* errorNumber = nullptr);
};
