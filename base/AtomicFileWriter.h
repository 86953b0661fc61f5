// Writes a file through a temporary file in the same folder that replaces
// the target only once every byte has been written, so a failed save never
// leaves a half-written or emptied file behind.
#pragma once

#include "base/FoxCompat.h"

class AtomicFileWriter {
 public:
  static constexpr int KEEP_MODE = -1;

  /// `mode` is the mode of the new file; by default (-1) that of the file
  /// it replaces, else what a plain create would give.
  explicit AtomicFileWriter(const FXString& path, int mode = KEEP_MODE);
  /// Removes the temporary file unless commit() succeeded.
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// Creates the temporary file; false when the folder cannot take it.
  bool open();
  /// Appends bytes; false (and the writer stays failed) on any short write.
  bool write(const void* data, FXlong size);
  bool write(const FXString& text) { return write(text.text(), text.length()); }
  /// Flushes the temporary file and renames it over the target; false when
  /// anything failed, and the target is then untouched.
  bool commit();

  /// open(), write() and commit() in one go.
  static bool writeFile(const FXString& path, const void* data, FXlong size, int mode = KEEP_MODE);
  static bool writeFile(const FXString& path, const FXString& text, int mode = KEEP_MODE) {
    return writeFile(path, text.text(), text.length(), mode);
  }

 private:
  void discard();

  FXString target;
  FXString temporary;
  int mode;
  int fd = -1;
  bool failed = false;
  bool committed = false;
};
