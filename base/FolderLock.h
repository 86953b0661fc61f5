// An exclusive lock on a folder, held while the object lives, so that two
// programs that read a file in it and replace it take turns: neither reads
// the file while the other is between its read and its write.  It is the
// folder itself that is locked (no lock file is made beside the user's
// files), and only programs that ask for the lock wait for it.  A lock
// another holder keeps past the wait is not held (BUSY), and neither is one
// the folder cannot take at all (NO_LOCKS: a file system without locks, a
// folder that cannot be opened); the caller decides what it may then do.
#pragma once

#include "base/FoxCompat.h"

class FolderLock {
public:
  /// How long a lock waits for another holder by default: far longer than
  /// a save of the user-material file takes.
  static constexpr int DEFAULT_WAIT_MS = 5000;

  enum State {
    HELD,      ///< this object holds the lock
    BUSY,      ///< another holder kept it for the whole wait
    NO_LOCKS,  ///< the folder cannot be locked: errorNumber() tells why
  };

  explicit FolderLock(const FXString& folder, int waitMs = DEFAULT_WAIT_MS);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return current; }
  bool held() const { return current == HELD; }
  /// The errno of the call that could not lock the folder (NO_LOCKS), else 0.
  int errorNumber() const { return error; }

private:
  int fd = -1;
  State current = NO_LOCKS;
  int error = 0;
};
