// Writes a file through a temporary file in the same folder that replaces
// the target only once every byte has been written, so a failed save never
// leaves a half-written or emptied file behind.
#pragma once

#include <functional>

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
  /// Reads a written file back: given the path of the complete temporary
  /// file, true when it holds what was meant.
  using ReadBack = std::function<bool(const FXString& writtenPath)>;
  /// As commit(), but the target is replaced only when `readBack` accepts
  /// the flushed temporary file; checkFailed() then tells the two failures apart.
  bool commit(const ReadBack& readBack);
  bool checkFailed() const { return readBackFailed; }

  /// open(), write() and commit() in one go.
  static bool writeFile(const FXString& path, const void* data, FXlong size, int mode = KEEP_MODE);
  static bool writeFile(const FXString& path, const FXString& text, int mode = KEEP_MODE) {
    return writeFile(path, text.text(), text.length(), mode);
  }
  /// Copies the bytes of `source` to `target` (replacing it as above), with
  /// the mode of `source`; false when either could not be read or written.
  static bool copyFile(const FXString& source, const FXString& target);

 private:
  void discard();

  FXString target;
  FXString temporary;
  int mode;
  int fd = -1;
  bool failed = false;
  bool committed = false;
  bool readBackFailed = false;
};
