// The pure components named by a salt mixture's name: "LiF - NaF - KF
// (46.5-11.5-42 mol%)" names LiF, NaF and KF.  The multi-plot set adds them
// beside the mixtures.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class SaltMixtureName {
public:
  /// One word per " - " separated part: a word starts at a letter and ends
  /// at the next blank.
  static std::vector<FXString> components(const FXString& name);
};
