// What this program last read from or wrote to the local user-material
// file, and the save that checks the file against it: when another VORU on
// the same home folder has written the file since, the save keeps that
// one's changes and adds this one's to them, instead of writing over them,
// and the user is told.  A file still as this program left it is written
// as it always was.  A save holds the data folder locked (FolderLock) from
// its check to the end of its write, and writes nothing while another
// program keeps the lock.
#pragma once

#include "base/FolderLock.h"
#include "base/FoxCompat.h"
#include "catalog/OutputOptions.h"
#include "model/Material.h"

class UserMatFileSync {
public:
  enum Outcome {
    UNCHANGED,             ///< as this program left it: its own list is written
    MERGED,                ///< another wrote it: both changes are written
    UNREADABLE,            ///< another wrote what does not read: nothing may be written
    NOT_READ,              ///< the file is there but cannot be read now: nothing may be written
    LOCKED,                ///< another program kept the folder locked for the whole wait: nothing written
    CHANGED_WHILE_SAVING,  ///< changed again each time it was about to be replaced: nothing written
    NOT_WRITTEN,           ///< the list could not be composed or written: nothing written
  };
  /// Tries at most this many times to write a file that another program
  /// changed between the check and the replace.
  static constexpr int SAVE_ATTEMPTS = 3;

  /// What a save did.
  struct Saved {
    Outcome outcome = NOT_WRITTEN;
    /// MERGED: what the user is told; NOT_READ: the system's reason;
    /// NOT_WRITTEN: the writer's "title\tmessage".
    FXString report;
    /// Not 0 when the folder could not be locked at all (its errno): the
    /// save went on, checked only just before the replace.
    int lockError = 0;
  };

  UserMatFileSync() {}
  ~UserMatFileSync() {}

  /// The file as it is now is what this program read or wrote.
  void remember(const FXString& path);
  /// The same for the bytes of the file just read (empty: no file).
  void rememberBytes(const FXString& bytes) {
    known = true;
    lastSeen = bytes;
  }
  /// The bytes of the file, empty when there is none (or it is empty).
  static FXString bytesOf(const FXString& path);

  /// What a save of `mine` writes to `path`: `mine` itself while the file
  /// is as remembered (or nothing is), else the file's materials with this
  /// program's changes since merged in, `report` telling the user what
  /// happened (for NOT_READ the system's reason alone); `found`, when
  /// given, takes the bytes the answer rests on.
  Outcome prepare(const FXString& path, const FXArray<Material>& mine, OutputOptions::Formatting formatting,
                  FXArray<Material>* toWrite, FXString* report, FXString* found = nullptr) const;

  /// The program's save of its list as `fileName` in `folder`: under the
  /// folder lock the file is checked afresh (prepare), written, and
  /// replaced only while it still holds what the check found; then
  /// remembered as written.  A folder that cannot be locked at all is
  /// saved so all the same (lockError says so); one that another program
  /// keeps locked past `lockWaitMs` is not written.
  Saved save(const FXString& folder, const FXString& fileName, const FXArray<Material>& mine,
             OutputOptions::Formatting formatting, int lockWaitMs = FolderLock::DEFAULT_WAIT_MS);

  /// A material's record as the file holds it: the whole text of a file
  /// of that one material.  False, with the writer's reason, for one no
  /// file can hold.
  static bool recordOf(const Material& material, OutputOptions::Formatting formatting, FXString* text,
                       FXString* error);

  /// The records of a file's bytes; false when they do not read.
  static bool materialsOf(const FXString& bytes, FXArray<Material>* materials);

private:
  bool known = false;
  FXString lastSeen;
};
