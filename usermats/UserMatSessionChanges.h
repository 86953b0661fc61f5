// Whether the user-material editor's own copy of a material holds changes
// that "OK" would hand back: whether the copy would be written to the
// user-material file otherwise than the material the editor was given.
#pragma once

#include "base/FoxCompat.h"
#include "catalog/OutputOptions.h"
#include "model/Material.h"

class UserMatSessionChanges {
public:
  /// The material as the editor was given it.
  void start(const Material& given, OutputOptions::Formatting formatting);
  /// Whether `now` is written otherwise than the material given: a data set
  /// saved, dropped or deleted, user fields stored, a new name.  Saving what
  /// was loaded, unchanged, is no change.  A copy that cannot be written
  /// counts as changed (the user's work is in it).
  bool holdsChanges(const Material& now) const;

private:
  static bool written(const Material& material, OutputOptions::Formatting formatting, FXString* text);

  OutputOptions::Formatting formatting;
  FXString givenText;
  bool givenWritten = false;
};
