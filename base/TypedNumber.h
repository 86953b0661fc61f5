// A number typed into a field or read back from the settings file, checked
// against the range of the value it sets, so that no infinite or undefined
// value ever reaches a table, a generated routine or a saved file.
#pragma once

#include "base/FoxCompat.h"

class TypedNumber {
public:
  /// The values a setting accepts, both ends included.
  struct Range {
    double lowest;
    double highest;
  };

  enum Verdict { ACCEPTED = 0, NOT_A_NUMBER, TOO_LOW, TOO_HIGH };

  /// Reads a text in the C locale, blanks around it allowed.  A number too
  /// large for a double (as "1e999", or ten thousand digits) is +infinity,
  /// or -infinity when negative; false (and *value NaN) when the text is
  /// no number at all (empty, a lone sign or point, words, "nan", a
  /// hexadecimal number).
  static bool parse(const FXString& text, double* value);

  /// Whether the text is a number of the range; *value is set when it is.
  static Verdict read(const FXString& text, Range range, double* value);

  /// Whether a value is finite and lies in the range.
  static bool accepts(double value, Range range);

  /// The whole numbers a field accepts, both ends included.
  struct IntegerRange {
    long lowest;
    long highest;
  };

  /// Whether the text is a whole number of the range: digits after an
  /// optional sign, blanks around them allowed; *value is set when it is.
  /// Anything else, "1e3", "1.0" and "12abc" among it, is NOT_A_NUMBER (a
  /// field that dropped the letters would take 1e999 for 1999); more digits
  /// than a long holds are TOO_HIGH, or TOO_LOW after a minus.
  static Verdict readInteger(const FXString& text, IntegerRange range, long* value);

  /// The text-field style of a field read with readInteger: none of the
  /// toolkit's key filters.  Its integer filter drops each key that is no
  /// digit, so that 1e999 typed shows as 1999, a number nobody typed; the
  /// reader refuses what is no whole number instead.
  static constexpr FXuint INTEGER_FIELD_STYLE = 0;
};
