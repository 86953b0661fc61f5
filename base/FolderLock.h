// An exclusive lock on a folder, held while the object lives, so that two
// programs that read a file in it and replace it take turns: neither reads
// the file while the other is between its read and its write.  It is the
// folder itself that is locked (no lock file is made beside the user's
// files), and only programs that ask for the lock wait for it.  A lock
// that cannot be had within the wait is not held, and the caller goes on
// as it would without one.
#pragma once

#include "base/FoxCompat.h"

class FolderLock {
public:
  /// How long a lock waits for another holder by default: far longer than
  /// a save of the user-material file takes.
  static constexpr int DEFAULT_WAIT_MS = 5000;

  explicit FolderLock(const FXString& folder, int waitMs = DEFAULT_WAIT_MS);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return locked; }

private:
  int fd = -1;
  bool locked = false;
};
