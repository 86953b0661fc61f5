// What a number field shows, and the number it stands for.  A field the
// program fills with a rounded form of a number it keeps (a temperature
// kept in kelvin shown as a whole number of degrees) stands for the kept
// number until the user edits it; a text the user typed stands for itself.
#pragma once

#include "base/FoxCompat.h"

class ShownNumber {
public:
  /// A text as typed: it stands for its own number (NaN when it holds none).
  static ShownNumber typed(const FXString& text);
  /// `value` shown as `text`, a rounded form of it.
  static ShownNumber rounded(double value, const FXString& text);

  /// What a field that reads `text` now stands for: this, while it still
  /// reads what it was given, else the text as typed.
  ShownNumber inField(const FXString& text) const;

  const FXString& text() const { return shown; }
  /// The number it stands for; NaN for a text that is no number.
  double value() const { return number; }
  bool isRounded() const { return roundedForm; }
  /// The text a reader of the field takes: for a rounded one the kept
  /// number with every digit a double holds, else the text as typed.
  FXString meaning() const;

private:
  ShownNumber(const FXString& text, double value, bool rounded);

  FXString shown;
  double number;
  bool roundedForm;
};
