// The time-stamped back-ups of the user-material file beside it in the data
// folder (user_mats_2026_12_17_22_15_20.txt): their names, and the pruning
// that keeps the newest ten, so that a run that changes something adds one
// and the folder does not fill up with them.
#pragma once

#include <ctime>

#include "base/FoxCompat.h"

class UserMatBackups {
public:
  /// How many back-ups the folder keeps.
  static constexpr int KEPT = 10;

  /// The back-up's name for a local time: the file's name with its "."
  /// replaced by "_%Y_%m_%d_%H_%M_%S.".
  static FXString nameFor(const std::tm& localTime);
  /// A name of exactly that form (a user's "user_mats_keep.txt" is none).
  static bool isBackupName(const FXString& name);
  /// Removes from `folder` the back-ups older, by the time in their names,
  /// than the newest KEPT; never `justMade` (the back-up this run took, kept
  /// even when the clock was set back behind older ones), which counts as
  /// one of them.  The number removed.
  static int prune(const FXString& folder, const FXString& justMade);
};
