// Writes a file through a temporary file in the same folder that replaces
// the target only once every byte has been written, so a failed save never
// leaves a half-written or emptied file behind.  A file the user made read
// only is never replaced, and a save killed half-way leaves a temporary
// file that the next start removes (removeStaleTemporaryFiles).  The
// temporary file's name carries the program's marker, so that no file a
// person named is ever taken for one.
#pragma once

#include <functional>

#include "base/FoxCompat.h"

class AtomicFileWriter {
 public:
  static constexpr int KEEP_MODE = -1;
  /// A temporary file not changed for this long, and held by no save, is
  /// left over from a save that never ended.
  static constexpr int STALE_AFTER_SECONDS = 2;

  /// `mode` is the mode of the new file; by default (-1) that of the file
  /// it replaces, else what a plain create would give.
  explicit AtomicFileWriter(const FXString& path, int mode = KEEP_MODE);
  /// Removes the temporary file unless commit() succeeded.
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// Creates the temporary file; false when the folder cannot take it or
  /// the target is read only (targetReadOnly() then tells).
  bool open();
  /// Appends bytes; false (and the writer stays failed) on any short write.
  bool write(const void* data, FXlong size);
  bool write(const FXString& text) { return write(text.text(), text.length()); }
  /// Flushes the temporary file, renames it over the target and flushes the
  /// folder, so that a crash keeps either the old file or the new one;
  /// false when anything failed, and the target is then untouched.
  bool commit();
  /// Reads a written file back: given the path of the complete temporary
  /// file, true when it holds what was meant.
  using ReadBack = std::function<bool(const FXString& writtenPath)>;
  /// As commit(), but the target is replaced only when `readBack` accepts
  /// the flushed temporary file; checkFailed() then tells the two failures apart.
  bool commit(const ReadBack& readBack);
  bool checkFailed() const { return readBackFailed; }
  /// open() refused because the target is read only.
  bool targetReadOnly() const { return readOnly; }
  /// The errno of the call that failed (ENOSPC for a full disk), 0 when none did.
  int errorNumber() const { return error; }

  /// open(), write() and commit() in one go; `errorNumber`, when given,
  /// takes errorNumber() of a failed write.
  static bool writeFile(const FXString& path, const void* data, FXlong size, int mode = KEEP_MODE,
                        int* errorNumber = nullptr);
  static bool writeFile(const FXString& path, const FXString& text, int mode = KEEP_MODE,
                        int* errorNumber = nullptr) {
    return writeFile(path, text.text(), text.length(), mode, errorNumber);
  }
  /// The failure is one of permissions (the folder or file may not be
  /// written, or the file system is read only): telling the user to check
  /// them is right only then.  A full disk, a name too long or a missing
  /// folder is something else.
  static bool isPermissionError(int errorNumber);
  /// "The <what> could not be written to\n\"<path>\":\n<the system's
  /// reason>.\nThe file was left as it was.": what a failed save says
  /// when permissions were not the cause.
  static FXString leftAsItWasText(const FXString& what, const FXString& path, int errorNumber);
  /// A copy of a file, byte for byte, with the mode of the file it copies
  /// (a back-up of a read-only file is read only too); true without a
  /// write when `to` holds those bytes with that mode already.
  static bool copyFile(const FXString& from, const FXString& to);

  /// A file the user made read only: no write permission bit at all, or
  /// none for this process.  Such a file is never replaced.
  static bool isReadOnly(const FXString& path);
  /// What the name of every temporary file of this writer holds between
  /// the target's name and six random letters or digits.
  static constexpr const char* TEMPORARY_MARKER = ".voru-unfinished-save-";
  /// A name this writer gives its temporary files: "." + the target's name
  /// (its start, for a name too long to take the rest) + TEMPORARY_MARKER
  /// + six letters or digits, nothing else (a user's ".voru.ini.backup" is
  /// no such name).
  static bool isTemporaryName(const FXString& name);
  /// Removes from `folder` the temporary files of saves that never ended:
  /// only regular files of the names above, not changed for
  /// STALE_AFTER_SECONDS and held by no running save.  The number removed.
  static int removeStaleTemporaryFiles(const FXString& folder);

 private:
  void discard();

  FXString target;
  FXString temporary;
  int mode;
  int fd = -1;
  bool failed = false;
  bool committed = false;
  bool readBackFailed = false;
  bool readOnly = false;
  int error = 0;
};
