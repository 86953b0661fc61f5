// What this program last read from or wrote to the local user-material
// file, and the check every save makes against it: when another VORU on
// the same home folder has written the file since, the save keeps that
// one's changes and adds this one's to them, instead of writing over them,
// and the user is told.  A file still as this program left it is written
// as it always was.  The caller holds the data folder locked (FolderLock)
// from this check to the end of its write.
#pragma once

#include "base/FoxCompat.h"
#include "catalog/OutputOptions.h"
#include "model/Material.h"

class UserMatFileSync {
public:
  enum Outcome {
    UNCHANGED,   ///< as this program left it: its own list is written
    MERGED,      ///< another wrote it: both changes are written
    UNREADABLE,  ///< another wrote what does not read: nothing may be written
    NOT_READ,    ///< the file is there but cannot be read now: nothing may be written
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
  /// happened (for NOT_READ the system's reason alone).
  Outcome prepare(const FXString& path, const FXArray<Material>& mine, OutputOptions::Formatting formatting,
                  FXArray<Material>* toWrite, FXString* report) const;

  /// The records of a file's bytes; false when they do not read.
  static bool materialsOf(const FXString& bytes, FXArray<Material>* materials);

private:
  bool known = false;
  FXString lastSeen;
};
