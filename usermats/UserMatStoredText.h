// The texts of a user material as its record in user_mats.txt holds them,
// on one line as the reader takes it, so that a file read and written again
// is the same bytes however often it is saved: the name, the phase and
// orientation names and the reference with their markup rendered as plain
// text, as the file has always held them; the note as typed.
#pragma once

#include "base/FoxCompat.h"
#include "catalog/OutputOptions.h"

class UserMatStoredText {
public:
  UserMatStoredText() {}
  ~UserMatStoredText() {}

  /// The material's name, its chemical formulas rendered.
  static FXString name(const FXString& fullName);
  /// A phase or orientation name, all its markup rendered.
  static FXString label(const FXString& text, OutputOptions::Formatting formatting);
  /// A note, its markup as typed: the sheet renders it as it did before the
  /// save, and the editor shows what was typed.
  static FXString note(const FXString& note);
  /// A reference: titles shown without quotes, formulas rendered.
  static FXString reference(const FXString& reference);
  /// A user field, which holds no markup: only put on one line and trimmed.
  static FXString field(const FXString& field);
};
