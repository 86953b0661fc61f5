// The texts of a user material as its record in user_mats.txt holds them:
// markup rendered as plain text, as the file has always held it, on one
// line as the reader takes it, so that a file read and written again is
// the same bytes however often it is saved.
#pragma once

#include "base/FoxCompat.h"
#include "catalog/OutputOptions.h"

class UserMatStoredText {
public:
  UserMatStoredText() {}
  ~UserMatStoredText() {}

  /// The material's name, its chemical formulas rendered.
  static FXString name(const FXString& fullName);
  /// A phase or orientation name or a note, all its markup rendered.
  static FXString label(const FXString& text, OutputOptions::Formatting formatting);
  /// A reference: titles shown without quotes, formulas rendered.
  static FXString reference(const FXString& reference);
  /// A user field, which holds no markup: only put on one line and trimmed.
  static FXString field(const FXString& field);
};
